#include "platform/prefs/KeepSaved.h"

#include <emscripten.h>

namespace nk {

// The page's script (storage.js) copies the data folder out, one copy at a time.
void keepSaved() {
    EM_ASM({ if (Module.keepSaved) Module.keepSaved(); });
}

}  // namespace nk
