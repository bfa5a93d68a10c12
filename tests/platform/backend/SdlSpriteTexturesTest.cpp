#include <gtest/gtest.h>

#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "support/SceneFolder.h"
#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/MaterialTable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneLoader.h"

using nlohmann::json;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

// Gives a camera and one object per sprite, named after the sprite it shows. The scene has to
// bring the camera itself, because the worlds here are opened with `camera` false.
json sceneWith(std::initializer_list<const char*> sprites) {
    json objects = json::array({{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}}});
    for (const char* s : sprites)
        objects.push_back({{"name", s}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", s}}}}});
    return {{"objects", objects}};
}

class SceneTextures : public ::testing::Test {
protected:
    SceneFolder folder_{{{"Kitchen", sceneWith({"coin", "milk"})},
                         {"Pantry", sceneWith({"egg", "milk"})},
                         {"Larder", sceneWith({"flour"})}}};
    HeadlessWorld w_{HeadlessOptions{.dataDir = {}, .screen = {320, 180}, .assetsDir = folder_.path(), .camera = false}};
    std::unique_ptr<nk::SdlOffscreen> frames_;

    void SetUp() override {
        std::string error;
        frames_ = nk::SdlOffscreen::open(w_.world(), {320, 180}, error);
        if (!frames_) GTEST_SKIP() << "no offscreen frames here: " << error;
    }
    void show(const std::string& scene) {
        w_->loadScene(scene);
        w_.step();
        draw();
    }
    void draw() { frames_->canvas().draw(w_.world()); }
    bool holds(const char* sprite) { return frames_->canvas().sprites().holds(w_->sprites().idOf(sprite)); }
    // The worker makes prepared pictures in its own time: draw frames until it has.
    bool drawUntilHeld(const char* sprite, std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        const auto giveUp = std::chrono::steady_clock::now() + wait;
        while (!holds(sprite) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            draw();
        }
        return holds(sprite);
    }
};

}  // namespace

TEST_F(SceneTextures, AChangeLetsGoOfWhatTheNewSceneDoesNotUseAndKeepsWhatItShares) {
    show("Kitchen");
    ASSERT_TRUE(holds("coin") && holds("milk"));
    show("Pantry");
    EXPECT_FALSE(holds("coin"));
    EXPECT_TRUE(holds("milk"));
    EXPECT_TRUE(holds("egg"));
}

TEST_F(SceneTextures, APreparedSceneIsMadeBeforeItLoadsAndKeptOnlyThroughTheNextChange) {
    show("Kitchen");
    // Flour is in neither Kitchen nor Pantry, so only this request can bring it in. It survives
    // the change to Pantry, the first after the request, and goes with the second, back to
    // Kitchen.
    w_->prepareScene("Larder");
    ASSERT_TRUE(drawUntilHeld("flour")) << "the prepared picture was never made";
    show("Pantry");
    EXPECT_TRUE(holds("flour")) << "asked for before this change: kept through it";
    show("Kitchen");
    EXPECT_FALSE(holds("flour")) << "nobody asked for it again";
}

TEST_F(SceneTextures, APictureCodeAsksForIsMadeAheadAndKeptThroughAChangeOnlyWhileStillAskedFor) {
    const int card = w_->sprites().idOf("ad_card");
    show("Kitchen");
    w_->prepareSprite(card);
    ASSERT_TRUE(drawUntilHeld("ad_card"));
    w_->prepareSprite(card);
    show("Pantry");
    EXPECT_TRUE(holds("ad_card")) << "asked for up to the change: kept through it";
    w_->prepareSprite(card);
    w_.step();
    w_.step();
    show("Kitchen");
    EXPECT_FALSE(drawUntilHeld("ad_card", std::chrono::milliseconds(300)))
        << "asked for a while ago, no more by the change: let go, and not made again";
}

// A scene that prepares where it leads replaces what the scene before it prepared: the balloon
// title goes straight to the balloons or the menu, so the loading screen's pictures go.
TEST_F(SceneTextures, ASceneThatPreparesWhereItLeadsLetsGoOfWhatTheSceneBeforePrepared) {
    show("Kitchen");
    w_->prepareScene("Larder");
    ASSERT_TRUE(drawUntilHeld("flour"));
    show("Pantry");
    ASSERT_TRUE(holds("flour")) << "prepared before the change: kept through it";
    w_->prepareScene("Kitchen");
    draw();
    EXPECT_FALSE(holds("flour")) << "the pantry leads to the kitchen, not the larder";
    EXPECT_TRUE(holds("milk")) << "the pantry shows it";
    EXPECT_TRUE(drawUntilHeld("coin")) << "the kitchen's made";
}

// Code that stops asking for a picture no longer needs it: it goes at once, unless the scene shows
// it anyway or it is on screen, and then as soon as it is not (the ad's card once the ad has closed).
TEST_F(SceneTextures, APictureNoLongerAskedForGoesOnceNeitherTheSceneNorTheScreenUsesIt) {
    show("Kitchen");
    for (const char* sprite : {"ad_card", "coin"}) w_->prepareSprite(w_->sprites().idOf(sprite));
    ASSERT_TRUE(drawUntilHeld("ad_card"));
    w_.step();
    w_.step();
    draw();
    EXPECT_FALSE(holds("ad_card")) << "asked for no more";
    EXPECT_TRUE(holds("coin")) << "the scene shows it";

    w_->prepareSprite(w_->sprites().idOf("ad_card"));
    EXPECT_TRUE(drawUntilHeld("ad_card")) << "asked for again: made again";
    nk::Object* ad = w_->createObject("ad");
    ad->addComponent<nk::SpriteRenderer>()->sprite = nk::Sprite{w_->sprites().idOf("ad_card")};
    w_.step();
    w_.step();
    draw();
    EXPECT_TRUE(holds("ad_card")) << "asked for no more, but on screen";
    w_->destroy(ad);
    w_.step();
    draw();
    EXPECT_FALSE(holds("ad_card")) << "off the screen now";
}

// The loading screen's backdrop is also the ad's veil: asked for by the ad and then no more, it stays
// made for the loading screen prepared, through the step that follows, until that screen comes again.
TEST_F(SceneTextures, APictureNoLongerAskedForStaysWhileAScenePreparedBeforeTheLastChangeUsesIt) {
    show("Kitchen");
    w_->prepareScene("Larder");
    w_->prepareSprite(w_->sprites().idOf("flour"));
    ASSERT_TRUE(drawUntilHeld("flour"));
    w_.step();
    w_.step();
    draw();
    show("Pantry");
    for (int frame = 0; frame < 3; ++frame) {
        w_.step();
        draw();
    }
    EXPECT_TRUE(holds("flour")) << "the pantry shows while the larder waits";
}

// A strip that scrolls brings every column of its picture round, but only the rows the window
// shows where it stands: it is made its whole width in those rows, prepared from its scene's file
// or drawn at once, while a backdrop that stands still is made only where it shows.
// A picture drawn larger all at once (a bounce that overshoots) is not rasterised in that frame: the
// one held is drawn until the worker has made it at its new size.
TEST_F(SceneTextures, APictureDrawnLargerIsMadeAtItsNewSizeOnTheWorker) {
    show("Kitchen");
    ASSERT_TRUE(holds("coin"));
    const int coin = w_->sprites().idOf("coin");
    w_->find("coin")->setLocalScale({2, 2, 1});
    draw();
    EXPECT_FALSE(frames_->canvas().sprites().holds(coin, 2)) << "not made in the frame that grew";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!frames_->canvas().sprites().holds(coin, 2) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        draw();
    }
    EXPECT_TRUE(frames_->canvas().sprites().holds(coin, 2)) << "made on the worker";
}

TEST(BigPictures, OneThatScrollsIsMadeItsWholeWidthInTheRowsThatShowAndOneThatStandsStillOnlyWhereItShows) {
    // The menu's tablecloth: its top 0.76 of 2.76 units shows above a 16:9 window's bottom edge,
    // which two pixels of 71 for smooth edges round out to 22 of its 71 rows.
    constexpr float kTopRows = 22.0f / 71;
    struct Case {
        const char* how;
        json object;
        std::optional<nk::UnitRect> prepared;  // none: made whole
        nk::UnitRect drawn;
    };
    const json cloth{{"type", "SpriteRenderer"}, {"sprite", "tablecloth"}, {"material", "cloth"}};
    json flipped = cloth;
    flipped["flipY"] = true;
    const Case cases[] = {
        {"standing on its own", {{"name", "cloth"}, {"position", {0, -4.12}}, {"components", {cloth}}},
         nk::UnitRect{0, 0, 1, kTopRows}, {0, 0, 1, kTopRows}},
        {"flipped", {{"name", "cloth"}, {"position", {0, -4.12}}, {"components", {flipped}}},
         nk::UnitRect{0, 1 - kTopRows, 1, 1}, {0, 1 - kTopRows, 1, 1}},
        {"under a parent, which may move it", {{"name", "cloth"}, {"parent", "stand"}, {"components", {cloth}}},
         std::nullopt, {0, 0, 1, kTopRows}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        json menu = sceneWith({"bg_splash"});
        menu["objects"].push_back({{"name", "stand"}, {"position", {0, -4.12}}});
        menu["objects"].push_back(c.object);
        SceneFolder folder{{{"Kitchen", sceneWith({"milk"})}, {"Menu", menu}}};
        HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {320, 180}, .assetsDir = folder.path(), .camera = false}};
        std::string error;
        auto frames = nk::SdlOffscreen::open(w.world(), {320, 180}, error);
        if (!frames) GTEST_SKIP() << "no offscreen frames here: " << error;
        const auto part = [&](const char* sprite) { return frames->canvas().sprites().partHeld(w->sprites().idOf(sprite)); };
        const auto expectRows = [](std::optional<nk::UnitRect> got, nk::UnitRect want, const char* when) {
            ASSERT_TRUE(got) << when;
            EXPECT_EQ(got->x0, 0) << when;
            EXPECT_EQ(got->x1, 1) << when;
            EXPECT_NEAR(got->y0, want.y0, 1e-5) << when;
            EXPECT_NEAR(got->y1, want.y1, 1e-5) << when;
        };

        w->loadSceneNow("Menu");
        frames->canvas().draw(w.world());
        expectRows(part("tablecloth"), c.drawn, "drawn at once");
        ASSERT_TRUE(part("bg_splash"));
        EXPECT_NE(part("bg_splash"), nk::UnitRect{});

        w->loadSceneNow("Kitchen");
        frames->canvas().draw(w.world());
        ASSERT_FALSE(part("tablecloth"));
        w->prepareScene("Menu");
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!part("tablecloth") && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frames->canvas().draw(w.world());
        }
        if (c.prepared)
            expectRows(part("tablecloth"), *c.prepared, "prepared");
        else
            EXPECT_EQ(part("tablecloth"), nk::UnitRect{}) << "prepared";
    }
}

namespace {

// What one frame of the world's scene looks like drawn offscreen, its pictures begun before the
// frames opened when `ahead` is given, at that many pixels.
std::vector<Uint8> frameOf(testing_support::HeadlessWorld& w, nk::Vec2 size, std::optional<nk::Vec2> ahead, std::string& error) {
    // Made apart from the frames so that makeAhead can begin before they are opened; open then
    // takes it over.
    auto sprites = std::make_unique<nk::SdlSpriteTextures>();
    if (ahead) sprites->makeAhead(w.world(), *ahead);
    auto frames = nk::SdlOffscreen::open(w.world(), size, error, std::move(sprites));
    // An empty result means failure, with the reason left in `error`.
    if (!frames) return {};
    frames->canvas().draw(w.world());
    const std::string path = w.dataDir() + "/frame.png";
    if (!frames->canvas().savePng(path, error)) return {};
    nk::SurfacePtr shot(IMG_Load(path.c_str()));
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    // The bytes are copied into the result before `shot` frees its surface, and the next call may
    // overwrite the same frame.png.
    return {pixels, pixels + size_t(shot->h) * size_t(shot->pitch)};
}

}  // namespace

// The window's first frame is begun while the window opens, at the size it is about to have; should
// the window open at another size, nothing made for the old one is drawn.
TEST(PicturesMadeAhead, DrawTheFrameAPictureMadeThenWouldAndNeverAtAnotherSize) {
    SceneFolder folder{{{"Splash", sceneWith({"bg_splash", "milk"})}}};
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {320, 180}, .assetsDir = folder.path(), .camera = false}};
    w->loadSceneNow("Splash");
    std::string error;
    const std::vector<Uint8> plain = frameOf(w, {320, 180}, std::nullopt, error);
    // Only the first frame may skip. If a later call fails, it returns an empty vector, which
    // differs from `plain` and fails the test.
    if (plain.empty()) GTEST_SKIP() << "no offscreen frames here: " << error;
    EXPECT_EQ(frameOf(w, {320, 180}, nk::Vec2{320, 180}, error), plain) << "made ahead at the window's size";
    EXPECT_EQ(frameOf(w, {320, 180}, nk::Vec2{640, 360}, error), plain) << "made ahead for a bigger window";
}

// A hint that waits hidden at nearly twice its picture's size (the glow round the bowl) is made at that
// size once its scene has loaded, so showing it later costs no rasterising in that frame.
TEST(EnlargedPictures, AreMadeAtTheirSizeOnceTheSceneHasLoadedThoughStillHidden) {
    json kitchen = sceneWith({"milk"});
    // The renderer is disabled, so the hint is not on show in any frame drawn here. Its larger
    // scale, 1.75 across, is the one that calls for the size 2 asked about below.
    kitchen["objects"].push_back({{"name", "hint"},
                                  {"scale", {1.75, 0.6, 1}},
                                  {"components", {{{"type", "SpriteRenderer"}, {"sprite", "glow"}, {"enabled", false}}}}});
    SceneFolder folder{{{"Kitchen", kitchen}}};
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {320, 180}, .assetsDir = folder.path(), .camera = false}};
    std::string error;
    auto frames = nk::SdlOffscreen::open(w.world(), {320, 180}, error);
    if (!frames) GTEST_SKIP() << "no offscreen frames here: " << error;
    w->loadSceneNow("Kitchen");
    const int glow = w->sprites().idOf("glow");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Draws once before the first check, as the scene has been loaded but not yet drawn.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frames->canvas().draw(w.world());
    } while (!frames->canvas().sprites().holds(glow, 2) && std::chrono::steady_clock::now() < giveUp);
    EXPECT_TRUE(frames->canvas().sprites().holds(glow, 2));
}

TEST(SceneSprites, AreTheTextsOfTheSceneFileThatNameSprites) {
    // No SpriteRenderer appears here: coin is only an object's name, and egg and milk sit in a
    // list inside another component. The texts "label" and "not a sprite" must add nothing.
    SceneFolder folder{{{"Kitchen", {{"objects",
                                      {{{"name", "coin"}, {"components", {{{"type", "Looks"}, {"looks", {"egg", "milk"}}}}}},
                                       {{"name", "label"}, {"tag", "not a sprite"}}}}}}}};
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .assetsDir = folder.path()}};
    std::vector<int> expected{w->sprites().idOf("coin"), w->sprites().idOf("egg"), w->sprites().idOf("milk")};
    // The result is compared in ascending id order, which need not be the order of the names.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(w->scenes().spritesOf("Kitchen"), expected) << "an object's name that is a sprite's name counts too";
    EXPECT_TRUE(w->scenes().spritesOf("Nowhere").empty());
    w->prepareScene("Nowhere");
    w->prepareScene(1);  // the build has one scene
    EXPECT_TRUE(w->preparedScenes().empty()) << "a scene outside the build is not prepared";
}

namespace {

std::vector<Uint8> pixelsOf(nk::SdlOffscreen& frames, HeadlessWorld& w, std::string& error) {
    frames.canvas().draw(w.world());
    const std::string path = w.dataDir() + "/frame.png";
    if (!frames.canvas().savePng(path, error)) return {};
    nk::SurfacePtr shot(IMG_Load(path.c_str()));
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    return {pixels, pixels + size_t(shot->h) * size_t(shot->pitch)};
}

}  // namespace

// Cut to its rows, the tablecloth scrolls by seamlessly, the same pixels as made whole; should it
// come to show more rows (it moved up), it is made whole.
TEST(BigPictures, AScrollingStripCutToItsRowsLooksAsItDoesWholeAndIsMadeWholeWhenMoreShows) {
    json menu = sceneWith({});
    menu["objects"].push_back(
        {{"name", "cloth"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "tablecloth"}, {"material", "cloth"}}}}});
    SceneFolder folder{{{"Menu", menu}}};
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {320, 180}, .assetsDir = folder.path(), .camera = false}};
    w->loadSceneNow("Menu");
    w->materials().setOffset("cloth", {0.3f, 0});  // the seam on screen
    nk::Object* cloth = w->find("cloth");
    const int id = w->sprites().idOf("tablecloth");
    std::string error;

    auto whole = nk::SdlOffscreen::open(w.world(), {320, 180}, error);
    if (!whole) GTEST_SKIP() << "no offscreen frames here: " << error;
    whole->canvas().draw(w.world());  // every row shows
    ASSERT_EQ(whole->canvas().sprites().partHeld(id), nk::UnitRect{});
    cloth->setLocalPosition({0, -4.12f, 0});
    const std::vector<Uint8> madeWhole = pixelsOf(*whole, w, error);
    whole.reset();

    auto cut = nk::SdlOffscreen::open(w.world(), {320, 180}, error);
    ASSERT_TRUE(cut) << error;
    const std::vector<Uint8> madeCut = pixelsOf(*cut, w, error);
    ASSERT_NE(cut->canvas().sprites().partHeld(id), nk::UnitRect{});
    ASSERT_FALSE(madeWhole.empty()) << error;
    EXPECT_TRUE(madeCut == madeWhole);

    cloth->setLocalPosition({0, -3, 0});
    cut->canvas().draw(w.world());
    EXPECT_EQ(cut->canvas().sprites().partHeld(id), nk::UnitRect{});
}

// Small pictures made together share a page, drawn as one; a big one has its own texture. After a
// change that lets most of a page go, what is left on it moves to a page of its own, looking the same.
TEST(SharedPages, HoldTheSmallPicturesMadeTogetherAndAMostlyEmptyPageIsPackedAgain) {
    SceneFolder folder{{{"Kitchen", sceneWith({"bg_kitchen", "coin", "milk", "egg", "flour"})},
                        {"Larder", sceneWith({"bg_kitchen", "coin"})}}};
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {320, 180}, .assetsDir = folder.path(), .camera = false}};
    std::string error;
    auto frames = nk::SdlOffscreen::open(w.world(), {320, 180}, error);
    if (!frames) GTEST_SKIP() << "no offscreen frames here: " << error;
    nk::SdlCanvas& canvas = frames->canvas();
    const auto texture = [&](const char* sprite) { return canvas.sprites().textureHeld(w->sprites().idOf(sprite)); };

    w->loadSceneNow("Kitchen");
    canvas.draw(w.world());
    SDL_Texture* page = texture("coin");
    ASSERT_NE(page, nullptr);
    for (const char* sprite : {"milk", "egg", "flour"}) EXPECT_EQ(texture(sprite), page) << sprite;
    EXPECT_NE(texture("bg_kitchen"), page);

    w->loadSceneNow("Larder");
    const std::vector<Uint8> before = pixelsOf(*frames, w, error);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (texture("coin") == page && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        canvas.draw(w.world());
    }
    EXPECT_NE(texture("coin"), page) << "left alone on a page mostly let go";
    EXPECT_EQ(pixelsOf(*frames, w, error), before) << "the coin looks the same from its new page";
}

// A PNG is drawn at its own size, whatever the screen: small ones share a page all the same.
TEST(SharedPages, HoldSmallPngPictures) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() + "/sprites");
    for (const auto& [name, side] : {std::pair{"dot", 8}, {"tile", 24}}) {
        nk::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 0xFF));
        ASSERT_EQ(IMG_SavePNG(s.get(), (assets.path() + "/sprites/" + name + ".png").c_str()), 0);
    }
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {320, 180}, .assetsDir = assets.path()}};
    std::string error;
    auto frames = nk::SdlOffscreen::open(w.world(), {320, 180}, error);
    if (!frames) GTEST_SKIP() << "no offscreen frames here: " << error;
    for (const char* name : {"dot", "tile"})
        w->createObject(name)->addComponent<nk::SpriteRenderer>()->sprite.id = w->sprites().idOf(name);
    frames->canvas().draw(w.world());
    const auto texture = [&](const char* name) { return frames->canvas().sprites().textureHeld(w->sprites().idOf(name)); };
    ASSERT_NE(texture("dot"), nullptr);
    EXPECT_EQ(texture("dot"), texture("tile"));
}
