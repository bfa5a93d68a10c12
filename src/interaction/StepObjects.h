// The scene objects every cooking step finds by name (most come from assets/scenes/shared/step.json):
// the presentation's "next", "barmask", "EndScene" and "endpar", the hand hint, the pick-up sounds
// "random1".."random14", the voice cheers "v1".."v10" and the coin sound. A step's controller declares
// them, with its own, in its describe(): d.needs(stepObjects()); a test checks every scene has them.
// A step whose hand hint has a name of its own gives it: stepObjects("ind1").
#pragma once
#include <string>
#include <vector>

namespace noodle {

inline std::vector<std::string> stepObjects(const std::string& hand = "handind") {
    std::vector<std::string> names{"next", "barmask", "EndScene", "endpar", hand, "coins"};
    for (int n = 1; n <= 14; ++n) names.push_back("random" + std::to_string(n));
    for (int n = 1; n <= 10; ++n) names.push_back("v" + std::to_string(n));
    return names;
}

}  // namespace noodle
