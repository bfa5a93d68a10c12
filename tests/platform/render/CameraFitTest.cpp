#include <gtest/gtest.h>

#include "platform/render/ScreenView.h"
#include "platform/render/Stage.h"
#include "support/HeadlessWorld.h"

namespace {

using nk::Camera;
using nk::ScreenView;
using nk::Vec2;
using nk::Vec3;

testing_support::HeadlessOptions screenOf(Vec2 size) {
    testing_support::HeadlessOptions options;
    options.screen = size;
    return options;
}

struct Fit {
    const char* name;
    Vec2 screen;
    bool widthTouches;  // the design area spans the whole width (the height shows more), or the reverse
};

// The whole design area is on screen at every shape of window, touching two edges, never stretched.
TEST(CameraFit, DesignAreaFitsAndTheLongerSideShowsMore) {
    for (const Fit fit :
         {Fit{"4x3", {1024, 768}, true}, Fit{"16x9", {1280, 720}, false}, Fit{"21x9", {1680, 720}, false}}) {
        SCOPED_TRACE(fit.name);
        testing_support::HeadlessWorld w(screenOf(fit.screen));
        const ScreenView view = ScreenView::of(*w->mainCamera(), fit.screen);
        const Vec2 topLeft = view.toScreen({-Camera::kDesignHalfWidth, Camera::kDesignHalfHeight});
        const Vec2 bottomRight = view.toScreen({Camera::kDesignHalfWidth, -Camera::kDesignHalfHeight});
        constexpr float eps = 0.01f;
        EXPECT_GE(topLeft.x, -eps);
        EXPECT_GE(topLeft.y, -eps);
        EXPECT_LE(bottomRight.x, fit.screen.x + eps);
        EXPECT_LE(bottomRight.y, fit.screen.y + eps);
        if (fit.widthTouches) {
            EXPECT_NEAR(topLeft.x, 0, eps);
            EXPECT_GT(topLeft.y, 1);
        } else {
            EXPECT_NEAR(topLeft.y, 0, eps);
            EXPECT_GT(topLeft.x, 1);
        }
        // One world unit is as many pixels across as up.
        const Vec2 origin = view.toScreen({0, 0}), across = view.toScreen({1, 0}), up = view.toScreen({0, 1});
        EXPECT_FLOAT_EQ(across.x - origin.x, origin.y - up.y);
    }
}

// Drawing at a high-density screen's pixels puts things where input, in window points, finds them.
TEST(CameraFit, DrawingAgreesWithInputAtAnyPixelDensityAndCameraPlace) {
    testing_support::HeadlessWorld w(screenOf({1280, 720}));
    w->mainCamera()->object().setPosition({1.5f, -0.5f, -10});
    const Vec3 p{2.0f, 1.0f, 0};
    const Vec2 points = w->mainCamera()->worldToScreenPoint(p);
    for (float density : {1.0f, 2.0f}) {
        const ScreenView view = ScreenView::of(*w->mainCamera(), Vec2{1280, 720} * density);
        const Vec2 pixels = view.toScreen({p.x, p.y});
        EXPECT_NEAR(pixels.x, points.x * density, 1e-3) << density;
        EXPECT_NEAR(pixels.y, points.y * density, 1e-3) << density;
    }
    const Vec2 centre = ScreenView::of(*w->mainCamera(), {1280, 720}).toScreen({1.5f, -0.5f});
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
}

// The stage's numbers are what the camera really shows: the 32:9 window's width and the 4:3 window's
// height, and every supported shape in between shows no more.
TEST(CameraFit, TheStageIsTheMostTheSupportedWindowShapesShow) {
    const Vec2 shown = nk::Stage::kShownHalfSize;
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}, Vec2{2560, 720}}) {
        testing_support::HeadlessWorld w(screenOf(screen));
        const Vec2 half = w->mainCamera()->halfExtents();
        EXPECT_LE(half.x, shown.x + 1e-4f) << screen.x << "x" << screen.y;
        EXPECT_LE(half.y, shown.y + 1e-4f) << screen.x << "x" << screen.y;
    }
    EXPECT_NEAR(testing_support::HeadlessWorld(screenOf({2560, 720}))->mainCamera()->halfExtents().x, shown.x, 1e-4f);
    EXPECT_NEAR(testing_support::HeadlessWorld(screenOf({1024, 768}))->mainCamera()->halfExtents().y, shown.y, 1e-4f);
    EXPECT_GT(nk::Stage::kOffStageX, shown.x) << "what is parked off stage is out of every supported view";
}

}  // namespace
