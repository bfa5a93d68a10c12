/*
 * Runs a headless world step by step and checks what its objects, components, cameras and scene
 * calls do. The lifecycle tests have a component push one line per call into a vector that the
 * test owns, then compare the whole vector, so both the order and the absence of calls count. The
 * component holds that vector by raw pointer, which is why it is declared ahead of the world.
 * destroy() only marks an object and the following step() removes it, so the destruction tests
 * look at refs, lookups and the log after a step.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/render/SpriteMask.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;

namespace {

// Writes every lifecycle call into a shared journal.
struct Journal : nk::Component {
    std::string label;
    std::vector<std::string>* out = nullptr;
    void note(const char* what) {
        // addComponent can run Awake and OnEnable before the caller has set `out`, so an event
        // that comes while it is null is dropped.
        if (out) out->push_back(label + ":" + what);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

// Label and log are set only once addComponent has returned. On an active object Awake and
// OnEnable have run by then and leave no line; on an inactive one they wait for activation and are
// recorded.
Journal* addJournal(nk::Object* o, std::string label, std::vector<std::string>& out) {
    auto* j = o->addComponent<Journal>();
    j->label = std::move(label);
    j->out = &out;
    return j;
}

}  // namespace

TEST(World, LifecycleRunsInFrameOrderAndDestructionWaitsForTheEndOfTheFrame) {
    std::vector<std::string> log;  // outlives the world, which writes to it as it goes
    HeadlessWorld w;
    nk::Object* o = w->createObject("thing");
    Journal* j = o->addComponent<Journal>();
    j->label = "a";
    j->out = &log;  // Awake and OnEnable already ran inside addComponent, before out was set
    w.step();
    w.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:Update"}));

    log.clear();
    nk::Ref<Journal> ref(j);
    w->destroy(o);
    EXPECT_TRUE(ref) << "a ref stays valid until the end of the frame";
    EXPECT_EQ(w->find("thing"), nullptr) << "a marked object is not found any more";
    w.step();
    EXPECT_FALSE(ref);
    // There is no a:Update here: a marked object is not updated again in the step that removes it.
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST(World, ComponentsUpdateInCreationOrderAndNewOnesStartNextFrame) {
    std::vector<std::string> log;  // outlives the world, which writes to it as it goes
    HeadlessWorld w;
    addJournal(w->createObject("one"), "1", log);
    addJournal(w->createObject("two"), "2", log);
    w.step();
    log.clear();
    addJournal(w->createObject("three"), "3", log);
    w.step();
    // Starts that are due run ahead of the frame's updates, so 3:Start precedes even 1:Update, and
    // the new component gets its first Update in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"3:Start", "1:Update", "2:Update", "3:Update"}));
}

TEST(World, DestroyingTwiceOrParentThenChildIsHarmless) {
    HeadlessWorld w;
    nk::Object* parent = w->createObject("parent");
    nk::Object* child = w->createObject("child", parent);
    nk::Ref<nk::Object> childRef(child);
    w->destroy(parent);
    // This request and the next overlap the first, since a parent takes its children with it.
    w->destroy(child);
    w->destroy(parent);
    w.step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(w->find("parent"), nullptr);
}

// Destroys another object when it goes itself.
struct TakesAlong : nk::Component {
    nk::Object* along = nullptr;
    // Runs while the world is already removing things, so this request arrives in the middle of
    // the flush.
    void OnDestroy() override { world().destroy(along); }
};

TEST(World, DestroyedThingsGoInTheOrderTheyWereMadeAndWhatTheyDestroyGoesInTheSameFlush) {
    std::vector<std::string> log;  // outlives the world, which writes to it as it goes
    HeadlessWorld w;
    nk::Object* first = w->createObject("first");
    addJournal(first, "first", log);
    nk::Object* second = w->createObject("second");
    addJournal(second, "second", log);
    nk::Object* taken = w->createObject("taken");
    Journal* takenJournal = addJournal(taken, "taken", log);
    nk::Ref<Journal> takenRef(takenJournal);
    second->addComponent<TakesAlong>()->along = taken;
    w.step();
    log.clear();
    // Marked in reverse, so that the order of creation and the order of the destroy calls would
    // give different logs.
    w->destroy(second);
    w->destroy(first);
    w.step();
    // `taken` still updates in this step because nothing has marked it yet; that happens in
    // second's OnDestroy at the end of the frame, and the same flush then picks it up.
    EXPECT_EQ(log, (std::vector<std::string>{"taken:Update", "first:OnDisable", "first:OnDestroy", "second:OnDisable",
                                             "second:OnDestroy", "taken:OnDisable", "taken:OnDestroy"}));
    EXPECT_FALSE(takenRef);
    EXPECT_EQ(w->find("taken"), nullptr);
    EXPECT_EQ(w->objects().size(), 1u) << "only the camera is left";
}

TEST(World, InactiveObjectsSkipUpdateAndWakeWhenActivated) {
    std::vector<std::string> log;  // outlives the world, which writes to it as it goes
    HeadlessWorld w;
    nk::Object* parent = w->createObject("parent");
    nk::Object* child = w->createObject("child", parent);
    parent->setActive(false);
    // The object is inactive through its parent, so Awake does not run here and the log is in
    // place before it does.
    addJournal(child, "c", log);
    w.step();
    EXPECT_TRUE(log.empty());
    parent->setActive(true);
    w.step();
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update"}));
    log.clear();
    parent->setActive(false);
    // No step in between: OnDisable runs inside setActive itself.
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
}

TEST(World, ReparentingKeepsTheWorldPlace) {
    HeadlessWorld w;
    nk::Object* pan = w->createObject("pan");
    pan->setLocalPosition({2, 1, 0});
    pan->setLocalScale({2, 2, 1});
    pan->setLocalEulerAngles({0, 0, 90});
    nk::Object* pasta = w->createObject("pasta");
    pasta->setLocalPosition({3, 5, 0});
    // Keeping the world place gives pasta a new local one: (3,5) less pan's (2,1) is (1,4), turned
    // back by 90 degrees (4,-1), halved for the scale (2,-0.5). With pan at the origin that leads
    // back to (1,4), as checked below.
    pasta->setParent(pan);
    const nk::Vec3 p = pasta->position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 5, 1e-5);
    EXPECT_NEAR(pasta->lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(pasta->eulerAngles().z, 0, 1e-5);
    // Moving the parent carries the child.
    pan->setLocalPosition({0, 0, 0});
    EXPECT_NEAR(pasta->position().x, 1, 1e-5);
    EXPECT_NEAR(pasta->position().y, 4, 1e-5);
}

TEST(World, InstantiateCopiesComponentsAndChildren) {
    HeadlessWorld w;
    nk::Object* coin = w->createObject("coin");
    coin->setTag("coin");
    coin->addComponent<nk::Camera>();  // any registered, copyable type
    nk::Object* shine = w->createObject("shine", coin);
    shine->setLocalPosition({0.1f, 0.2f, 0});
    nk::Object* parent = w->createObject("coins");
    nk::Object* copy = w->instantiate(*coin, parent);
    EXPECT_NE(copy, coin);
    EXPECT_EQ(copy->tag(), "coin");
    EXPECT_EQ(copy->parent(), parent);
    ASSERT_NE(copy->getComponent<nk::Camera>(), nullptr);
    EXPECT_NE(copy->getComponent<nk::Camera>(), coin->getComponent<nk::Camera>());
    ASSERT_EQ(copy->children().size(), 1u);
    EXPECT_EQ(copy->child(0)->name(), "shine");
    EXPECT_FLOAT_EQ(copy->child(0)->localPosition().y, 0.2f);
}

// A balloon template whose fields point at itself, at its own parts and at the scene around it.
struct Balloonish : nk::Component {
    nk::Ref<nk::Object> self, spawner;
    std::vector<nk::Ref<nk::Object>> parts;
    nk::Ref<nk::SpriteMask> mask;
    static void describe(nk::Describe<Balloonish>& d) {
        d.field("self", &Balloonish::self);
        d.field("spawner", &Balloonish::spawner);
        d.field("parts", &Balloonish::parts);
        d.field("mask", &Balloonish::mask);
    }
};

TEST(World, ACopysReferencesIntoItsTemplatePointIntoTheCopyAndTheRestStay) {
    nk::ComponentRegistry::instance().add<Balloonish>("Balloonish");
    HeadlessWorld w;
    nk::Object* spawner = w->createObject("spawner");
    nk::Object* balloon = w->createObject("balloon");
    nk::Object* string = w->createObject("string", balloon);
    auto* mask = string->addComponent<nk::SpriteMask>();
    auto* probe = balloon->addComponent<Balloonish>();
    probe->self = balloon;
    probe->spawner = spawner;
    // One list holds the template itself, a part of it, an object outside it and an empty ref; in
    // the copy the first two must change and the last two must not.
    probe->parts = {balloon, string, spawner, nullptr};
    probe->mask = mask;

    nk::Object* copy = w->instantiate(*balloon);
    auto* copied = copy->getComponent<Balloonish>();
    nk::Object* copiedString = copy->child(0);
    EXPECT_EQ(copied->self.get(), copy);
    EXPECT_EQ(copied->spawner.get(), spawner);
    EXPECT_EQ(copied->parts, (std::vector<nk::Ref<nk::Object>>{copy, copiedString, spawner, nullptr}));
    EXPECT_EQ(copied->mask.get(), copiedString->getComponent<nk::SpriteMask>());
    EXPECT_EQ(probe->self.get(), balloon) << "the template keeps its own";
    EXPECT_EQ(probe->mask.get(), mask);
}

TEST(World, SceneNamesOutsideTheBuildAreLoggedAndIgnored) {
    HeadlessWorld w;
    w->loadScene("NoSuchScene");
    w.step();
    EXPECT_EQ(w->sceneName(), "");
    // back() on an empty container is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(w.logLines().empty());
    EXPECT_NE(w.logLines().back().find("NoSuchScene"), std::string::npos);
}

TEST(World, TheGamesInputSettingsOutliveEachFramesSnapshot) {
    HeadlessWorld w;
    w->input().multiTouchEnabled = false;
    w->input().cursorVisible = false;
    // A second step shows that the settings are carried from snapshot to snapshot, not just past
    // the first.
    w.step();
    w.step();
    EXPECT_FALSE(w->input().multiTouchEnabled);
    EXPECT_FALSE(w->input().cursorVisible);
}

TEST(World, TheMainCameraIsTheFirstEnabledOneAndIsFoundAgainWhenItGoes) {
    HeadlessWorld w;  // brings "Main Camera"
    nk::Camera* first = w->mainCamera();
    ASSERT_NE(first, nullptr);
    nk::Camera* second = w->createObject("second")->addComponent<nk::Camera>();
    EXPECT_EQ(w->mainCamera(), first);
    first->setEnabled(false);
    EXPECT_EQ(w->mainCamera(), second);
    w->destroy(&second->object());
    w.step();
    first->setEnabled(true);
    EXPECT_EQ(w->mainCamera(), first);
    // The camera itself stays enabled; an inactive object is enough to rule it out, and with the
    // second one destroyed none is left.
    first->object().setActive(false);
    EXPECT_EQ(w->mainCamera(), nullptr);
}
