/*
 * Traces the setup calls and forwards loads to the SDK. The child-directed tag is read at the
 * moment of each load, so a configuration set later does not change requests already made.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdsSdk.h"
#include "platform/core/World.h"

namespace nk {

void MobileAds::initialize(std::function<void()> onComplete) {
    sdk_.world().traceEvent("ads_initialized", {{"sdk", "mobile"}});
    // An empty handler is never posted, since calling one would throw.
    if (onComplete) sdk_.world().post(std::move(onComplete));
}

void MobileAds::setRequestConfiguration(const RequestConfiguration& configuration) {
    configuration_ = configuration;
    sdk_.world().traceEvent("ads_request_configuration",
                            {{"childDirected", configuration_.tagForChildDirectedTreatment}});
}

void MobileAds::load(std::shared_ptr<Ad> ad) {
    sdk_.requestLoad(std::move(ad), {{"childDirected", configuration_.tagForChildDirectedTreatment}});
}

}  // namespace nk
