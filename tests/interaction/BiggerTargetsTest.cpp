// Bigger targets: a tap beside a button takes it, up to half as big again, while the art stays as
// it was; between two grown neighbours a tap goes to the nearer, and a veil still covers what is
// under it.
#include <gtest/gtest.h>

#include <string>

#include "interaction/BiggerTargets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "shell/MenuPlayer.h"

using testing_support::MenuPlayer;

namespace {

struct Case {
    int percent;
    float beside;      // world units from the key's lower edge, below the gate's bottom row
    bool takesTheKey;  // the key gets the press
};

TEST(BiggerTargets, ATapBesideAKeyTakesItWithinTheGrownBoxAndTheArtStays) {
    // key6 is 0.9 high: x1.25 grows it 0.11 down, x1.5 0.22.
    const Case cases[] = {{100, 0.05f, false}, {125, 0.05f, true}, {125, 0.18f, false},
                          {150, 0.18f, true},  {150, 0.3f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + " " + std::to_string(c.beside));
        MenuPlayer m;
        noodle::chooseTargetScale(m.w.world(), c.percent);
        m.open();
        m.tap("grownups");
        const std::vector<int> asked = m.askedDigits();
        ASSERT_FALSE(asked.empty());
        const int wrong = asked[0] == 6 ? 7 : 6;  // a key that is not the first asked: its press logs
        nk::Object* key = m.find("gate_key" + std::to_string(wrong));
        const nk::Vec3 art = key->localScale();
        const nk::Box box = key->getComponent<nk::BoxCollider>()->worldBox();
        m.w.pressAt({(box.min.x + box.max.x) / 2, box.min.y - c.beside, 0});
        m.w.advanceFrames(6);
        m.w.release();
        m.w.advanceFrames(30);
        EXPECT_EQ(m.w.countLogged("ParentalGate: wrong digit, new number"), c.takesTheKey ? 1 : 0);
        EXPECT_EQ(key->localScale(), art) << "the art does not grow";
    }
}

// Two keys side by side, both grown: the point between them goes to the nearer; the menu's buttons
// under the gate's veil take nothing, however big.
TEST(BiggerTargets, NeighboursStayApartAndAVeilStillCovers) {
    MenuPlayer m;
    noodle::chooseTargetScale(m.w.world(), 150);
    m.open();
    m.tap("grownups");
    const nk::Box one = m.find("gate_key1")->getComponent<nk::BoxCollider>()->worldBox();
    const nk::Box two = m.find("gate_key2")->getComponent<nk::BoxCollider>()->worldBox();
    const float mid = (one.max.x + two.min.x) / 2, y = (one.min.y + one.max.y) / 2;
    const nk::Camera* camera = m.w->mainCamera();
    auto picked = [&](float x) {
        const auto hit = m.w->physics().pick(camera->screenPointToRay(camera->worldToScreenPoint({x, y, 0})));
        return hit ? hit->collider->object().name() : std::string("nothing");
    };
    EXPECT_EQ(picked(mid - 0.02f), "gate_key1");
    EXPECT_EQ(picked(mid + 0.02f), "gate_key2");
    EXPECT_EQ(picked((one.min.x + one.max.x) / 2), "gate_key1") << "a point on a key stays its own";

    const nk::Box play = m.find("play")->getComponent<nk::BoxCollider>()->worldBox();
    const auto under = m.w->physics().pick(
        camera->screenPointToRay(camera->worldToScreenPoint({(play.min.x + play.max.x) / 2, play.max.y - 0.05f, 0})));
    ASSERT_TRUE(under);
    EXPECT_NE(under->collider->object().name(), "play") << "the gate covers the menu";
}

}  // namespace
