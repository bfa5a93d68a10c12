#include "platform/prefs/KeepSaved.h"

namespace nk {

void keepSaved() {}

}  // namespace nk
