/*
 * Builds the format and id fields that name an ad in traces.
 */
#include "platform/ads/Ad.h"

namespace nk {

nlohmann::json Ad::traceFields() const { return {{"format", format_}, {"adUnitId", id_}}; }

}  // namespace nk
