/*
 * Checks the world box of a collider and the rays cast against such boxes. Objects are placed in a
 * headless world, rays run along +z as the camera's do, and the returned collider, distance and
 * point are compared with values worked out from the box faces. Together the tests fix how a hit
 * is chosen: colliders that are off and triggers are left out, then the nearest wins, then the
 * higher sorting order, then the later collider.
 */
#include <gtest/gtest.h>

#include "platform/physics/ColliderTestObjects.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/HeadlessWorld.h"

using collider_test::addBox;
using testing_support::HeadlessWorld;

namespace {

// The camera's ray through a world point.
nk::Ray rayAt(float x, float y) { return {{x, y, nk::Camera::kDepth}, {0, 0, 1}}; }

// Compares each axis within a few units of the last float digit, since scaled coordinates need not
// be bit-exact.
void expectNear(nk::Vec3 actual, nk::Vec3 expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

}  // namespace

TEST(PhysicsBoxCollider, WorldBoxTakesPositionCenterAndSizeThroughTheWorldScale) {
    struct Case {
        const char* name;
        nk::Vec3 parentScale, localPosition, center, size, min, max;
    };
    // In the scaled case x is 1 * 2 for the position plus 0.5 * 2 for the center, so 3, with a
    // half width of 1: 2 to 4. In the mirrored case the center goes to 0.5 * -2 = -1, and the half
    // width stays positive: -2 to 0.
    const Case cases[] = {
        {"unscaled", {1, 1, 1}, {1, 2, 0}, {0.5f, 0, 0}, {1, 2, 1}, {1, 1, -0.5f}, {2, 3, 0.5f}},
        {"scaled parent", {2, 3, 1}, {1, 0, 0}, {0.5f, 0, 0}, {1, 1, 1}, {2.0f, -1.5f, -0.5f}, {4.0f, 1.5f, 0.5f}},
        // A mirrored sprite keeps a box of positive size; its center offset mirrors with it.
        {"mirrored parent", {-2, 1, 1}, {0, 0, 0}, {0.5f, 0, 0}, {1, 1, 1}, {-2, -0.5f, -0.5f}, {0, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        HeadlessWorld w;
        nk::Object* parent = w->createObject("parent");
        parent->setLocalScale(c.parentScale);
        nk::Object* child = w->createObject("child", parent);
        child->setLocalPosition(c.localPosition);
        auto* box = child->addComponent<nk::BoxCollider>();
        box->center = c.center;
        box->size = c.size;
        const nk::Box world = box->worldBox();
        expectNear(world.min, c.min, c.name);
        expectNear(world.max, c.max, c.name);
    }
}

TEST(PhysicsRaycast, FindsTheNearestOfStackedBoxesAndMissesBesideThem) {
    HeadlessWorld w;
    // On a tie the later collider would win, so creating this one first shows that distance is
    // compared before age.
    nk::BoxCollider* near = addBox(w.world(), "near", {0, 0, -2});  // created first, still wins
    addBox(w.world(), "far", {0, 0, 0});

    auto hit = w->physics().raycast(rayAt(0.3f, -0.2f));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_FLOAT_EQ(hit->distance, 7.5f);  // from z = -10 to the near box's face at z = -2.5
    expectNear(hit->point, {0.3f, -0.2f, -2.5f}, "hit point");

    // The boxes end at x = 0.5, so 0.6 passes beside both.
    EXPECT_FALSE(w->physics().raycast(rayAt(0.6f, 0)));
}

TEST(PhysicsRaycast, SkipsTriggersAndCollidersThatAreOff) {
    HeadlessWorld w;
    // The farthest of the five: any of the others, if it were not skipped, would be hit first.
    nk::BoxCollider* behind = addBox(w.world(), "behind", {0, 0, 0});
    addBox(w.world(), "trigger", {0, 0, -1}, true);
    addBox(w.world(), "disabled", {0, 0, -2})->setEnabled(false);
    addBox(w.world(), "inactive", {0, 0, -3})->object().setActive(false);
    nk::BoxCollider* destroyed = addBox(w.world(), "destroyed", {0, 0, -4});
    w->destroy(&destroyed->object());  // still in the world until the end of the frame

    auto hit = w->physics().raycast(rayAt(0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, behind);

    // A ray against one collider alone: a switched-off one is not there either.
    nk::BoxCollider* off = addBox(w.world(), "off", {0, 0, 0});
    EXPECT_TRUE(off->raycast(rayAt(0, 0), 1e8f));
    off->setEnabled(false);
    EXPECT_FALSE(off->raycast(rayAt(0, 0), 1e8f));
}

TEST(PhysicsRaycast, HonoursMaxDistanceAndStartsAtZeroInsideABox) {
    HeadlessWorld w;
    addBox(w.world(), "box", {0, 0, 0});  // front face 9.5 from the camera
    struct Case {
        float originZ, maxDistance;
        std::optional<float> distance;
    };
    // The limit is inclusive: 9.4 misses the face at 9.5 and 9.5 hits it. An origin inside the box
    // hits at distance 0 even when the limit is 0, and an origin at z = 1 is already past the back
    // face at 0.5.
    const Case cases[] = {
        {-10, 9.4f, std::nullopt}, {-10, 9.5f, 9.5f}, {-10, 100, 9.5f}, {0, 0, 0.0f}, {0, 100, 0.0f},
        {1, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        auto hit = w->physics().raycast({{0, 0, c.originZ}, {0, 0, 1}}, c.maxDistance);
        // Stops the test on a mismatch, so the expected distance below is read only when there is
        // one.
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << "origin z " << c.originZ << ", max " << c.maxDistance;
        if (hit) {
            EXPECT_FLOAT_EQ(hit->distance, *c.distance);
        }
    }
}

TEST(PhysicsRaycast, AtEqualDistanceTheHigherSortingOrderWinsThenTheLaterCollider) {
    HeadlessWorld w;
    nk::BoxCollider* top = addBox(w.world(), "top", {0, 0, 0});
    top->object().addComponent<nk::SpriteRenderer>()->sortingOrder = 5;
    nk::BoxCollider* plain = addBox(w.world(), "no renderer", {0, 0, 0});
    EXPECT_EQ(w->physics().raycast(rayAt(0, 0))->collider, top) << "drawn above, though created earlier";

    // With order 0 the renderer no longer puts its box ahead of one without a renderer, and the
    // choice falls to the later collider.
    top->object().getComponent<nk::SpriteRenderer>()->sortingOrder = 0;
    EXPECT_EQ(w->physics().raycast(rayAt(0, 0))->collider, plain) << "same order: the later one";
}
