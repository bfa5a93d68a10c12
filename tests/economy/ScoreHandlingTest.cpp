/*
 * Runs the coin counter in a small scene and checks that its total agrees in MainScore, on the
 * label and in the TotalScore preference. The fixture's counter() starts a new world, fills the
 * store and builds the scene, in that order, because the counter takes its total from the store as
 * it starts. Awards change the total at once, while the coins and their sound follow over later
 * frames, so tests step the world at 60 frames a second and count. One test loads a scene of the
 * game instead, to follow the total from scene to scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "economy/ScoreHandling.h"
#include "effects/rightarrow.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/TextLabel.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

using nlohmann::json;
using noodle::ScoreHandling;
using testing_support::HeadlessWorld;

namespace {

// World place of the start point: the layer at (1, 1) plus the local (-1, -2) gives (0, -1).
constexpr nk::Vec3 kStart{0, -1, 0};
// World place of coinbar in the scene below, which has no parent; the two must be changed
// together.
constexpr nk::Vec3 kScoreBar{4.6f, 1.9f, 0};

// A counter with its label, coin template, parent, start point, score bar and coin sound. The coin
// layer is moved off the origin and holds the start point, so world and local places differ.
const json kCounterScene = json::parse(R"({"objects": [
    {"name": "coinlayer", "position": [1, 1]},
    {"name": "coin", "parent": "coinlayer", "active": false,
     "components": [{"type": "SpriteRenderer", "sprite": "coin"}]},
    {"name": "start", "parent": "coinlayer", "position": [-1, -2]},
    {"name": "coinbar", "position": [4.6, 1.9], "components": [{"type": "SpriteRenderer", "sprite": "coinbar"}]},
    {"name": "score", "position": [5, 1.9],
     "components": [{"type": "TextLabel"},
                    {"type": "ScoreHandling", "_refPrefab": "coin", "_ScoreBar": "coinbar",
                     "_ParentObj": "coinlayer", "Generate_Pos": "start"}]},
    {"name": "coins", "components": [{"type": "AudioSource", "clip": "coins"}]},
    {"name": "next", "position": [9, -1.14]}
]})");

class ScoreHandlingTest : public ::testing::Test {
protected:
    // A fresh counter that finds `stored` coins in the preference store.
    ScoreHandling* counter(int stored = 0) {
        // Replaces the whole world, so a counter or object pointer from an earlier call must not
        // be used after this one.
        w = HeadlessWorld{};
        // Has to come before the scene is built, or the counter would start from an empty store.
        // With 0 the key is not written at all, which is how the empty store is tested.
        if (stored) w->prefs().setInt("TotalScore", stored);
        w->scenes().build(kCounterScene, "counter.json");
        return ScoreHandling::instance.get();
    }
    // The template is also named "coin" but is inactive, and a finished coin may still be listed
    // after it was destroyed, so both are filtered out. Coins come in the order of the world's
    // object list, and the tests take the front one as the oldest.
    std::vector<nk::Object*> flyingCoins() {
        std::vector<nk::Object*> coins;
        for (auto& o : w->objects())
            if (o->name() == "coin" && o->activeSelf() && !o->destroyed()) coins.push_back(o.get());
        return coins;
    }
    // Start times of the coin sound alone, taken from the audio history, so a sound that has
    // already ended still counts.
    std::vector<double> coinSounds() {
        std::vector<double> times;
        for (auto& p : w->audio().history())
            if (p.clip == "coins") times.push_back(p.time);
        return times;
    }
    std::string label() { return w->find("score")->getComponent<nk::TextLabel>()->text; }
    // The fallback -1 tells a missing key from a stored 0.
    int stored() { return w->prefs().getInt("TotalScore", -1); }

    HeadlessWorld w;
};

}  // namespace

TEST_F(ScoreHandlingTest, AnEmptyStoreShowsZero) {
    ScoreHandling* score = counter();
    ASSERT_EQ(score, ScoreHandling::instance.get());
    EXPECT_EQ(score->MainScore, 0);
    EXPECT_EQ(label(), "0");
    // Compares the whole log, so starting the counter may write this one line and nothing else.
    EXPECT_EQ(w.logLines(), (std::vector<std::string>{"MainScore::0"}));
}

TEST_F(ScoreHandlingTest, EveryAwardFliesThreeCoinsThenPlaysTheSoundOnceWhateverTheAmount) {
    for (int amount : {1, 15, 100}) {
        ScoreHandling* score = counter(1250);
        EXPECT_TRUE(w.logged("MainScore::1250"));
        score->AddScore(amount);
        // No frame has been stepped yet, so the label and the store must change inside AddScore
        // itself.
        EXPECT_EQ(label(), std::to_string(1250 + amount)) << "shown before the first coin";
        EXPECT_EQ(stored(), 1250 + amount);

        // Frames after the award: coins appear at 0.1, 0.2, 0.3 s, the sound at 0.3 s, and each coin
        // goes when its 1 s flight ends.
        std::vector<size_t> coins;
        std::vector<size_t> sounds;
        nk::Vec3 firstCoinNearTheEnd;
        // The third coin appears at 0.3 s and flies for 1 s, so it is gone at frame 78; 80 frames
        // see the whole award through.
        for (int frame = 1; frame <= 80; ++frame) {
            w.step();
            coins.push_back(flyingCoins().size());
            sounds.push_back(coinSounds().size());
            // Frame 6 is 0.1 s, the moment the first coin appears, so it must still be at the
            // start point.
            if (frame == 6) {
                EXPECT_EQ(flyingCoins().front()->position(), kStart) << amount;
            }
            // The last frame on which the first coin exists, as its flight ends at 0.1 s + 1 s,
            // which is frame 66.
            if (frame == 65) firstCoinNearTheEnd = flyingCoins().front()->position();
        }
        // Frames count from 1 and the vector from 0.
        auto at = [&](int frame) { return coins[size_t(frame - 1)]; };
        EXPECT_EQ(at(5), 0u);
        EXPECT_EQ(at(6), 1u);
        EXPECT_EQ(at(12), 2u);
        EXPECT_EQ(at(18), 3u);
        EXPECT_EQ(at(65), 3u);
        EXPECT_EQ(at(66), 2u);
        EXPECT_EQ(at(72), 1u);
        EXPECT_EQ(at(78), 0u);
        // Indexed directly, without at(): entry 16 is frame 17 and entry 17 is frame 18, which is
        // 0.3 s.
        EXPECT_EQ(sounds[16], 0u);
        EXPECT_EQ(sounds[17], 1u) << "the coin sound plays 0.3 s after the award";
        EXPECT_EQ(sounds.back(), 1u) << amount;
        EXPECT_LT(distance(firstCoinNearTheEnd, kScoreBar), 0.01f) << "the coins fly to the score bar";
    }
}

TEST_F(ScoreHandlingTest, EachCoinIsACopyUnderTheLayerAndFliesToWhereTheScoreBarIsWhenItIsMade) {
    ScoreHandling* score = counter();
    score->AddScore(2);
    // Just enough frames for the first coin; the second is due at frame 12.
    w.advanceFrames(6);
    ASSERT_EQ(flyingCoins().size(), 1u);
    EXPECT_EQ(flyingCoins().front()->parent(), w->find("coinlayer"));
    EXPECT_EQ(w->find("coin")->activeSelf(), false) << "the template stays as it was";

    const nk::Vec3 movedBar{3, 2.5f, 0};
    w->find("coinbar")->setPosition(movedBar);  // after the first coin was made, before the second
    w.advanceFrames(59);                        // 65: the first coin's flight is all but over
    // The first coin still goes to the old place, so its target is fixed when it is made and does
    // not follow the bar.
    EXPECT_LT(distance(flyingCoins().front()->position(), kScoreBar), 0.01f);
    w.advanceFrames(6);  // 71: likewise the second's
    // The first coin left at frame 66, so the front one is now the second, made after the bar had
    // moved. It stays until frame 72.
    EXPECT_LT(distance(flyingCoins().front()->position(), movedBar), 0.01f);
}

TEST_F(ScoreHandlingTest, TheCounterLeavesWritingTheStoreToDiskToTheLoadingScreen) {
    ScoreHandling* score = counter();
    score->AddScore(5);
    score->DeductScore(2);
    score->AddScoreForWatchVedio(1);
    // All three calls above change the stored value, yet none of them writes the file.
    EXPECT_FALSE(std::filesystem::exists(w->prefs().filePath())) << "only the value is set";
    ASSERT_TRUE(w->prefs().save());
    // A second store on the same folder knows only what is on disk: 5 - 2 + 1 = 4.
    nk::PrefStore reread(w.dataDir(), nullptr);
    EXPECT_EQ(reread.getInt("TotalScore", -1), 4);
}

TEST_F(ScoreHandlingTest, TwoAwardsAFewFramesApartRunSideBySide) {
    ScoreHandling* score = counter();
    score->AddScore(2);
    w.advanceFrames(3);  // 0.05 s
    score->AddScore(2);
    // Frame 21 in all, when the second award, begun at frame 3, makes its third coin. The first
    // award's coins last until frame 66 or later, so all six are in the air.
    w.advanceFrames(18);
    EXPECT_EQ(flyingCoins().size(), 6u);
    const std::vector<double> sounds = coinSounds();
    ASSERT_EQ(sounds.size(), 2u);
    // Each award keeps its own clock, so the sounds are as far apart as the awards.
    EXPECT_NEAR(sounds[1] - sounds[0], 0.05, 1e-6);
    EXPECT_EQ(label(), "4");
    EXPECT_EQ(stored(), 4);
}

TEST_F(ScoreHandlingTest, DeductTakesCoinsOnlyWhenTheTotalAllowsIt) {
    struct Case {
        int deduct;
        int left;
        bool notEnough;
    };
    // From a total of 10: taking 3 leaves 7, taking exactly 10 is still allowed and leaves 0, and
    // taking 11 is refused, which leaves the total alone and logs a line.
    for (const Case c : {Case{3, 7, false}, Case{10, 0, false}, Case{11, 10, true}}) {
        ScoreHandling* score = counter(10);
        score->DeductScore(c.deduct);
        EXPECT_EQ(score->MainScore, c.left) << c.deduct;
        EXPECT_EQ(label(), std::to_string(c.left)) << c.deduct;
        EXPECT_EQ(stored(), c.left) << c.deduct;
        EXPECT_EQ(w.logged("not enough coin"), c.notEnough) << c.deduct;
    }
}

TEST_F(ScoreHandlingTest, ATotalNearTheTopStaysAtTheTopInEveryWayCoinsAreAdded) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The unary plus turns each lambda into a plain function pointer, giving the list a single
    // type. Deducting -100 is the third way to add coins.
    for (void (*add)(ScoreHandling&) : {+[](ScoreHandling& s) { s.AddScore(100); },
                                        +[](ScoreHandling& s) { s.AddScoreForWatchVedio(100); },
                                        +[](ScoreHandling& s) { s.DeductScore(-100); }}) {
        // This is 47 below the largest int, so adding 100 would overflow. The first call must stop
        // at the top, and the second must stay there when it starts from it.
        ScoreHandling* score = counter(2147483600);
        add(*score);
        add(*score);
        EXPECT_EQ(score->MainScore, kMost);
        EXPECT_EQ(label(), std::to_string(kMost));
        EXPECT_EQ(stored(), kMost);
    }
}

TEST_F(ScoreHandlingTest, AVideoRewardChangesTheTotalWithoutCoinsOrSound) {
    ScoreHandling* score = counter(5);
    score->AddScoreForWatchVedio(100);
    EXPECT_EQ(label(), "105");
    EXPECT_EQ(stored(), 105);
    // Longer than the 1.3 s a normal award takes from start to end, so late coins or a late sound
    // would show up.
    w.advanceSeconds(2);
    EXPECT_TRUE(coinSounds().empty());
    for (auto& o : w->objects()) EXPECT_FALSE(o->name() == "coin" && o->activeSelf());
}

TEST_F(ScoreHandlingTest, EveryChangeOfTheTotalIsTraced) {
    testing_support::TempDir dir;
    const std::string path = dir.path() + "/trace.jsonl";
    ScoreHandling* score = counter();
    // Opened after the counter has started, so the file covers just the calls below.
    ASSERT_TRUE(w->trace().open(path));
    score->AddScore(5);
    score->DeductScore(2);
    score->DeductScore(100);  // not enough: no change
    score->AddScoreForWatchVedio(1);
    w.step();

    std::vector<int> totals;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const json event = json::parse(line);
        if (event["event"] == "coins_changed") totals.push_back(event["total"]);
    }
    // Four calls but three totals: 0 + 5 = 5, 5 - 2 = 3, the refused 100 adds no event, and 3 + 1
    // = 4.
    EXPECT_EQ(totals, (std::vector<int>{5, 3, 4}));
}

TEST_F(ScoreHandlingTest, ANewSceneShowsTheTotalThePreviousSceneStored) {
    w->loadSceneNow("Sandbox");
    ScoreHandling::instance->AddScore(15);
    w->loadScene("Sandbox");  // leaving at once: the coins are never all shown, the total is kept
    w.step();
    ASSERT_TRUE(ScoreHandling::instance);
    EXPECT_EQ(ScoreHandling::instance->MainScore, 15);
    // The counter logs this line as it starts, so the new scene's counter read 15 from the store.
    EXPECT_EQ(w.logLines().back(), "MainScore::15");
}

TEST_F(ScoreHandlingTest, ItsNextEffectAddsTheNudgeAndAsksForTheEmptySceneAtOnce) {
    counter();
    // The message finds its method by name. No frame is stepped before the checks, so both effects
    // must happen within this call.
    w->sendMessage(w->find("score"), "NextEffect");
    EXPECT_NE(w->find("next")->getComponent<noodle::rightarrow>(), nullptr);
    EXPECT_NE(w.logLines().back().find("no scene named ''"), std::string::npos) << w.logLines().back();
}
