// keepSaved: what makes a save outlive the program. On the desktop the store's rename already did;
// in the browser the data folder lives in the page's memory, and is copied into the browser's own
// storage (IndexedDB) after each save, whole files only (a save's temporary file never gets there).
#pragma once

namespace nk {

void keepSaved();

}  // namespace nk
