// The scrolling list, played with a finger: a tap on a card chooses it, a drag scrolls without
// choosing, a flick carries on and settles inside the ends. Four cards 1 apart in a viewport 3 high:
// the list can travel 0.9 before the last card is wholly in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/ScrollList.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

using nlohmann::json;
using noodle::ScrollList;
using testing_support::HeadlessWorld;

namespace {

struct Chooser : nk::Component {
    std::vector<int> chosen;
    void Chose(int n) { chosen.push_back(n); }
    static void describe(nk::Describe<Chooser>& d) { d.method("Chose", &Chooser::Chose); }
};

class ScrollListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool once = (nk::ComponentRegistry::instance().add<Chooser>("TestChooser"), true);
        (void)once;
    }

    void SetUp() override {
        json objects = json::array({
            {{"name", "handler"}, {"components", {{{"type", "TestChooser"}}}}},
            {{"name", "list"},
             {"components",
              {{{"type", "ScrollList"}, {"content", "cards"}, {"targetObject", "handler"}, {"method", "Chose"}},
               {{"type", "SpriteMask"}, {"size", {2, 3}}},
               {{"type", "BoxCollider"}, {"size", {2, 3, 0.2}}}}}},
            {{"name", "cards"}, {"parent", "list"}},
        });
        for (int n = 1; n <= 4; ++n)
            objects.push_back({{"name", "card" + std::to_string(n)},
                               {"parent", "cards"},
                               {"position", {0, 2 - n}},
                               {"components", {{{"type", "ListCard"}, {"ObjectNumber", n}, {"size", {1.6, 0.9}}}}}});
        w->scenes().build({{"objects", objects}}, "list.json");
        w.step();
        list = w->find("list")->getComponent<ScrollList>();
        chooser = w->find("handler")->getComponent<Chooser>();
    }

    float contentY() { return w->find("cards")->localPosition().y; }
    void tapAt(nk::Vec3 at) {
        w.pressAt(at);
        w.advanceFrames(6);
        w.release();
        w.advanceFrames(2);
    }
    // The finger goes down, moves `dy` in `frames` equal steps and lets go.
    void swipe(float fromY, float dy, int frames) {
        w.pressAt({0, fromY, 0});
        w.step();
        for (int f = 1; f <= frames; ++f) {
            w.moveTo({0, fromY + dy * float(f) / float(frames), 0});
            w.step();
        }
        w.release();
        w.step();
    }

    HeadlessWorld w;
    ScrollList* list = nullptr;
    Chooser* chooser = nullptr;
};

}  // namespace

TEST_F(ScrollListTest, ATapOnACardPassesItsNumberAndPlaysNothing) {
    EXPECT_FLOAT_EQ(list->topEnd(), 0);
    EXPECT_FLOAT_EQ(list->bottomEnd(), 0.9f);
    struct Tap {
        float y;
        std::vector<int> chosen;
    };
    for (const Tap& t : {Tap{1, {1}}, Tap{0.1f, {2}}, Tap{0.5f, {}} /* between two cards */,
                         Tap{-1.4f, {3}} /* the edge the viewport shows */}) {
        SCOPED_TRACE(t.y);
        chooser->chosen.clear();
        tapAt({0.3f, t.y, 0});
        EXPECT_EQ(chooser->chosen, t.chosen);
    }
    EXPECT_TRUE(w->audio().history().empty());
}

TEST_F(ScrollListTest, ADragScrollsWithTheFingerAndNeverChooses) {
    swipe(0, 0.6f, 30);
    EXPECT_NEAR(contentY(), 0.6f, 0.05f) << "the cards keep to the finger";
    EXPECT_TRUE(chooser->chosen.empty());
    w.advanceSeconds(2);
    EXPECT_TRUE(list->settled());

    // Pulled down past the top end, it comes back to the end.
    swipe(0, -1.2f, 30);
    w.advanceSeconds(1);
    EXPECT_FLOAT_EQ(contentY(), 0);
    EXPECT_TRUE(chooser->chosen.empty());
}

TEST_F(ScrollListTest, AFlickCarriesOnSettlesAtTheEndAndTheLastCardCanThenBeChosen) {
    swipe(0, 0.5f, 3);
    const float atRelease = contentY();
    w.advanceFrames(3);
    EXPECT_GT(contentY(), atRelease) << "the flick carries on after the finger lifts";
    w.advanceSeconds(3);
    EXPECT_TRUE(list->settled());
    EXPECT_FLOAT_EQ(contentY(), list->bottomEnd());
    EXPECT_TRUE(chooser->chosen.empty());

    // Card 4 has come into view; card 1 has left it and takes no tap.
    tapAt(w->find("card4")->position());
    tapAt(w->find("card1")->position());
    EXPECT_EQ(chooser->chosen, std::vector<int>{4});
}
