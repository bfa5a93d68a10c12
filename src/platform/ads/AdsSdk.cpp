#include "platform/ads/AdsSdk.h"

namespace nk {

void AdsSdk::update() {}

}  // namespace nk
