// What the mobile ads' events carry. A close carries nothing beyond its sender; an earned reward
// carries its type and amount.
#pragma once
#include <string>

namespace nk {

struct AdEventArgs {};

struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace nk
