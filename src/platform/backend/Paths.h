// Where things live on this machine: the folder of the running binary and the per-user data folder.
#pragma once
#include <string>

namespace nk {

std::string executableDir();
// The per-user folder for the preference store (created when missing); empty when there is none.
std::string defaultDataDir();

}  // namespace nk
