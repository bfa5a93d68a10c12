// Prints every ease curve as CSV lines `name,t,value`, t from 0 to 1 in steps of 0.01, the curves in
// their numbered order: for plotting them, or for comparing two builds.
#include <cstdio>

#include "platform/tween/Ease.h"

int main() {
    for (int e = 0; e < nk::kEaseCount; ++e) {
        const auto ease = nk::Ease(e);
        for (int i = 0; i <= 100; ++i) {
            const float t = float(i) / 100.0f;  // i / 100, not a sum of steps: 1 is exactly 1
            std::printf("%s,%.2f,%.6f\n", nk::easeName(ease), double(t), double(nk::evaluateEase(ease, t)));
        }
    }
    return 0;
}
