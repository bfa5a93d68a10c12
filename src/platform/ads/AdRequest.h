// AdRequest: what a load asks the mobile ads SDK for. House ads need no targeting, so every request
// is an empty one; child-directed treatment is the SDK's global setting, not the request's.
#pragma once

namespace nk {

struct AdRequest {};

}  // namespace nk
