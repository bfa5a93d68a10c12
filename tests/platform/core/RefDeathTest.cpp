#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "support/HeadlessWorld.h"

#ifndef NDEBUG
// A ref whose target has gone names the type it was meant to reach.
TEST(RefDeathTest, AnEmptyRefDereferencedNamesItsType) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::HeadlessWorld w;
    nk::Ref<nk::Camera> camera = w->mainCamera();
    w->destroy(&camera->object());
    w.step();
    EXPECT_DEATH((void)camera->halfExtents(), "empty Ref<nk::Camera> was dereferenced");
}
#endif
