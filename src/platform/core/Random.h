// Seedable random draws. The generator and both draws are our own code so that a seed plays the same
// on every compiler and library.
#pragma once
#include <cstdint>

namespace nk {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    // A whole number from min up to, not including, max (a draw from 1 to 14 uses 1 and 15).
    int range(int min, int maxExclusive);
    // A real number from min to max, both included.
    float range(float min, float max);

private:
    uint64_t next();
    uint64_t state_[2]{};
};

}  // namespace nk
