// Every text the game shows, in every language it speaks, drawn in the game's font as the canvas
// draws it: at each of the game's window sizes it fits the box of its label, shrunk (as a label
// shrinks a line that is too long) to no less than 70 % of its letter size, so the longest
// translation decides the box and no word runs off its card or shrinks past reading.
// Every English text of the catalogues is drawn somewhere here, so a new one cannot slip past.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/HouseBanner.h"
#include "platform/backend/sdl/SdlTextTextures.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextLabel.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/text/Words.h"
#include "shell/LanguageSetting.h"
#include "support/HeadlessWorld.h"

namespace {

using nk::Vec2;

// The English texts the catalogues translate, read from one of them (all hold the same ones).
std::set<std::string> catalogueTexts() {
    std::ifstream po(std::string(NOODLE_PO_DIR) + "/fr.po");
    std::stringstream all;
    all << po.rdbuf();
    const std::string text = all.str();
    std::set<std::string> texts;
    const std::regex msgid("\nmsgid \"(.+)\"\n");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), msgid); it != std::sregex_iterator(); ++it)
        texts.insert(std::regex_replace((*it)[1].str(), std::regex(R"(\\(.))"), "$1"));
    return texts;
}

// What the code writes into a label of a scene, beside the scene's own text.
struct CodeTexts {
    const char* label;
    std::vector<std::string> english;
};
const std::map<std::string, std::vector<CodeTexts>> kCodeTexts = {
    {"MainMenu",
     {{"grownups_sound_text", {"Sound on", "Sound off"}},
      {"grownups_music_text", {"Music on", "Music off"}},
      {"grownups_screen_text", {"Full screen", "Window", "Kiosk: full screen"}},
      {"grownups_playby_text", {"Drag", "Taps", "Keys", "Switch"}},
      {"grownups_pace_text", {"1 s", "1.5 s", "2 s", "3 s"}},
      {"grownups_targets_text", {"x1", "x1.25", "x1.5"}},
      {"grownups_language_text", {"English", "Français", "Español", "Deutsch", "Português", "Русский"}},
      {"grownups_reset_hint",
       {"Coins and opened plates go; settings stay", "Sure? Tap the red button to reset", "Done: a fresh start"}},
      {"grownups_keeping",
       {"Progress is not kept: its folder cannot be written to", "Progress is not kept: saving fails, trying again"}},
      {"HouseAdTitle", {"Noodle Kitchen", "Watch and win a prize!"}},
      {"HouseAdText",
       {"Cook yummy noodles with us!", "Your reward in {0}", "Reward earned!", "Video ends in {0}",
        "Thanks for watching!"}},
      {"HouseAdBannerText", {"Noodle Kitchen - cook with us!"}}}},
};
const char* const kDigitWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

struct Shape {
    const char* name;
    Vec2 window;
};
constexpr float kLeastFit = 0.7f;
constexpr Shape kShapes[] = {{"4:3", {800, 600}}, {"16:9", {1280, 720}}, {"16:9 large", {1920, 1080}}};

class Measure {
public:
    explicit Measure(std::vector<std::string>& problems) : problems_(problems) {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        lines_ = std::make_unique<nk::SdlTextTextures>(renderer_.get(),
                                                       [this](const std::string& line) { problems_.push_back(line); });
    }
    nk::SdlTextTextures& lines() { return *lines_; }

    // The label's box at its size, against the line drawn at each window size.
    void check(const nk::TextLabel& label, const std::string& scene, const std::string& shown) {
        const std::string where = scene + "/" + label.object().name() + ": '" + shown + "'";
        if (label.box.x <= 0 || label.box.y <= 0) {
            problems_.push_back(where + " has no box to fit in");
            return;
        }
        for (const Shape& shape : kShapes) {
            const float ppu = std::min(shape.window.x / 12.4f, shape.window.y / 7.0f);
            const nk::SdlTextTextures::Line* line = lines_->line(shown, label.size * ppu, {1, 1, 1, 1});
            if (!line) {
                problems_.push_back(where + " cannot be drawn");
                return;
            }
            const Vec2 size = line->pixels * (label.size / float(line->fontPixels));
            if (const float fit = nk::textFit(label, size); fit < kLeastFit) {
                std::ostringstream said;
                said << where << " at " << shape.name << " is " << size.x << " x " << size.y << ", its box "
                     << label.box.x << " x " << label.box.y << ": shrunk to " << fit;
                problems_.push_back(said.str());
                return;
            }
        }
    }

private:
    std::vector<std::string>& problems_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, SDL_FreeSurface};
    nk::RendererPtr renderer_;
    std::unique_ptr<nk::SdlTextTextures> lines_;
};

TEST(EveryWord, FitsItsBoxInEveryLanguageAtEveryWindowSize) {
    std::vector<std::string> problems;
    Measure measure(problems);
    std::set<std::string> drawn;
    for (const noodle::Language& language : noodle::kLanguages) {
        SCOPED_TRACE(language.code);
        measure.lines().speak(language.code);
        testing_support::HeadlessWorld w;
        std::string error;
        ASSERT_TRUE(w->words().choose(language.code, error)) << error;
        nk::Words& words = w->words();
        for (const std::string& scene : w->scenes().buildOrder()) {
            w->loadSceneNow(scene);
            std::unique_ptr<nk::HouseAdScreen> adScreen;
            std::unique_ptr<nk::HouseBanner> banner;
            if (scene == "MainMenu") {  // the house ads show over the menu
                adScreen = std::make_unique<nk::HouseAdScreen>(w.world(), nk::HouseAdLook{});
                banner = std::make_unique<nk::HouseBanner>(w.world(), "");
            }
            std::map<std::string, std::vector<std::string>> codeTexts;
            if (auto it = kCodeTexts.find(scene); it != kCodeTexts.end())
                for (const CodeTexts& c : it->second) codeTexts[c.label] = c.english;
            for (const auto& object : w->objects()) {
                const nk::TextLabel* label = object->getComponent<nk::TextLabel>();
                if (!label) continue;
                std::vector<std::string> english = codeTexts[label->object().name()];
                if (label->text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
                    std::string::npos)
                    english.push_back(label->text);
                for (const std::string& text : english) {
                    drawn.insert(text);
                    measure.check(*label, scene, nk::fillIn(words(text), {"5"}));
                }
                if (label->object().name() == "gate_words") {
                    drawn.insert("Tap: {0}, {1}, {2}");
                    for (const char* digit : kDigitWords) {
                        drawn.insert(digit);
                        const std::string& word = words(digit);
                        measure.check(*label, scene, nk::fillIn(words("Tap: {0}, {1}, {2}"), {word, word, word}));
                    }
                }
            }
        }
    }
    for (const std::string& text : catalogueTexts())
        if (!drawn.count(text)) problems.push_back("'" + text + "' is in the catalogues but drawn nowhere here");
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

}  // namespace
