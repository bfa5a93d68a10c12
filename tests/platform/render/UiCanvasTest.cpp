// The interface canvas: 1920 x 1080 units around the camera, fitted inside the view at every window
// shape; its children are drawn, pressed and hit by ray casts where those units put them.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/UiCanvas.h"
#include "support/HeadlessWorld.h"

namespace {

using nk::Vec2;
using nk::Vec3;

struct PressCounter : nk::Component {
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

struct Shape {
    const char* name;
    Vec2 screen;
};

struct CanvasScene {
    testing_support::HeadlessWorld w;
    nk::Object* canvas;
    nk::Object* list;

    explicit CanvasScene(Vec2 screen)
        : w([&] {
              testing_support::HeadlessOptions o;
              o.screen = screen;
              return o;
          }()) {
        canvas = w->createObject("ui");
        canvas->addComponent<nk::UiCanvas>();
        list = w->createObject("list", canvas);
        list->setLocalPosition({630, 0, 0});
        list->addComponent<nk::BoxCollider>()->size = {100, 100, 1};
        list->addComponent<PressCounter>();
        w.step();
    }
};

// Where the frame's right edge is on screen: the frame is 16:9, so it touches the sides of a
// taller window and the top and bottom of a wider one.
float frameHalfWidthPixels(Vec2 screen) { return std::min(screen.x / 2, screen.y / 2 * 16 / 9); }

TEST(UiCanvas, AListAtLocalX630StandsAtThatShareOfTheFrameAtEveryWindowShapeAndTakesPresses) {
    for (const Shape shape : {Shape{"4x3", {1024, 768}}, Shape{"16x9", {1280, 720}}, Shape{"21x9", {1680, 720}},
                              Shape{"32x9", {1920, 540}}}) {
        SCOPED_TRACE(shape.name);
        CanvasScene s(shape.screen);
        const Vec2 at = s.w->mainCamera()->worldToScreenPoint(s.list->position());
        EXPECT_NEAR(at.x, shape.screen.x / 2 + 630.0f / 960 * frameHalfWidthPixels(shape.screen), 0.5f);
        EXPECT_NEAR(at.y, shape.screen.y / 2, 0.5f);

        // The frame's corner is on screen: the whole frame is always visible.
        const Vec2 corner = s.w->mainCamera()->worldToScreenPoint(s.canvas->localToWorldPoint({960, 540, 0}));
        EXPECT_GE(corner.x, -0.5f);
        EXPECT_LE(corner.x, shape.screen.x + 0.5f);
        EXPECT_GE(corner.y, -0.5f);

        // A ray and a press at that point reach the list's collider, scaled with the canvas.
        const auto hit = s.w->physics().raycast(s.w->mainCamera()->screenPointToRay(at));
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(&hit->collider->object(), s.list);
        s.w.pressAt(s.list->position() + Vec3{0.2f, 0.2f, 0});
        s.w.step();
        EXPECT_EQ(s.list->getComponent<PressCounter>()->presses, 1);
    }
}

TEST(UiCanvas, FollowsTheCameraAndTheWindowShapeEveryFrame) {
    CanvasScene s({1280, 720});
    const float wideScale = s.canvas->localScale().x;
    s.w->mainCamera()->object().setPosition({3, 1, -10});
    s.w->setScreenSize({1024, 768});
    s.w.step();
    EXPECT_FLOAT_EQ(s.canvas->position().x, 3);
    EXPECT_FLOAT_EQ(s.canvas->position().y, 1);
    EXPECT_NE(s.canvas->localScale().x, wideScale);
    const Vec2 at = s.w->mainCamera()->worldToScreenPoint(s.list->position());
    EXPECT_NEAR(at.x, 512 + 630.0f / 960 * 512, 0.5f);
}

}  // namespace
