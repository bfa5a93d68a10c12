#include <nlohmann/json.hpp>

#include "FuzzTargets.h"
#include "app/GameComponents.h"
#include "app/GameRunner.h"
#include "platform/engine/Engine.h"
#include "platform/input/PointerScript.h"
#include "platform/render/Camera.h"
#include "platform/scenes/SceneLoader.h"

namespace noodle_fuzz {

int sceneLoader(const uint8_t* data, size_t size) {
    // The game's own reader: whatever the parser throws must come out as a SceneError.
    nlohmann::json scene;
    try {
        scene = nk::parseSceneJson({reinterpret_cast<const char*>(data), size}, "fuzz.json");
    } catch (const nk::SceneError&) {
        return 0;
    }
    noodle::registerGameComponents();
    noodle::resetRunState();
    nk::Engine engine({.assetsDir = NOODLE_ASSETS_DIR, .logFile = "/dev/null"});
    nk::World& world = engine.world();
    world.createObject("Main Camera")->addComponent<nk::Camera>();
    const size_t before = world.objects().size();
    try {
        world.scenes().build(scene, "fuzz.json");
    } catch (const nk::SceneError&) {
        if (world.objects().size() != before) __builtin_trap();  // a failed load leaves nothing behind
        return 0;
    }
    // A finger down in the middle, dragged and lifted: the pointer path of every collider there.
    nk::PointerScript finger;
    const nk::Vec2 middle = world.screenSize() * 0.5f;
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 5) finger.press(middle);
        if (frame > 5 && frame < 20) finger.moveTo(middle + nk::Vec2{float(frame) * 8, 0});
        if (frame == 20) finger.release();
        world.setInput(finger.nextFrame());
        try {
            world.step(1.0f / 60.0f);
        } catch (const nk::SceneError&) {
            return 0;  // a scene it asked for is bad: the game reports that with status 2
        }
    }
    return 0;
}

}  // namespace noodle_fuzz
