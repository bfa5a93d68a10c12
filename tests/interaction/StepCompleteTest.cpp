/*
 * Checks what happens at the end of a step: "next" bounces into its place over 60 frames, sounds
 * and particles start at once, and a barmask glides along its bar. A small presentation scene is
 * built in a headless world, a component holding a chosen StepComplete is put on "controller", and
 * endscene is called directly or sent by name. The tests then advance a counted number of frames
 * and read positions, the audio history, particle state and components. The last test runs the
 * game's own carrier classes through the same scene instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "effects/rightarrow.h"
#include "interaction/StepComplete.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/tween/Ease.h"
#include "support/HeadlessWorld.h"

using nlohmann::json;
using noodle::StepComplete;
using testing_support::HeadlessWorld;

namespace {

// A class carrying the presentation in a form the test picks, as the step controllers do.
struct Carrier : nk::Component {
    // Set after the component is added, so it must be in place before endscene runs.
    StepComplete form;
    // Counts the by-name calls that the finish form makes on its carrier; the other forms leave it
    // at 0.
    int nexteffects = 0;
    void endscene() { form.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }
    void nexteffect() { ++nexteffects; }
    static void describe(nk::Describe<Carrier>& d) {
        // The shared by-name methods come from StepComplete itself; only the counter's method is
        // added here.
        StepComplete::describe(d);
        d.method("nexteffect", &Carrier::nexteffect);
    }
};

json objectWith(const std::string& name, json components, nk::Vec3 at = {}) {
    return {{"name", name}, {"position", {at.x, at.y, at.z}}, {"components", components}};
}

// Every scene object a form may name.
json presentationScene() {
    // "controller" starts with no components, so each test can attach the carrier it needs.
    json objects = json::array({
        objectWith("controller", json::array()),
        objectWith("hud", json::array(), {1, 0.5f, 0}),
        objectWith("bar", json::array(), {-2, 2, 0}),
        objectWith("subpar", {{{"type", "ParticleSystem"}, {"sprite", "star"}, {"burst", 5}}}),
        objectWith("endpar", {{{"type", "ParticleSystem"}, {"sprite", "confetti"}, {"burst", 5}}}),
    });
    // "next" sits under a moved parent, as under a step's edge anchor: it lands in the parent's units.
    objects.push_back({{"name", "next"},
                       {"parent", "hud"},
                       {"position", {8, -3.5f, 0.5f}},
                       {"components", {{{"type", "SpriteRenderer"}, {"sprite", "next"}}}}});
    // Its position is local to "bar", so the glide is measured from x = 0 whatever the bar's own
    // place.
    objects.push_back({{"name", "barmask"}, {"parent", "bar"}, {"position", {0, 0.1}}});
    // Each sound object shares its name with its clip, so a history entry reads the same by object
    // or by clip.
    for (std::string sound : {"task5", "task4"})
        objects.push_back(objectWith(sound, {{{"type", "AudioSource"}, {"clip", sound}}}));
    for (int n = 1; n <= 10; ++n)
        objects.push_back(
            objectWith("v" + std::to_string(n), {{{"type", "AudioSource"}, {"clip", "v" + std::to_string(n)}}}));
    return {{"objects", objects}};
}

class StepCompleteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The static initialiser registers the type once per process, even if the suite's set-up
        // runs again.
        static bool once = (nk::ComponentRegistry::instance().add<Carrier>("TestStepCompleteCarrier"), true);
        (void)once;
    }
    // Builds the scene only; the world comes from the member w, so a test that replaces w must
    // call this again.
    void SetUp() override { w->scenes().build(presentationScene(), "presentation.json"); }

    // The pointer returned belongs to the scene's object and is no longer valid once w is
    // replaced.
    Carrier* carrier(StepComplete form) {
        auto* c = w->find("controller")->addComponent<Carrier>();
        c->form = form;
        return c;
    }
    nk::Object* next() { return w->find("next"); }
    // Counts instead of merely looking for one, because a repeated run adds a second rightarrow
    // beside the first.
    size_t rightArrows() {
        size_t n = 0;
        for (auto& c : next()->components()) n += dynamic_cast<noodle::rightarrow*>(c.get()) != nullptr;
        return n;
    }
    // Clips in the order they were started, which the expected lists rely on: "task5" comes before
    // "task4".
    std::vector<std::string> sounds() {
        std::vector<std::string> clips;
        for (auto& p : w->audio().history()) clips.push_back(p.clip);
        return clips;
    }
    // The named object must exist and carry a ParticleSystem, since neither lookup is checked;
    // here that means "subpar" or "endpar".
    bool playing(const std::string& particles) {
        return w->find(particles)->getComponent<nk::ParticleSystem>()->isPlaying();
    }

    HeadlessWorld w;
};

}  // namespace

TEST_F(StepCompleteTest, EachFormLandsNextInItsPlaceAndPlaysWhatBelongsToIt) {
    struct Case {
        std::string what;
        StepComplete form;
        // Where "next" lands, in the units of its parent "hud", not in world units.
        float x, y;
        std::vector<std::string> sounds;  // "v" stands for any voice line
        bool subpar, endpar;
        size_t rightArrows;  // once "next" has landed
    };
    // Fields a form leaves out keep their defaults: the plain step names no nextY and lands at
    // -1.62, while the topping step sets -2.29.
    const std::vector<Case> cases{
        {"step", {.form = StepComplete::step}, StepComplete::kStepNextX, -1.62f, {}, false, false, 1},
        {"sauce step",
         {.form = StepComplete::step, .endParticles = true},
         StepComplete::kStepNextX,
         -1.62f,
         {},
         false,
         true,
         1},
        {"topping step",
         {.form = StepComplete::step, .nextY = -2.29f, .voice = true, .endParticles = true},
         StepComplete::kStepNextX,
         -2.29f,
         {"v"},
         false,
         true,
         1},
        {"basic", {.form = StepComplete::basic}, 8.91f, -1.14f, {"task5", "task4"}, true, false, 1},
        {"selection", {.form = StepComplete::selection}, 8.91f, -1.14f, {}, false, false, 1},
        {"finish", {.form = StepComplete::finish}, 8.91f, -1.14f, {"task5", "task4"}, false, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so sounds, particles and arrows of the case before can't be
        // counted again.
        w = HeadlessWorld{};
        SetUp();
        Carrier* owner = carrier(c.form);
        w->sendMessage(&owner->object(), "endscene");
        // Read before any frame is advanced, so a sound started later would be missing from the
        // list.
        std::vector<std::string> heard = sounds();
        // The voice line is picked at random, so "v7" and "v10" both become "v" to match the
        // table.
        for (auto& clip : heard)
            if (clip.size() > 1 && clip[0] == 'v') clip = "v";
        EXPECT_EQ(heard, c.sounds) << c.what << ": everything plays in the frame of endscene";
        EXPECT_EQ(playing("subpar"), c.subpar) << c.what;
        EXPECT_EQ(playing("endpar"), c.endpar) << c.what;

        // endscene alone doesn't move "next"; this also fixes the start, x = 8, that the half-way
        // sum uses.
        ASSERT_EQ(next()->localPosition(), (nk::Vec3{8, -3.5f, 0.5f}));
        w.advanceFrames(30);
        // Frame 30 of 60 is t = 0.5, where the usual easeOutBounce gives 0.765625: for a landing
        // at 8.91, x is 8 + 0.91 * 0.765625, about 8.697.
        EXPECT_NEAR(next()->localPosition().x, 8 + (c.x - 8) * nk::evaluateEase(nk::Ease::easeOutBounce, 0.5f), 1e-3)
            << c.what << ": half way through a bounce";
        // Now 59 frames in, one short of the end; the single step below completes the slide.
        w.advanceFrames(29);
        EXPECT_EQ(rightArrows(), 0u) << c.what << ": the nudge starts when the slide ends";
        w.step();
        EXPECT_NEAR(next()->localPosition().x, c.x, 1e-4) << c.what;
        EXPECT_NEAR(next()->localPosition().y, c.y, 1e-4) << c.what;
        EXPECT_EQ(next()->localPosition().z, 0.5f) << c.what << ": z unchanged";
        EXPECT_EQ(rightArrows(), c.rightArrows) << c.what;
        // The finish form calls nexteffect where the others add a rightarrow, so a landing brings
        // one or the other.
        EXPECT_EQ(owner->nexteffects, c.form.form == StepComplete::finish ? 1 : 0) << c.what;
    }
}

TEST_F(StepCompleteTest, TheTwoCompletionSoundsStartInTheSameFrame) {
    carrier({.form = StepComplete::basic})->endscene();
    const auto& history = w->audio().history();
    // Stops the test here if a sound is missing, before the entries are indexed.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].time, history[1].time);
}

TEST_F(StepCompleteTest, TheToppingStepSpeaksAnyOfItsTenVoiceLines) {
    Carrier* owner = carrier({.form = StepComplete::step, .nextY = -2.29f, .voice = true, .endParticles = true});
    // No frame passes between runs, so only the choice of voice is exercised. With an even pick,
    // the chance of one given line never coming up in 200 runs is 0.9^200, under one in a billion.
    for (int run = 0; run < 200; ++run) owner->endscene();
    std::set<std::string> voices;
    // Gathered by object name, as a set, so repeats fold together and all ten must appear.
    for (auto& p : w->audio().history()) voices.insert(p.object);
    EXPECT_EQ(w->audio().history().size(), 200u) << "one voice line a run";
    EXPECT_EQ(voices, (std::set<std::string>{"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10"}));
}

TEST_F(StepCompleteTest, RunTwiceNextLandsInTheSamePlaceAndCarriesTwoRightArrows) {
    Carrier* owner = carrier({.form = StepComplete::step});
    owner->endscene();
    w.advanceFrames(60);
    ASSERT_EQ(rightArrows(), 1u);
    w.advanceSeconds(0.3);  // the nudge has moved it off its place
    EXPECT_LT(next()->localPosition().x, StepComplete::kStepNextX - 0.05f);

    // This slide starts from the nudged position with the first rightarrow still attached, so the
    // landing place must be absolute and not an offset from where "next" stands.
    owner->endscene();
    w.advanceFrames(60);
    EXPECT_NEAR(next()->localPosition().x, StepComplete::kStepNextX, 1e-4);
    EXPECT_NEAR(next()->localPosition().y, -1.62f, 1e-4);
    EXPECT_EQ(rightArrows(), 2u);
}

TEST_F(StepCompleteTest, TheBarmaskGlidesFromOneSecondToFiveSecondsAfterEndscene) {
    carrier({.form = StepComplete::step})->endscene();
    nk::Object* barmask = w->find("barmask");
    // At 60 frames a second the checks fall on frames 59, 180, 299 and 300: just before the start,
    // the middle, just before the end and the end.
    w.advanceFrames(59);
    EXPECT_EQ(barmask->localPosition().x, 0) << "nothing before 1 s";
    w.advanceFrames(121);  // 3 s: half way, at a steady pace
    // The glide covers 5.31 in 4 s, about 0.022 a frame, so the tolerance allows roughly two
    // frames of drift around 2.655.
    EXPECT_NEAR(barmask->localPosition().x, 5.31f / 2, 0.05f);
    w.advanceFrames(119);
    EXPECT_LT(barmask->localPosition().x, 5.31f);
    w.step();  // 5 s
    EXPECT_NEAR(barmask->localPosition().x, 5.31f, 1e-4);
    EXPECT_EQ(barmask->localPosition().y, 0.1f) << "only x moves";
}

TEST_F(StepCompleteTest, OnClickNextAsksForTheEmptySceneAndTheSceneStays) {
    carrier({.form = StepComplete::step});
    w->sendMessage(w->find("controller"), "OnClickNext");
    // Gives the requested load a frame to take effect before the scene is checked.
    w.step();
    EXPECT_NE(w->find("next"), nullptr);
    EXPECT_EQ(w.logLines().back(), "LoadScene: no scene named '' in the build; staying in ''");
}

TEST_F(StepCompleteTest, TheGamesCarriersAnswerByNameInTheirForms) {
    struct Case {
        std::string type;
        float x;
        size_t rightArrows;
    };
    // No form is passed in: each class brings its own, told apart here by landing place and arrow
    // count. The finish form shows as 8.91 with no arrow, the step form as kStepNextX with one.
    for (const Case& c : {Case{"NewClass", 8.91f, 1}, Case{"IndicatorScale", 8.91f, 1}, Case{"scenefinish", 8.91f, 0},
                          Case{"SandboxScene", StepComplete::kStepNextX, 1}}) {
        w = HeadlessWorld{};
        SetUp();
        // Created through the registry by type name, so the name must be registered; the lookup's
        // result is used unchecked.
        w->find("controller")->addComponent(nk::ComponentRegistry::instance().find(c.type)->create());
        EXPECT_TRUE(w->sendMessage(w->find("controller"), "endscene")) << c.type;
        w.advanceFrames(60);
        EXPECT_NEAR(next()->localPosition().x, c.x, 1e-4) << c.type;
        EXPECT_EQ(rightArrows(), c.rightArrows) << c.type;
        // Checked after the slide has ended, so calls made on landing are covered as well as those
        // made by endscene.
        EXPECT_EQ(w.logLines(), std::vector<std::string>{}) << c.type << ": every by-name call found its method";
    }
}
