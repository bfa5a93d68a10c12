// SceneLoader: builds a scene from its file, assets/scenes/NAME.json, and knows the build order
// (assets/scenes/build.json: boot scene at index 0, splash at 1, then the named scenes).
//
// A scene file is a list of objects:
//   { "objects": [ { "name": "milk", "tag": "milk", "parent": "kitchen",
//                    "position": [3.4, -0.45], "rotation": 0, "scale": [1, 1], "active": true,
//                    "components": [ { "type": "SpriteRenderer", "sprite": "milk", "sortingOrder": 5 } ] } ] }
// Object references are names, unique within the scene. Everything is checked while loading: an
// unknown type or field, a wrong value, a duplicate name or a missing object or asset throws a
// SceneError that names the file, the object and the field, and no half-built scene is left behind.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/SceneSource.h"
#include "platform/core/Vec.h"
#include "platform/render/TextLabel.h"

namespace nk {

class World;

// The game's one way to read a scene or build file's JSON: anything the parser rejects, a number
// beyond a double's range too, becomes a SceneError naming `file`.
nlohmann::json parseSceneJson(std::string_view text, const std::string& file);

class SceneLoader final : public SceneSource {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    const std::vector<std::string>& buildOrder() override;
    bool has(const std::string& name) override;
    // In the build order and with a scene file: a load of it can be tried.
    bool available(const std::string& name);
    // Builds the named scene's objects into the world.
    void build(const std::string& name) override;
    // Builds from JSON already read; `file` names it in errors.
    void build(const nlohmann::json& scene, const std::string& file);
    // Reads and checks every scene of the build order without keeping anything (a designer's check).
    std::string scenePath(const std::string& name) const;
    // An object's place in the world and its scale, a flipped renderer's flip in the scale's sign.
    struct Placed {
        Vec2 position;
        Vec2 scale{1, 1};
    };
    // The sprites the named scene's file names (every text in it that is a sprite's name), for
    // making its pictures before it loads; empty when the file cannot be read. `scrolling`: those a
    // renderer draws through a material, which slides them across their picture, with where the
    // file stands them (none when it cannot say: under a parent, turned, or drawn twice). Of a choice field
    // whose choice an earlier step made, only the chosen entry counts (the plate of the pasta shape
    // picked, not all six); an object whose pictures code asks for (Describe::picturesAskedFor) does
    // not count. `labels`: its text labels as the file sets them, for rendering their lines
    // ahead (a label the file gets wrong is left out: loading the scene reports it).
    struct Pictures {
        std::vector<int> sprites;
        std::map<int, std::optional<Placed>> scrolling;
        std::vector<TextLabel> labels;
    };
    const Pictures& picturesOf(const std::string& name);
    const std::vector<int>& spritesOf(const std::string& name);

private:
    World& world_;
    bool orderRead_ = false;
    std::vector<std::string> order_;
    // By scene, the choices its file's choice fields follow, and its pictures for each set of them.
    struct Known {
        std::vector<std::function<int()>> choices;
        std::map<std::vector<int>, Pictures> byChoice;
    };
    std::map<std::string, Known> picturesOf_;
};

}  // namespace nk
