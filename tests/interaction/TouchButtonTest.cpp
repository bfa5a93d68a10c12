/*
 * Plays a TouchButton with simulated fingers and checks the by-name calls, events, sprites, sounds
 * and scale that follow. build() makes a scene of a "handler" object, the buttons that target it
 * and optional extras, and ButtonHandler records the calls it receives in order. A completed press
 * goes through 3 frames of scaling, the down call, the hold, the scaling back, the up call and a
 * pressed wait of 0.3 s. The frame counts in the tests follow from that at 60 frames a second; a
 * targetScale of 1 leaves the scaling out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/TouchButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Stage.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

using nlohmann::json;
using noodle::TouchButton;
using testing_support::HeadlessWorld;

namespace {

// What a controller would be: it only hears about the button through by-name calls.
struct ButtonHandler : nk::Component {
    std::vector<std::string> calls;
    void Down() { calls.push_back("Down"); }
    void Up() { calls.push_back("Up"); }
    void Pressed(int n) { calls.push_back("Pressed " + std::to_string(n)); }
    void Released(int n) { calls.push_back("Released " + std::to_string(n)); }
    // The two-state toggle of the settings button: the handler flips the number for the next press.
    void Toggle(int n) {
        // Runs inside the button's own call, so the number stored here counts from the next press:
        // when 1 is passed in, 2 is what the following call gets. The button is found by name, so
        // it must be called "play".
        calls.push_back("Toggle " + std::to_string(n));
        world().find("play")->getComponent<TouchButton>()->ObjectNumber = n == 1 ? 2 : 1;
    }
    void Hide() {
        // The call is noted first; the button is then switched off while it is still in the middle
        // of its own release.
        calls.push_back("Hide");
        world().find("play")->setActive(false);
    }
    static void describe(nk::Describe<ButtonHandler>& d) {
        d.method("Down", &ButtonHandler::Down);
        d.method("Up", &ButtonHandler::Up);
        d.method("Pressed", &ButtonHandler::Pressed);
        d.method("Released", &ButtonHandler::Released);
        d.method("Toggle", &ButtonHandler::Toggle);
        d.method("Hide", &ButtonHandler::Hide);
    }
};

// A button object of the scene data; `settings` are the TouchButton's fields.
json buttonObject(const std::string& name, float x, json settings) {
    settings["type"] = "TouchButton";
    settings["targetObject"] = "handler";
    return {{"name", name},
            {"position", {x, 0}},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", "btn_play"}}, settings}}};
}

// Each state has a sprite and a sound of its own, so a test can tell from either which state was
// reached. The up sprite is also the one buttonObject starts with.
const json kSpritesAndSounds = {{"buttonDownSprite", "btn_wide"},    {"buttonUpSprite", "btn_play"},
                                {"buttonPressedSprite", "btn_more"}, {"buttonDownSound", "btn2"},
                                {"buttonUpSound", "random1"},        {"buttonPressedSound", "coins"}};

json withSettings(json settings) {
    json all = kSpritesAndSounds;
    all.update(settings);
    return all;
}

class TouchButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool once = (nk::ComponentRegistry::instance().add<ButtonHandler>("TestButtonHandler"), true);
        (void)once;
    }

    // Builds the handler and the given button objects.
    void build(std::vector<json> buttons, std::vector<json> extra = {}) {
        json objects = json::array({{{"name", "handler"}, {"components", {{{"type", "TestButtonHandler"}}}}}});
        for (auto& b : buttons) objects.push_back(b);
        for (auto& e : extra) objects.push_back(e);
        w->scenes().build({{"objects", objects}}, "buttons.json");
        // Has to be looked up after each build, as the previous handler went with the previous
        // world. The step then gives the new objects one frame before a test touches them.
        handler = w->find("handler")->getComponent<ButtonHandler>();
        w.step();
    }
    TouchButton* button(const std::string& name = "play") { return w->find(name)->getComponent<TouchButton>(); }
    nk::Vec3 at(const std::string& name = "play") { return w->find(name)->position(); }
    int played(const std::string& clip) {
        int n = 0;
        for (auto& p : w->audio().history()) n += p.clip == clip;
        return n;
    }
    std::string shownSprite(const std::string& name = "play") {
        return w->sprites().name(w->find(name)->getComponent<nk::SpriteRenderer>()->sprite.id);
    }
    // A press and release, then the pressed wait (0.3 s) during which the button takes no new press.
    void tap() {
        w.pressAt(at());
        // These 6 frames cover 3 of scaling and 3 held. The 6 after the release cover the scaling
        // back and the up call, and the 0.3 s add 18 frames of waiting.
        w.advanceFrames(6);
        w.release();
        w.advanceFrames(6);
        w.advanceSeconds(0.3);
    }

    HeadlessWorld w;
    ButtonHandler* handler = nullptr;
};

}  // namespace

TEST_F(TouchButtonTest, SlideOffAndBackOnThenReleaseCompletesThePressOnce) {
    build({buttonObject("play", 0, withSettings({{"TouchDown", "Down"}, {"TouchUp", "Up"}}))});
    int downs = 0, ups = 0, presses = 0, autoFires = 0;
    button()->ButtonDownEvent.add([&](TouchButton*) { ++downs; });
    button()->ButtonUpEvent.add([&](TouchButton*) { ++ups; });
    button()->ButtonPressedEvent.add([&](TouchButton*) { ++presses; });
    button()->ButtonAutoFireEvent.add([&](TouchButton*) { ++autoFires; });

    // Each phase: 3 frames of scaling, then 3 frames held where the finger is.
    w.pressAt(at());
    w.advanceFrames(6);
    EXPECT_EQ(shownSprite(), "btn_wide");
    EXPECT_EQ(autoFires, 3) << "once a frame while held on the button";
    w.moveTo(at() + nk::Vec3{3, 0, 0});
    w.advanceFrames(6);
    EXPECT_EQ(shownSprite(), "btn_play");
    EXPECT_EQ(autoFires, 3) << "none while the finger is off it";
    w.moveTo(at());
    w.advanceFrames(6);
    EXPECT_EQ(shownSprite(), "btn_wide");
    EXPECT_EQ(autoFires, 6);
    w.release();
    w.advanceFrames(6);
    EXPECT_EQ(shownSprite(), "btn_more") << "the pressed sprite stays a moment";

    // One Down and one Up for the whole press, although the finger left and came back: the handler
    // calls follow the press, while the sounds and events below follow the finger.
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Down", "Up"}));
    EXPECT_EQ(played("btn2"), 2) << "down sound on the press and on sliding back";
    EXPECT_EQ(played("random1"), 1) << "up sound on sliding off";
    EXPECT_EQ(played("coins"), 1) << "pressed sound on the release";
    EXPECT_EQ(downs, 2);
    // The release fires the up event but plays the pressed sound in place of the up sound, which
    // is why "random1" stays at 1 while this count reaches 2.
    EXPECT_EQ(ups, 2) << "sliding off and completing";
    EXPECT_EQ(presses, 1);

    w.advanceSeconds(0.3);
    EXPECT_EQ(shownSprite(), "btn_play") << "the up sprite returns after the pressed wait";
}

TEST_F(TouchButtonTest, SlideOffAndReleaseCallsNothing) {
    build({buttonObject("play", 0, withSettings({{"TouchDown", "Down"}, {"TouchUp", "Up"}}))});
    int presses = 0;
    button()->ButtonPressedEvent.add([&](TouchButton*) { ++presses; });
    w.pressAt(at());
    w.advanceFrames(6);
    w.moveTo(at() + nk::Vec3{0, 2, 0});
    w.advanceFrames(6);
    w.release();
    // One second is far longer than the scaling and the pressed wait together, so a late call or
    // event would have shown by now.
    w.advanceSeconds(1);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Down"}));
    EXPECT_EQ(played("coins"), 0);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(shownSprite(), "btn_play");
    EXPECT_EQ(w->find("play")->localScale(), (nk::Vec3{1, 1, 1}));

    tap();  // and the button is ready for the next press
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Down", "Down", "Up"}));
}

TEST_F(TouchButtonTest, TwoFingersOnTwoButtonsInOneFrameEachPressOneButton) {
    build({buttonObject("a", -2,
                        {{"targetScale", 1}, {"ObjectNumber", 1}, {"TouchDown", "Pressed"}, {"TouchUp", "Released"}}),
           buttonObject("b", 2,
                        {{"targetScale", 1}, {"ObjectNumber", 2}, {"TouchDown", "Pressed"}, {"TouchUp", "Released"}})});
    // With targetScale 1 the down call falls in the frame of the touch, so a single step shows who
    // got it. Finger 2 lands on a button that finger 0 takes in that very frame, and must not add
    // a call.
    auto& finger = w.pointer();
    finger.touchBegin(0, w.toScreen(at("a")));
    finger.touchBegin(1, w.toScreen(at("b")));
    finger.touchBegin(2, w.toScreen(at("a")));  // a second finger on "a" in the same frame
    w.step();
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Pressed 1", "Pressed 2"}));

    finger.touchBegin(3, w.toScreen(at("a")));  // "a" is busy with finger 0
    w.advanceFrames(2);
    // Fingers 2 and 3 lift while 0 and 1 are still down, so a release caused by either would show
    // up as a third call.
    finger.touchEnd(2);
    finger.touchEnd(3);
    w.advanceFrames(2);
    EXPECT_EQ(handler->calls.size(), 2u) << "only the finger that started the press ends it";

    finger.touchEnd(0);
    w.advanceFrames(2);
    finger.touchEnd(1);
    w.advanceFrames(2);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Pressed 1", "Pressed 2", "Released 1", "Released 2"}));
}

TEST_F(TouchButtonTest, AColliderNearerByMoreThanAHundredthCoversTheButton) {
    struct Case {
        float blockerZ;  // the button's box is 0.2 deep around z 0, so its front is at -0.1
        bool trigger;
        bool pressed;
    };
    // Both boxes are 0.2 deep, so each front is 0.1 nearer than its centre. A blocker at -0.02 has
    // its front at -0.12, which is 0.02 ahead of the button, and covers it. At -0.005 the lead is
    // 0.005, under the hundredth, and the button still gets the press. A trigger does not cover
    // it, even at -0.5.
    for (const Case c : {Case{-0.5f, false, false}, Case{-0.02f, false, false}, Case{-0.005f, false, true},
                         Case{0.5f, false, true}, Case{-0.5f, true, true}}) {
        w = HeadlessWorld{};
        json blocker = {{"name", "blocker"},
                        {"position", {0, 0, c.blockerZ}},
                        {"components", {{{"type", "BoxCollider"}, {"size", {1, 1, 0.2}}, {"isTrigger", c.trigger}}}}};
        build({buttonObject("play", 0, {{"targetScale", 1}, {"TouchDown", "Down"}})}, {blocker});
        w.pressAt(at());
        w.step();
        EXPECT_EQ(handler->calls.size(), c.pressed ? 1u : 0u)
            << "blocker at z " << c.blockerZ << (c.trigger ? " (trigger)" : "");
    }
}

TEST_F(TouchButtonTest, TheScaleAnimationDelaysTheDownByItsFramesUnlessTargetScaleIsOne) {
    struct Case {
        float targetScale;
        int framesToDown;  // after the frame of the press
        float heldScale;
    };
    // The 3 frames are the same for 1.1 and for 2: the length of the animation does not depend on
    // how far it scales.
    for (const Case c : {Case{1, 0, 1}, Case{1.1f, 3, 1.1f}, Case{2, 3, 2}}) {
        w = HeadlessWorld{};
        build({buttonObject("play", 0, withSettings({{"targetScale", c.targetScale}, {"TouchDown", "Down"}}))});
        // Set after build() has run a frame at scale 1, so the default scale has to be the one in
        // force at the press. With targetScale 1.1, the scale 2, 2, 1 becomes 2.2, 2.2, 1.1 while
        // held.
        w->find("play")->setLocalScale({2, 2, 1});
        w.pressAt(at());
        w.step();
        for (int i = 0; i < c.framesToDown; ++i) {
            EXPECT_TRUE(handler->calls.empty()) << "targetScale " << c.targetScale << ", frame " << i;
            w.step();
        }
        EXPECT_EQ(handler->calls.size(), 1u) << "targetScale " << c.targetScale;
        ASSERT_EQ(played("btn2"), 1);
        // The time stamp of the last sound equals the time of the current frame, so it started in
        // the same frame as the call and not at the touch 3 frames earlier.
        EXPECT_EQ(w->audio().history().back().time, w->time().time) << "the down sound plays with TouchDown";
        EXPECT_FLOAT_EQ(w->find("play")->localScale().x, 2 * c.heldScale);
        EXPECT_FLOAT_EQ(w->find("play")->localScale().z, c.heldScale) << "the default scale is kept per axis";
        w.release();
        w.advanceFrames(4);
        EXPECT_FLOAT_EQ(w->find("play")->localScale().x, 2) << "back to the default scale";
    }
}

TEST_F(TouchButtonTest, AnimationAndPressedWaitRunInRealTimeWhenTheGameIsStopped) {
    build({buttonObject("play", 0, withSettings({{"TouchDown", "Down"}}))});
    w->time().timeScale = 0;
    w.pressAt(at());
    // The frame of the press and 3 of scaling. Counted in game time they would never end, because
    // a timeScale of 0 adds nothing to that clock.
    w.advanceFrames(4);
    EXPECT_EQ(handler->calls.size(), 1u);
    w.release();
    w.advanceFrames(4);
    EXPECT_EQ(shownSprite(), "btn_more");
    w.advanceFrames(18);  // 0.3 s of real time
    EXPECT_EQ(shownSprite(), "btn_play");
}

TEST_F(TouchButtonTest, ObjectNumberIsTheArgumentWhenNotZeroAndIsReadAtEachCall) {
    struct Case {
        int objectNumber;
        std::string touchUp;
        std::vector<std::string> calls;  // after two taps
        bool loggedMissingNumber;
    };
    const std::vector<Case> cases{
        {0, "Up", {"Up", "Up"}, false},
        {0, "Released", {}, true},  // a handler that needs a number gets none: logged, not called
        {3, "Up", {"Up", "Up"}, false},
        {3, "Released", {"Released 3", "Released 3"}, false},
        {1, "Toggle", {"Toggle 1", "Toggle 2"}, false},  // the number set by the handler is used next
    };
    for (const Case& c : cases) {
        // A new world also brings a new log, so a message from the case before cannot count for
        // this one.
        w = HeadlessWorld{};
        build({buttonObject("play", 0, {{"ObjectNumber", c.objectNumber}, {"TouchUp", c.touchUp}})});
        tap();
        tap();
        EXPECT_EQ(handler->calls, c.calls) << c.objectNumber << " " << c.touchUp;
        bool logged = false;
        for (auto& line : w.logLines()) logged |= line.find("needs a whole number") != std::string::npos;
        EXPECT_EQ(logged, c.loggedMissingNumber) << c.objectNumber << " " << c.touchUp;
    }
}

TEST_F(TouchButtonTest, AHandlerThatHidesTheButtonSkipsThePressedWait) {
    build({buttonObject("play", 0, withSettings({{"TouchUp", "Hide"}}))});
    int presses = 0;
    button()->ButtonPressedEvent.add([&](TouchButton*) { ++presses; });
    w.pressAt(at());
    w.advanceFrames(6);
    w.release();
    w.advanceFrames(4);  // the scale down, then the handler
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Hide"}));
    EXPECT_EQ(presses, 1) << "the events still follow the handler";
    EXPECT_EQ(shownSprite(), "btn_play") << "no pressed wait: the up sprite is back at once";
    w.advanceSeconds(1);

    // No frame runs between showing the button and the press in tap(), so nothing of the
    // interrupted release may be left to block it.
    w->find("play")->setActive(true);
    tap();
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Hide", "Hide"})) << "shown again, it takes a press at once";
}

TEST_F(TouchButtonTest, ADisabledButtonStartsNoPress) {
    build({buttonObject("play", 0, {{"targetScale", 1}, {"TouchDown", "Down"}})});
    // Only the component is switched off while its object stays active. The second half shows that
    // the same tap works once it is enabled, so the silence is not due to the setup.
    button()->setEnabled(false);
    tap();
    EXPECT_TRUE(handler->calls.empty());
    button()->setEnabled(true);
    tap();
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Down"}));
}

// A 40:9 window is wider than any the game is made for: it shows x -15.6..15.6 around the camera,
// so a control parked at x 14 is in sight there, yet must stay out of reach.
TEST_F(TouchButtonTest, AButtonParkedOffStageTakesNoTapInAWindowWiderThanTheWidest) {
    // 1600 / 360 is about 4.44, and with a view reaching 3.5 above and below the camera that gives
    // the 15.6 to each side.
    constexpr nk::Vec2 kWindow{1600, 360};
    w->setScreenSize(kWindow);
    build({buttonObject("play", 0, {{"targetScale", 1}, {"TouchUp", "Up"}})});
    nk::Object* camera = &w->mainCamera()->object();
    struct Case {
        float buttonX, cameraX;
        bool pressed;
    };
    // What counts is the distance from the camera and not the button's own x: with the camera at 3
    // the same parked place is 3 units closer and takes the tap. The negative case shows that the
    // limit holds on the left side too.
    for (const Case c : {Case{nk::Stage::kOffStageX, 0, false}, Case{-nk::Stage::kOffStageX, 0, false},
                         Case{12, 0, true}, Case{nk::Stage::kOffStageX, 3, true}}) {
        SCOPED_TRACE(testing::Message() << "button at x " << c.buttonX << ", camera at x " << c.cameraX);
        camera->setPosition({c.cameraX, 0, -10});
        w->find("play")->setPosition({c.buttonX, 0, 0});
        const nk::Vec2 onScreen = w.toScreen(at());
        // Without these two checks a tap could miss simply because it fell outside the window, and
        // the refusal would prove nothing about the stage limit.
        ASSERT_GT(onScreen.x, 0);
        ASSERT_LT(onScreen.x, kWindow.x);
        // The cases share one world, so the calls are cleared here, and the wait at the end of
        // tap() readies the button for the next case.
        handler->calls.clear();
        tap();
        EXPECT_EQ(handler->calls.size(), c.pressed ? 1u : 0u);
    }
}

TEST_F(TouchButtonTest, ABareButtonGetsAFlatColliderAndASilentSource) {
    build({buttonObject("play", 0, kSpritesAndSounds), buttonObject("mute", 3, json::object())});
    // The scene data gives neither button a collider or a source, so what is found here was added
    // by the TouchButton. The settings with sounds lead to a source, the empty ones do not.
    auto* collider = w->find("play")->getComponent<nk::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->size, (nk::Vec3{1, 1, 0.2f}));
    auto* source = w->find("play")->getComponent<nk::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(w->find("mute")->getComponent<nk::AudioSource>(), nullptr) << "no sounds, no source";
    // build() has already run a frame, so a source that played by itself would be in the history.
    EXPECT_TRUE(w->audio().history().empty());
}
