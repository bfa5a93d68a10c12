#include "app/autoplay/Autoplay.h"

namespace noodle {

void Autoplay::drive(nk::World&, nk::Input&) {}

}  // namespace noodle
