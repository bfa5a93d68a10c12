// Every scene of the build loads, and holds every object its components find by name: a misspelt
// name in a scene file shows here, not as a step without a way forward.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/World.h"
#include "platform/core/TypeInfo.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;

TEST(EveryScene, LoadsAndHoldsEveryObjectItsComponentsFindByName) {
    std::vector<std::string> scenes;
    {
        HeadlessWorld w;
        scenes = w->scenes().buildOrder();
    }
    int stepsChecked = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        HeadlessOptions options;
        options.camera = false;
        HeadlessWorld w(options);
        if (!w->scenes().available(scene)) continue;  // a step still to come
        ASSERT_NO_THROW(w->loadSceneNow(scene));
        for (nk::Component* c : w->components()) {
            if (!c->typeInfo()) continue;
            for (const std::string& name : c->typeInfo()->neededObjects)
                EXPECT_NE(w->find(name), nullptr) << c->typeInfo()->name << " needs an object named '" << name << "'";
            stepsChecked += !c->typeInfo()->neededObjects.empty();
        }
    }
    EXPECT_GE(stepsChecked, 1) << "the mixing step declares what it needs";
}

// Every scene of the build draws through the real renderer (offscreen) and the game binary ends well:
// the picture path (textures made ahead, kept and freed at changes) is played for each of them.
TEST(EveryScene, DrawsInTheGameBinaryWithoutAFault) {
    std::vector<std::string> scenes;
    {
        HeadlessWorld w;
        for (const std::string& scene : w->scenes().buildOrder())
            if (w->scenes().available(scene)) scenes.push_back(scene);
    }
    testing_support::TempDir data;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        const std::string command = std::string("'") + NOODLE_GAME_BINARY + "' --headless --scene " + scene +
                                    " --seconds 1.5 --screenshot 0.1:'" + data.path() + "/a.png' --screenshot 1.2:'" +
                                    data.path() + "/b.png' --data-dir '" + data.path() + "/" + scene + "' --log /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
}
