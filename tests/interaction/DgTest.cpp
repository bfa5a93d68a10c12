/*
 * Drags a single item about with a scripted finger and checks where it goes, how it is drawn,
 * which sounds it plays and which hint sprites show. The fixture offers small kitchens as scenes,
 * one for each cooking step with that step's real hint data and one plain. A test first calls
 * enter, which builds a fresh world and a bare item, then makeDraggable, which adds the dg handle
 * and lets it start; only then do press, move and release mean anything to the item. Every enter
 * replaces the world, so pointers from an earlier one must not be used again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/SceneFolder.h"
#include "interaction/dg.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "support/HeadlessWorld.h"

using nlohmann::json;
using noodle::dg;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

// These names must match the sprite objects that kitchen creates, since hints looks each one up
// without a null check.
const std::vector<std::string> kHints{"handind", "bowlind", "ind1", "ind2"};
using HintStates = std::map<std::string, bool>;  // hint object -> sprite shown

// What holding an item does in the named step, as the step's own scene file says.
json whileHeldOf(const std::string& step) {
    // Read from the game's own assets, so a change of the hints in a step's scene file reaches
    // these tests. A file that cannot be opened makes the parse throw.
    std::ifstream in(std::string(NOODLE_ASSETS_DIR) + "/scenes/" + step + ".json");
    const json scene = json::parse(in);
    for (const json& object : scene["objects"])
        if (object.value("name", "") == "hints while held") return object;
    return nullptr;
}

// A kitchen with a camera, the fourteen pick-up sounds, the hint sprites and, for a step, its
// hints while held.
json kitchen(const std::string& step = "") {
    // The kitchen stands off the origin so that local and world positions differ: an item at local
    // (-3, -1.5) is at (-2, -1) in the world.
    json objects = json::array({{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}},
                                {{"name", "kitchen"}, {"position", {1, 0.5}}}});
    // Each source has the same name as its clip; pickUpSounds relies on that to recognise them.
    for (int n = 1; n <= 14; ++n)
        objects.push_back({{"name", "random" + std::to_string(n)},
                           {"components", {{{"type", "AudioSource"}, {"clip", "random" + std::to_string(n)}}}}});
    for (auto& hint : kHints)
        objects.push_back({{"name", hint}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "hand"}}}}});
    if (!step.empty()) objects.push_back(whileHeldOf(step));
    return {{"objects", objects}};
}

class DgTest : public ::testing::Test {
protected:
    // The steps whose items switch hints, each in the same kitchen with its own data.
    SceneFolder folder{{{"MixingScene", kitchen("MixingScene")},
                        {"MakingScene", kitchen("MakingScene")},
                        {"FryScene", kitchen("FryScene")},
                        {"CookingScene", kitchen("CookingScene")},
                        {"Kitchen", kitchen()}}};
    // Null until enter has run, so the other helpers need an enter first.
    std::unique_ptr<HeadlessWorld> w;

    // A new world in the named scene with one item (not draggable yet) under "kitchen".
    nk::Object* enter(const std::string& scene, const std::string& name = "milk", const std::string& tag = "Untagged",
                      nk::Vec3 localPosition = {-3, -1.5f, 0}) {
        HeadlessOptions options;
        options.assetsDir = folder.path();
        // The scene brings its own Main Camera, so the harness must not add another.
        options.camera = false;
        w = std::make_unique<HeadlessWorld>(options);
        (*w)->loadSceneNow(scene);
        nk::Object* item = (*w)->createObject(name, (*w)->find("kitchen"));
        item->setTag(tag);
        item->setLocalPosition(localPosition);
        auto* renderer = item->addComponent<nk::SpriteRenderer>();
        renderer->sprite = nk::Sprite{(*w)->sprites().idOf("milk")};
        renderer->sortingOrder = 5;
        // Reaches 0.75 to each side and 1.2 up and down, enough for the grabs off the centre that
        // the tests make, up to (0.4, 0.6).
        item->addComponent<nk::BoxCollider>()->size = {1.5f, 2.4f, 1};
        return item;
    }
    // Position and sorting order must be set before this call, because the step here is where the
    // handle takes them as the state to return to.
    dg* makeDraggable(nk::Object* item) {
        dg* handle = item->addComponent<dg>();
        w->step();  // its start: home and sorting order
        return handle;
    }
    int sortingOrder(nk::Object* item) { return item->getComponent<nk::SpriteRenderer>()->sortingOrder; }
    // Counts since the world was made. A sound counts if its clip begins with "random" and it came
    // from the object of the same name.
    int pickUpSounds() {
        int n = 0;
        for (auto& p : (*w)->audio().history()) n += p.clip.rfind("random", 0) == 0 && p.object == p.clip;
        return n;
    }
    HintStates hints() {
        HintStates states;
        for (auto& hint : kHints) states[hint] = (*w)->find(hint)->getComponent<nk::SpriteRenderer>()->enabled();
        return states;
    }
    // Hints that are not named keep their state.
    void setHints(const HintStates& states) {
        for (auto& [hint, shown] : states) (*w)->find(hint)->getComponent<nk::SpriteRenderer>()->setEnabled(shown);
    }
};

}  // namespace

TEST_F(DgTest, ReleasedAwayFromATargetTheItemHopsHomeIn08SecondsAndIsDrawnAsBefore) {
    nk::Object* item = enter("Kitchen");
    makeDraggable(item);
    const nk::Vec3 home = item->position();  // (-2, -1) under the kitchen at (1, 0.5)
    w->pressAt(home);
    w->step();
    EXPECT_EQ(sortingOrder(item), 50) << "drawn above everything while held";
    // The finger holds the item by its centre, so the item ends at (2, 1) with the finger.
    for (int i = 1; i <= 10; ++i) {
        w->moveTo(nk::lerp(home, {2, 1, 0}, i / 10.0f));
        w->step();
    }
    w->release();
    w->step();
    EXPECT_EQ(sortingOrder(item), 5);
    EXPECT_NEAR(item->position().x, 2, 1e-4);

    // The hop takes 48 frames, checked at 24, 47 and 48. The middle of the line from (2, 1) to
    // (-2, -1) is (0, 0), and the hop's height of 2 lifts the item to (0, 2).
    w->advanceFrames(24);  // half way: one hop of height 2 over the straight line home
    EXPECT_NEAR(item->position().x, 0, 0.01);
    EXPECT_NEAR(item->position().y, 0 + 2, 0.01);
    w->advanceFrames(23);
    EXPECT_GT(distance(item->position(), home), 0.01f) << "not home before 0.8 s";
    w->step();
    EXPECT_NEAR(item->position().x, home.x, 1e-4);
    EXPECT_NEAR(item->position().y, home.y, 1e-4);
    EXPECT_EQ(item->localPosition().z, 0);
}

TEST_F(DgTest, AnItemCaughtWhileHoppingHomeStaysUnderTheFinger) {
    nk::Object* item = enter("Kitchen");
    makeDraggable(item);
    const nk::Vec3 home = item->position();
    w->drag(home, {2, 1, 0});
    // Ten of the hop's 48 frames, so the item is caught in the air.
    w->advanceFrames(10);  // on its way home
    const nk::Vec3 caught = item->position();
    w->pressAt(caught);
    w->step();
    for (int i = 1; i <= 10; ++i) {
        w->moveTo(caught + nk::Vec3{0, -0.1f * float(i), 0});
        w->step();
    }
    // The finger only moves down, so any change in x would mean that the old hop is still pulling
    // the item home.
    EXPECT_NEAR(item->position().x, caught.x, 1e-3);
    EXPECT_NEAR(item->position().y, caught.y - 1, 1e-3);
    w->release();
    // Longer than the 0.8 s hop. Home is still the first place, not the spot where the item was
    // caught.
    w->advanceSeconds(0.9);
    EXPECT_NEAR(distance(item->position(), home), 0, 1e-3) << "and the next release hops home again";
}

TEST_F(DgTest, TheFingerKeepsItsSpotOnTheItemAndEveryStepIsAnnounced) {
    nk::Object* item = enter("Kitchen", "milk", "Untagged", {-3, -1.5f, 0.5f});
    dg* handle = makeDraggable(item);
    int downs = 0, moves = 0, ups = 0;
    handle->ActionDownEvent.add([&] { ++downs; });
    handle->ActionMoveEvent.add([&] { ++moves; });
    handle->ActionUpEvent.add([&] { ++ups; });

    const nk::Vec3 grab{0.3f, -0.2f, 0};  // off the item's centre
    w->pressAt(item->position() + grab);
    w->step();
    EXPECT_EQ(downs, 1);
    // The movement check keeps its reference Pos while the item stands still, lets it go on the
    // first step that moves, and takes the next position as the new reference.
    const struct {
        nk::Vec3 finger;
        nk::Vec3 pos;  // Pos after this drag step
    } steps[] = {{{0, 0, 0}, {-0.3f, 0.2f, 0}},
                 {{0, 0, 0}, {-0.3f, 0.2f, 0}},
                 {{1.5f, 1, 0}, {-0.3f, 0.2f, 0}},
                 {{3, -2, 0}, {2.7f, -1.8f, 0}}};
    // With the finger at (1.5, 1) the item goes to (1.2, 0.8) while Pos stays at (-0.3, 0.2); only
    // the next step brings Pos to the item's new place, (2.7, -1.8).
    for (const auto& s : steps) {
        w->moveTo(s.finger);
        w->step();
        EXPECT_NEAR(item->position().x, s.finger.x - grab.x, 1e-4);
        EXPECT_NEAR(item->position().y, s.finger.y - grab.y, 1e-4);
        EXPECT_EQ(item->position().z, 0) << "a held item is at depth 0";
        EXPECT_NEAR(distance(handle->Pos, s.pos), 0, 1e-4) << "finger at " << s.finger.x << ", " << s.finger.y;
    }
    // One for each of the four steps, also the one where the finger stood still; the press itself
    // announces no move.
    EXPECT_EQ(moves, 4);
    w->release();
    w->step();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(moves, 4);
    w->advanceSeconds(1);
    EXPECT_EQ(item->localPosition(), (nk::Vec3{-3, -1.5f, 0})) << "home, at depth 0 rather than its old 0.5";
}

TEST_F(DgTest, EveryPickUpPlaysTwoRandomSoundsInTheMixingStepAndOneElsewhere) {
    // Each scene gets a new world, so the sound history starts empty and the totals are 10, 5 and
    // 5.
    for (auto [scene, perPickUp] : {std::pair{"MixingScene", 2}, {"FryScene", 1}, {"Kitchen", 1}}) {
        nk::Object* item = enter(scene, "spoon");  // not an item of the hint table: the sounds are for all
        makeDraggable(item);
        for (int pickUp = 0; pickUp < 5; ++pickUp) {
            w->pressAt(item->position());
            w->step();
            w->release();
            // Longer than the hop home, so the next press finds the item at rest.
            w->advanceSeconds(1);
        }
        EXPECT_EQ(pickUpSounds(), 5 * perPickUp) << scene;
    }
}

TEST_F(DgTest, AHandleDestroyedMidDragLeavesTheItemWhereItIs) {
    nk::Object* item = enter("MixingScene", "milk");
    dg* handle = makeDraggable(item);
    w->pressAt(item->position());
    w->step();
    w->moveTo({1, 1, 0});
    w->step();
    // Taken while the finger is still down; the finger then goes far away, so an item that still
    // followed it would show.
    const nk::Vec3 dropped = item->position();
    const HintStates held = hints();

    (*w)->destroy(handle);  // what a target's trigger does
    w->step();
    w->moveTo({4, -2, 0});
    w->advanceFrames(5);
    EXPECT_EQ(item->position(), dropped) << "it stops following the finger at once";
    w->release();
    w->advanceSeconds(1);
    EXPECT_EQ(item->position(), dropped) << "no hop home";
    // Still the order of a held item: putting back the old one is the handle's work on release,
    // and the handle is gone.
    EXPECT_EQ(sortingOrder(item), 50);
    EXPECT_EQ(hints(), held) << "the hints stay as the pick-up left them";
}

TEST_F(DgTest, TheItemsTweensPauseWhileItIsHeld) {
    nk::Object* item = enter("Kitchen");
    makeDraggable(item);
    // Climbs for a whole second before it turns back. Only about 15 frames of it run in this test,
    // so the angle is still rising at the last check.
    nk::Tween::RotateTo(item, {.z = 30, .time = 1, .ease = nk::Ease::linear, .loop = nk::LoopType::pingPong});
    w->advanceFrames(10);
    w->pressAt(item->position());
    w->step();
    const float held = item->localEulerAngles().z;
    w->advanceFrames(20);
    EXPECT_EQ(item->localEulerAngles().z, held);
    w->release();
    w->advanceFrames(5);
    EXPECT_GT(item->localEulerAngles().z, held) << "the wobble goes on after the release";
}

TEST_F(DgTest, TheStepsHintsSwitchOnPickUpAndBackOnRelease) {
    const HintStates usual{{"handind", true}, {"bowlind", false}, {"ind1", true}, {"ind2", false}};
    // Starts from the usual states and changes only the hints named.
    auto with = [&](HintStates changes) {
        HintStates s = usual;
        for (auto& [k, v] : changes) s[k] = v;
        return s;
    };
    struct Case {
        std::string scene, name, tag;
        HintStates before, held, released;
    };
    // A release sets the states the step asks for and does not restore the earlier ones: dough2
    // starts with ind1 shown and ends with it hidden, and the pot tagged spoon starts with ind1
    // hidden and ends with it shown.
    const std::vector<Case> cases{
        {"MixingScene", "milk", "milk", usual, with({{"handind", false}, {"bowlind", true}}), usual},
        {"MixingScene", "egg1", "egg", usual, with({{"handind", false}, {"bowlind", true}}), usual},
        {"MixingScene", "spoon", "spoon", usual, usual, usual},
        {"MakingScene", "dough2", "Untagged", usual, with({{"ind1", true}}), with({{"ind1", false}})},
        {"FryScene", "pot", "salt", usual, with({{"ind1", false}, {"ind2", true}}), usual},
        // Whatever they were before, a release in the boiling and sauce steps shows ind1 and hides ind2.
        {"FryScene", "pot", "spoon", with({{"ind1", false}, {"ind2", true}}), with({{"ind1", false}, {"ind2", true}}),
         usual},
        {"CookingScene", "plate", "platmeat", with({{"ind1", false}}), with({{"ind1", false}, {"ind2", true}}), usual},
        {"FryScene", "salt", "Untagged", usual, usual, usual},  // the boiling step goes by tag, not name
        {"Kitchen", "milk", "milk", usual, usual, usual},
    };
    for (const Case& c : cases) {
        nk::Object* item = enter(c.scene, c.name, c.tag);
        makeDraggable(item);
        // Set after the handle has started, so nothing in its start can alter the state the case
        // begins from.
        setHints(c.before);
        w->pressAt(item->position());
        w->step();
        EXPECT_EQ(hints(), c.held) << c.scene << " " << c.name << "/" << c.tag << " held";
        w->release();
        // A single step: the hints switch at the release and do not wait for the item to reach
        // home.
        w->step();
        EXPECT_EQ(hints(), c.released) << c.scene << " " << c.name << "/" << c.tag << " released";
    }
}

// The finger was already down on the item when its turn came: the first drag is its pick-up.
TEST_F(DgTest, AnItemReadiedUnderAHeldFingerIsPickedUpLikeAnyPress) {
    nk::Object* item = enter("MixingScene");
    // The opposite of what holding milk shows in this step, so the switch can be seen at the end.
    setHints({{"handind", true}, {"bowlind", false}});
    const nk::Vec3 grip = item->position() + nk::Vec3{0.4f, 0.6f, 0};  // off the item's centre
    // Pressed while the item has no handle yet, so no handle is there to take the press itself.
    w->pressAt(grip);
    w->advanceFrames(3);
    item->addComponent<dg>();  // the step readies it now
    w->step();
    for (int i = 1; i <= 5; ++i) {
        w->moveTo(grip + nk::Vec3{0.1f * float(i), 0, 0});
        w->step();
    }
    // The finger ends 0.5 to the right of the grip, and the item's centre must still be 0.4 left
    // of it and 0.6 below.
    EXPECT_NEAR(item->position().x - (grip.x + 0.5f), -0.4f, 1e-3) << "the finger keeps its spot on the item";
    EXPECT_NEAR(item->position().y - grip.y, -0.6f, 1e-3);
    // Two sounds are one pick-up in the mixing step, so the five moves together counted as a
    // single pick-up.
    EXPECT_EQ(pickUpSounds(), 2);
    EXPECT_EQ(sortingOrder(item), 50);
    EXPECT_FALSE(hints()["handind"]);
    EXPECT_TRUE(hints()["bowlind"]);
}
