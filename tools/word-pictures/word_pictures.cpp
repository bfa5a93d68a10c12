// The pictures of docs/PLAYING.md that show words and ways to play: the parental gate, the
// grown-ups' panel and the rate-us card in every language the game speaks, and the ring of keys
// play on the mixing step, on the item and then on its place; drawn headless as the game draws them.
//   word-pictures ASSETS LOCALE_DIR OUT_DIR   (writes OUT_DIR/words-gate-fr.png, ring-item.png ...)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "app/GameRunner.h"
#include "interaction/PlayBy.h"
#include "interaction/PlayByInput.h"
#include "interaction/dg.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/render/TextLabel.h"
#include "platform/text/Words.h"
#include "shell/LanguageSetting.h"

namespace {

constexpr nk::Vec2 kPictureSize{960, 540};

void run(nk::World& world, double seconds, noodle::PlayByInput* ways = nullptr,
         std::vector<nk::Key> keys = {}) {
    for (int i = 0; i < int(seconds * 60); ++i) {
        nk::Input input;
        if (i == 0) input.keys = keys;
        if (ways) ways->translate(world, input);
        world.setInput(input);
        world.step(1.0f / 60);
    }
}

// Keys play on the mixing step: the ring on the first item, then, picked up, on its place.
bool ringPictures(const char* assets, const char* locale, const std::string& out) {
    noodle::resetRunState();
    nk::Engine engine({.assetsDir = assets, .localeDir = locale, .screenSize = kPictureSize});
    nk::World& world = engine.world();
    noodle::setUpWorld(world);
    noodle::choosePlayBy(world, noodle::PlayBy::keys);
    nk::HeadlessBackend backend;
    if (!backend.openFrames(world)) return false;
    world.loadSceneNow("MixingScene");
    noodle::PlayByInput ways;
    run(world, 4, &ways);
    for (int i = 0; i < 20 && !(ways.ringOn() && ways.ringOn()->getComponent<noodle::dg>()); ++i)
        run(world, 0.1, &ways, {nk::Key::Next});
    if (!backend.screenshot(world, out + "/ring-item.png")) return false;
    run(world, 0.5, &ways, {nk::Key::Select});
    return backend.screenshot(world, out + "/ring-place.png");
}

// The gate's three digits, found by writing every number as the gate would and comparing.
bool passGate(nk::World& world) {
    nk::Words& words = world.words();
    const char* const digitWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    const std::string asked = world.find("gate_words")->getComponent<nk::TextLabel>()->text;
    for (int n = 0; n < 1000; ++n) {
        const int d[] = {n / 100, n / 10 % 10, n % 10};
        if (nk::fillIn(words("Tap: {0}, {1}, {2}"), {words(digitWords[d[0]]), words(digitWords[d[1]]),
                                                     words(digitWords[d[2]])}) != asked)
            continue;
        for (int digit : d) world.sendMessage(world.find("ParentalGate"), "OnClickDigit", digit == 0 ? 10 : digit);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: word-pictures ASSETS LOCALE_DIR OUT_DIR\n");
        return 2;
    }
    const std::string out = argv[3];
    std::filesystem::create_directories(out);
    noodle::registerGameComponents();
    for (const noodle::Language& language : noodle::kLanguages) {
        noodle::resetRunState();
        nk::Engine engine({.assetsDir = argv[1], .localeDir = argv[2], .screenSize = kPictureSize});
        nk::World& world = engine.world();
        noodle::setUpWorld(world);
        std::string error;
        if (!world.words().choose(language.code, error)) {
            std::fprintf(stderr, "word-pictures: %s\n", error.c_str());
            return 1;
        }
        nk::HeadlessBackend backend;
        if (!backend.openFrames(world)) return 1;
        world.loadSceneNow("MainMenu");
        run(world, 3);
        const std::string code = language.code;
        auto shoot = [&](const std::string& what) {
            run(world, 0.5);
            return backend.screenshot(world, out + "/words-" + what + "-" + code + ".png");
        };
        world.sendMessage(world.find("GrownUps"), "OnClickGrownUps");
        if (!shoot("gate") || !passGate(world) || !shoot("panel")) return 1;
        if (code == "en") {  // the music off and the reset asking once more
            world.sendMessage(world.find("GrownUps"), "OnClickMusic");
            world.sendMessage(world.find("GrownUps"), "OnClickReset");
            if (!shoot("sure")) return 1;
        }
        world.sendMessage(world.find("GrownUps"), "Close");
        world.find("RateUsPanel")->setActive(true);
        if (!shoot("rate")) return 1;
    }
    return ringPictures(argv[1], argv[2], out) ? 0 : 1;
}
