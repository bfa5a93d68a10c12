/*
 * A seed is spread by splitmix into two state words, and a range draw moves them on by one
 * xorshift128+ step, so the order of the draws decides what each returns.
 */
#include "platform/core/Random.h"

namespace nk {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::setSeed(uint64_t seed) {
    state_[0] = splitmix(seed);
    state_[1] = splitmix(seed);
}

// xorshift128+
uint64_t Random::next() {
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

int Random::range(int min, int maxExclusive) {
    // An empty or reversed span gives min without a draw, so the sequence does not move on.
    if (maxExclusive <= min) return min;
    // Widened to 64 bits first, since the difference can overflow an int.
    const uint64_t span = uint64_t(int64_t(maxExclusive) - min);
    return int(int64_t(min) + int64_t(next() % span));
}

float Random::range(float min, float max) {
    const double unit = double(next() >> 11) / double((1ull << 53) - 1);  // 0..1 inclusive
    return float(min + (max - min) * unit);
}

}  // namespace nk
