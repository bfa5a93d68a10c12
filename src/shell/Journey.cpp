/*
 * Turns the scene list in the assets' build.json into a checked order and answers which scene
 * follows another. goOn gets the journey from of, which calls read on the first request for an
 * assets folder and keeps the result, then hands the next scene to splashScene::GoTo. The checks
 * in read leave a list that is not empty and names no scene twice, and start, endsAt and after
 * rely on that.
 */
#include "shell/Journey.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/RunStatic.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneLoader.h"
#include "shell/splashScene.h"

namespace noodle {

Journey Journey::read(nk::World& world) {
    const std::string path = world.config().assetsDir + "/scenes/build.json";
    std::ifstream in(path);
    // With exceptions turned off, a missing or malformed file gives a discarded value. That is not
    // an object, so it ends in the SceneError below, which names the path.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("journey") || !j["journey"].is_array() || j["journey"].empty())
        throw nk::SceneError(path + ": expected \"journey\": [ ... ], the scenes of a dish from the pasta choice "
                                    "to the serving");
    Journey journey;
    for (const auto& entry : j["journey"]) {
        if (!entry.is_string()) throw nk::SceneError(path + ": every entry of \"journey\" must be a scene name");
        const std::string scene = entry.get<std::string>();
        if (!world.scenes().has(scene))
            throw nk::SceneError(path + ": the journey's scene '" + scene + "' is not in \"scenes\"");
        // after looks for the first match, so in A, B, A, C the second A would lead to B again and
        // C would never be reached.
        if (std::ranges::find(journey.scenes_, scene) != journey.scenes_.end())
            throw nk::SceneError(path + ": the journey lists '" + scene + "' twice");
        journey.scenes_.push_back(scene);
    }
    return journey;
}

const Journey& Journey::of(nk::World& world) {
    // By assets folder: the tests run worlds on copies of the assets side by side.
    static nk::RunStatic<std::map<std::string, Journey>> journeys;
    const std::string& assets = world.config().assetsDir;
    if (auto it = journeys.find(assets); it != journeys.end()) return it->second;
    // read runs before anything is stored, so a list that fails its checks leaves no entry behind.
    // A map's entries stay in place when another folder's journey is added, so references handed
    // out earlier still hold.
    return journeys.emplace(assets, read(world)).first->second;
}

const std::string& Journey::after(const std::string& scene) const {
    const auto at = std::ranges::find(scenes_, scene);
    // The test for a scene not found has to come first, because at + 1 may not be formed from the
    // end of the list.
    if (at == scenes_.end() || at + 1 == scenes_.end()) return start();
    return *(at + 1);
}

void Journey::goOn(nk::World& world) {
    const Journey& journey = of(world);
    const std::string& from = world.sceneName();
    if (std::ranges::find(journey.scenes_, from) == journey.scenes_.end())
        world.log("Journey: '" + from + "' is not on the journey; going to '" + journey.start() + "'");
    splashScene::GoTo(world, journey.after(from));
}

}  // namespace noodle
