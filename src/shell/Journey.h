// Journey: the scenes of one dish in order, from the pasta choice to the serving, as
// assets/scenes/build.json lists them under "journey". Every step's "next" goes on through it, the
// serving's next leads back to its start for the next dish, and autoplay counts a dish served when the
// journey ends. A copy of the assets with a shorter journey plays the shorter dish as it stands.
//
//     "journey": ["Selection", "MixingScene", "MakingScene", ..., "TopingScene"]
//
// The journey is read once per run (the first time it is asked for, which the game binary does at
// start): a missing or empty list, a name that is not in "scenes", or a scene listed twice is a
// SceneError naming the file.
#pragma once
#include <string>
#include <vector>

namespace nk {
class World;
}

namespace noodle {

class Journey {
public:
    static const Journey& of(nk::World& world);

    const std::vector<std::string>& scenes() const { return scenes_; }
    const std::string& start() const { return scenes_.front(); }
    bool endsAt(const std::string& scene) const { return scene == scenes_.back(); }
    // The scene after `scene`; after the last, the start again. A scene off the journey leads to the start.
    const std::string& after(const std::string& scene) const;

    // The scene-change hop from the scene that shows now to the journey's next one.
    static void goOn(nk::World& world);

private:
    static Journey read(nk::World& world);

    std::vector<std::string> scenes_;
};

}  // namespace noodle
