// A scene that cannot be loaded while the game runs never ends the game: it is logged and the child
// lands in the main menu.
#include <gtest/gtest.h>

#include "support/SceneFolder.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneLoader.h"

using nlohmann::json;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

// The smallest scene used here: one named object. json::array keeps the one-element list an array.
json plainScene() { return {{"objects", json::array({{{"name", "Main Camera"}}})}}; }

TEST(SceneFallback, ABrokenSceneAtRunTimeLeadsToTheMainMenu) {
    // MakingScene is well-formed JSON but names an unknown component type. Its pot gives the last
    // check something to look for.
    SceneFolder folder{{{"MainMenu", plainScene()},
                        {"MixingScene", plainScene()},
                        {"MakingScene", {{"objects", json::array({{{"name", "pot"}, {"components", json::array({{{"type", "NoSuchThing"}}})}}})}}}}};
    HeadlessOptions options;
    options.assetsDir = folder.path();
    HeadlessWorld w(options);
    w->loadSceneNow("MixingScene");
    w->loadScene("MakingScene");
    // The requested load is carried out in this step, so the fallback has already happened when it
    // returns.
    w.step();
    EXPECT_EQ(w->sceneName(), "MainMenu");
    ASSERT_FALSE(w.logLines().empty());
    EXPECT_NE(w.logLines().back().find("LoadScene: scene 'MakingScene' could not be loaded; going to 'MainMenu'"),
              std::string::npos);
    EXPECT_EQ(w->find("pot"), nullptr) << "nothing of the broken scene is left";
}

TEST(SceneFallback, ABrokenMainMenuStillEndsTheRunWithItsError) {
    // Here the fallback scene itself is broken: objects is a number instead of a list.
    SceneFolder folder{{{"MainMenu", {{"objects", 3}}}, {"MixingScene", plainScene()}}};
    HeadlessOptions options;
    options.assetsDir = folder.path();
    HeadlessWorld w(options);
    w->loadSceneNow("MixingScene");
    w->loadScene("MainMenu");
    // With no other scene to fall back to, the error comes out of the step, not out of loadScene.
    EXPECT_THROW(w.step(), nk::SceneError);
}

}  // namespace
