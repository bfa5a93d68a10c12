#include "platform/physics/Physics.h"

namespace nk {

void Physics::deliverTriggerEnters() {}

}  // namespace nk
