// SceneFolder: an assets folder for one test, with the game's sprites and sounds and scene files of
// the test's own. It lets a test load a scene under a step's name ("MixingScene", "FryScene"), which
// is what the game's behaviour keys on, without the step's real scene.
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/HeadlessWorld.h"

namespace testing_support {

class SceneFolder {
public:
    // Scene name -> scene file contents; every one goes into the build order.
    explicit SceneFolder(const std::map<std::string, nlohmann::json>& scenes);
    const std::string& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace testing_support
