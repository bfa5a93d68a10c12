// The pictures of docs/PLAYING.md that show words: the parental gate, the grown-ups' panel and the
// rate-us card in every language the game speaks, drawn headless as the game draws them.
//   word-pictures ASSETS LOCALE_DIR OUT_DIR   (writes OUT_DIR/words-gate-fr.png and so on)
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "app/GameRunner.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/render/TextLabel.h"
#include "platform/text/Words.h"
#include "shell/LanguageSetting.h"

namespace {

void run(nk::World& world, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) world.step(1.0f / 60);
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
        nk::Engine engine({.assetsDir = argv[1], .localeDir = argv[2], .screenSize = {1280, 720}});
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
        world.sendMessage(world.find("GrownUps"), "Close");
        world.find("RateUsPanel")->setActive(true);
        if (!shoot("rate")) return 1;
    }
    return 0;
}
