// The balloon game: the spawner's timing and places on real time, the templates it draws from, the
// pop under the finger that pays one coin, and the ceiling that takes what floats away.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "economy/ScoreHandling.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"
#include "support/SceneFolder.h"

using nlohmann::json;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

// A spawner 4 wide at (1, -2) with three templates that stand still, so every copy stays where it
// was released.
json spawnerScene() {
    // The outer braces hold a single object, so nlohmann json makes this an array and the
    // push_back below can append to it. The box is 4 wide around x = 1, which gives the -1 to 3
    // that the first test checks.
    json objects = {{{"name", "spawner"},
                     {"position", {1, -2, 0.5}},
                     {"components",
                      {{{"type", "BoxCollider"}, {"size", {4, 0.4, 0.2}}, {"isTrigger", true}},
                       {{"type", "MiniGame1"}, {"AllFruit", {"zero", "one", "two"}}}}}}};
    // The templates start inactive, which is how SpawnerRun::frames tells them from the copies:
    // they share the tag, but only a released copy is active.
    for (const char* name : {"zero", "one", "two"})
        objects.push_back({{"name", name}, {"tag", "baloon"}, {"position", {9, 9, 0}}, {"active", false}});
    return {{"objects", objects}};
}

struct Release {
    double realTime;
    std::string name;
    nk::Vec3 at;
};

// Keeps one Release per balloon. The folder is declared before the world because w's initialiser
// reads its path, and so the folder also outlives the world.
struct SpawnerRun {
    SceneFolder folder{{{"Balloons", spawnerScene()}}};
    HeadlessWorld w{optionsFor(folder)};
    // Keyed by address, which works because the copies stand still and stay in this scene; a
    // destroyed copy's address could be used again and hide a new balloon.
    std::set<const nk::Object*> seen;
    std::vector<Release> releases;

    static HeadlessOptions optionsFor(const SceneFolder& f) {
        HeadlessOptions o;
        o.assetsDir = f.path();
        return o;
    }
    SpawnerRun() { w->loadSceneNow("Balloons"); }
    // Looks after each single step, so a copy's place and time are read in the frame it first
    // appears. Stepping several frames before looking would blur both.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            w.step();
            for (auto& o : w->objects())
                if (o->activeSelf() && o->tag() == "baloon" && seen.insert(o.get()).second)
                    releases.push_back({w->time().realtimeSinceStartup, o->name(), o->position()});
        }
    }
};

// Releases are noticed only at whole steps, so a time may read up to one frame late; the upper
// limits below allow for that.
constexpr double kFrame = 1.0 / 60;

}  // namespace

TEST(MiniGame1, TheFirstBalloonComesAfterASecondThenOneEveryOneToTwoSecondsAlongItsWidth) {
    SpawnerRun run;
    // With the first release at about 1 s and gaps of at most 2 s and a frame, the slowest run
    // still gives 1 + 29 = 30 balloons in 60 s.
    run.frames(60 * 60);
    ASSERT_GE(run.releases.size(), 30u);
    EXPECT_NEAR(run.releases[0].realTime, 1.0, kFrame + 1e-6);
    std::set<std::string> names;
    for (size_t i = 0; i < run.releases.size(); ++i) {
        const Release& r = run.releases[i];
        names.insert(r.name);
        EXPECT_GE(r.at.x, -1 - 1e-4);
        EXPECT_LE(r.at.x, 3 + 1e-4);
        EXPECT_FLOAT_EQ(r.at.y, -2);
        EXPECT_FLOAT_EQ(r.at.z, 0.5f);
        if (i == 0) continue;
        const double gap = r.realTime - run.releases[i - 1].realTime;
        // No frame is allowed for here: waiting for the next step can only lengthen a gap, never
        // shorten it.
        EXPECT_GE(gap, 1 - 1e-6);
        EXPECT_LE(gap, 2 + kFrame + 1e-6);
    }
    // A copy carries its template's name, so the set shows which entries were drawn; equality also
    // demands that both of the others came up.
    EXPECT_EQ(names, (std::set<std::string>{"one", "two"})) << "entry 0 is never copied";
}

// In the game's own scene: balloons rise across the whole width a window shows, never under home.
TEST(MiniGame1, BalloonsRiseAcrossTheShownWidthAndNeverUnderHome) {
    struct Shape {
        nk::Vec2 screen;
        float reachesRight;  // some balloon starts at least this far right
    };
    for (const Shape shape : {Shape{{1280, 720}, 4.0f}, Shape{{2560, 1080}, 6.0f}, Shape{{1024, 768}, 4.0f}}) {
        SCOPED_TRACE(shape.screen.x);
        HeadlessOptions o;
        o.screen = shape.screen;
        HeadlessWorld w(o);
        w->loadSceneNow("Scene7");
        const float start = w->find("GameController")->position().y;
        // Both start beyond any place a balloon could have, so the first release replaces them.
        // With no release at all, the count check stops the test before they are compared.
        float left = 99, right = -99;
        int released = 0;
        for (int i = 0; i < 60 * 90; ++i) {
            w.step();
            for (auto& b : w->objects())  // released this frame: still at the spawner's height
                if (b->activeSelf() && b->tag() == "baloon" && b->position().y == start) {
                    ++released;
                    left = std::min(left, b->position().x);
                    right = std::max(right, b->position().x);
                }
        }
        // At the longest gap of about 2 s, 90 s still bring some 45 balloons, enough random places
        // for the checks of how near the edges they come.
        ASSERT_GE(released, 40);
        const float homeRight = w->find("home")->getComponent<nk::BoxCollider>()->worldBox().max.x;
        // The position is the balloon's middle, so half its width is added to home's right edge;
        // the same half is taken off the picture's edge below.
        EXPECT_GE(left, homeRight + 0.5f - 1e-4) << "a balloon 1 wide clears home";
        EXPECT_LT(left, homeRight + 1.5f) << "and starts close beside it";
        EXPECT_GE(right, shape.reachesRight);
        EXPECT_LE(right, w->mainCamera()->halfExtents().x - 0.5f) << "whole inside the picture";
    }
}

TEST(MiniGame1, GoesOnWhileTheGamesClockStandsStill) {
    SpawnerRun run;
    // Set before the first step, so the game clock can be compared with exactly 0 while real time
    // runs on.
    run.w->time().timeScale = 0;
    run.frames(60 * 10);
    EXPECT_EQ(run.w->time().time, 0);
    EXPECT_GE(run.releases.size(), 5u);
}

TEST(MiniGame1, ATemplateThatHasGoneIsLeftOutAndTheSpawningGoesOn) {
    SpawnerRun run;
    run.w->destroy(run.w->find("one"));
    run.frames(60 * 20);
    // Entry 0 is never drawn and "one" is gone, so each release must be "two". The slowest pace
    // gives 1 + 9 = 10 in 20 s, so no turn may be lost to the missing template.
    ASSERT_GE(run.releases.size(), 10u);
    for (const Release& r : run.releases) EXPECT_EQ(r.name, "two");

    run.w->destroy(run.w->find("two"));
    // Copies already standing are in `seen`, so the count can grow only by a new release.
    const size_t before = run.releases.size();
    run.frames(60 * 10);  // nothing left to copy: quiet, and no crash
    EXPECT_EQ(run.releases.size(), before);
}

namespace {

// The real balloon game, entered straight away.
struct BalloonGame {
    HeadlessWorld w;
    BalloonGame() { w->loadSceneNow("Scene7"); }

    // A copy (not a template) whose middle is well inside the picture.
    nk::Object* balloonOnStage() {
        // Templates drop out as inactive, and a balloon already marked destroyed is skipped even
        // if the world still lists it.
        for (auto& o : w->objects())
            if (o->tag() == "baloon" && o->activeInHierarchy() && !o->destroyed() && o->position().y > -1.5f &&
                o->position().y < 1.5f)
                return o.get();
        return nullptr;
    }
    // Taken from the collider's box, since that is what a tap has to hit, and the object's
    // position need not be its middle.
    nk::Vec3 middleOf(const nk::Object& o) {
        const nk::Box box = o.getComponent<nk::BoxCollider>()->worldBox();
        return (box.min + box.max) * 0.5f;
    }
    int coins() { return w->prefs().getInt("TotalScore", 0); }
    // Counts over the whole history since the world began, not since the last call.
    int pops() {
        const auto& played = w->audio().history();
        return int(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "pop"; }));
    }
};

}  // namespace

TEST(BalloonGame, ATapPopsTheBalloonUnderTheFingerForExactlyOneCoin) {
    BalloonGame g;
    nk::Object* balloon = nullptr;
    for (int frame = 0; frame < 60 * 10 && !balloon; ++frame) {
        g.w.step();
        balloon = g.balloonOnStage();
    }
    ASSERT_NE(balloon, nullptr);
    // The Ref turns false once the object is destroyed, while the raw pointer would dangle. The
    // name and the middle are copied before the tap for the same reason.
    const nk::Ref<nk::Object> tapped = balloon;
    const std::string colour = balloon->name();
    const nk::Vec3 tappedAt = g.middleOf(*balloon);
    g.w.pressAt(tappedAt);
    g.w.advanceFrames(6);
    EXPECT_FALSE(g.w->find("burst")->getComponent<nk::ParticleSystem>()->particles().empty()) << "a little burst";
    EXPECT_NEAR(g.w->find("burst")->position().y, tappedAt.y, 0.5f) << "where the balloon was";
    g.w.release();
    g.w.advanceSeconds(2);  // the coins fly home

    EXPECT_FALSE(tapped) << "the balloon under the finger popped";
    EXPECT_EQ(g.coins(), 1);
    EXPECT_EQ(g.pops(), 1);
    EXPECT_NE(g.w->find(colour), nullptr) << "its template is still there to copy";
    EXPECT_FALSE(g.w->find(colour)->activeSelf());
}

TEST(BalloonGame, BalloonsThatFloatAwayAreTakenAtTheCeilingAndNothingElseIs) {
    BalloonGame g;
    // An untagged object with a collider, placed right in the ceiling: it would be taken too if
    // the ceiling did not look at the tag.
    const nk::Ref<nk::Object> kite = g.w->createObject("kite");
    kite->addComponent<nk::BoxCollider>();
    kite->setPosition(g.w->find("ceiling")->position());
    g.w.advanceSeconds(40);

    int live = 0;
    for (auto& o : g.w->objects()) live += o->tag() == "baloon" && o->activeSelf() && !o->destroyed();
    EXPECT_LE(live, 12) << "the ones at the top are gone";
    const auto& lines = g.w.logLines();
    // rfind with position 0 matches only at the start of the line, so this counts the balloons the
    // ceiling logged. About 20 are released in 40 s even at the slowest pace.
    EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("ObjDestroy::baloon", 0) == 0; }),
              10);
    EXPECT_TRUE(kite) << "only balloons are taken";
    EXPECT_EQ(g.coins(), 0);
}

// Leaving goes through the loading screen, and the title before the game asked for none of its
// pictures: the game asks, so that the way home draws at once.
TEST(MiniGame1, TheLoadingScreenIsPreparedWhileTheBalloonsFly) {
    HeadlessWorld w;
    w->loadSceneNow("Scene7");
    w.step();
    const auto& prepared = w->preparedScenes();
    // The load number must match as well as the name, so a request made under an earlier scene
    // does not count.
    EXPECT_TRUE(std::any_of(prepared.begin(), prepared.end(), [&](const nk::World::PreparedScene& p) {
        return p.name == "Loading" && p.duringLoad == w->sceneLoads();
    }));
}
