#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/render/AssetRegistry.h"
#include "platform/scenes/SceneLoader.h"
#include "support/SceneFolder.h"

using nlohmann::json;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

json camera() { return {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}}; }

json labelled(const char* name, json label) {
    label["type"] = "TextLabel";
    return {{"name", name}, {"components", {label}}};
}

}  // namespace

// The words of a scene that is coming are rendered while the current one shows, its title shrunk
// to its box as drawn, and they wait through a loading screen longer than a line otherwise lives:
// the scene's first frame renders none of its own, nor does a card it opens just after.
TEST(LabelsAhead, APreparedScenesWordsAreReadyForItsFirstFrame) {
    SceneFolder folder{{{"Kitchen", {{"objects", {camera()}}}},
                        {"Larder", {{"objects",
                                     {camera(),
                                      labelled("title", {{"text", "Flour and eggs for every little cook"}, {"size", 0.6}, {"box", {3, 0.6}}}),
                                      labelled("count", {{"text", "12"}, {"size", 0.4}, {"color", "#FFFFFF"}}),
                                      {{"name", "later"}, {"active", false},
                                       {"components", {{{"type", "TextLabel"}, {"text", "Try again"}}}}}}}}}}};
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {640, 360}, .assetsDir = folder.path(), .camera = false}};
    std::string error;
    const std::unique_ptr<nk::SdlOffscreen> frames = nk::SdlOffscreen::open(w.world(), {640, 360}, error);
    if (!frames) GTEST_SKIP() << "no offscreen frames here: " << error;
    auto show = [&](const char* scene) {
        w->loadScene(scene);
        w.step();
        frames->canvas().draw(w.world());
    };

    show("Kitchen");
    w->prepareScene("Larder");
    // Words wait for the pictures the worker makes in its own time; then a long loading screen.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (frames->canvas().text().linesRendered() < 4 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frames->canvas().draw(w.world());
    }
    for (int frame = 0; frame < 400; ++frame) frames->canvas().draw(w.world());
    const uint64_t ahead = frames->canvas().text().linesRendered();
    show("Larder");
    if (frames->canvas().text().linesRendered() == 0) GTEST_SKIP() << "no font file on this machine";
    EXPECT_EQ(ahead, 4u) << "the title at its size and fitted, the count, the hidden label";
    EXPECT_EQ(frames->canvas().text().linesRendered(), ahead);
    w->find("later")->setActive(true);  // a card the scene opens just after its first frame
    w.step();
    frames->canvas().draw(w.world());
    EXPECT_EQ(frames->canvas().text().linesRendered(), ahead);
}

// A scene file's labels as loading would read them, the defaults included; one the file gets wrong
// is left out and leaves the rest, and the scene's pictures, as they are.
TEST(LabelsAhead, AreTheSceneFilesLabelsWithAWrongOneLeftOut) {
    SceneFolder folder{{{"Larder", {{"objects",
                                     {labelled("count", {{"text", "12"}, {"size", 0.4}, {"box", {2, 0}}}),
                                      labelled("oops", {{"text", "Oops"}, {"size", "big"}}),
                                      {{"name", "coin"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "coin"}},
                                                                         {{"type", "TextLabel"}, {"text", "+1"}, {"color", "#FFFFFF"}}}}}}}}}}};
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .assetsDir = folder.path()}};
    const nk::SceneLoader::Pictures& pictures = w->scenes().picturesOf("Larder");
    ASSERT_EQ(pictures.labels.size(), 2u);
    EXPECT_EQ(pictures.labels[0].text, "12");
    EXPECT_FLOAT_EQ(pictures.labels[0].size, 0.4f);
    EXPECT_FLOAT_EQ(pictures.labels[0].box.x, 2);
    EXPECT_EQ(pictures.labels[1].text, "+1");
    EXPECT_FLOAT_EQ(pictures.labels[1].size, nk::TextLabel{}.size);
    EXPECT_FLOAT_EQ(pictures.labels[1].color.g, 1);
    EXPECT_EQ(pictures.sprites, std::vector<int>{w->sprites().idOf("coin")});
}
