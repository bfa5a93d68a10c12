#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "support/HeadlessWorld.h"

// In every build, a ref read after its target went names the type it was meant to reach and what it
// reached: the component's type and its object, or the object.
TEST(RefDeathTest, AStaleRefReadNamesItsTypeAndTheTargetThatWent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::HeadlessWorld w;
    nk::Ref<nk::Camera> camera = w->mainCamera();
    nk::Ref<nk::Object> object = &camera->object();
    w->destroy(&camera->object());
    w.step();
    EXPECT_DEATH((void)camera->halfExtents(),
                 "a Ref<nk::Camera> was dereferenced after its target went: Camera on 'Main Camera'");
    EXPECT_DEATH((void)object->name(),
                 "a Ref<nk::Object> was dereferenced after its target went: object 'Main Camera'");
    EXPECT_DEATH((void)nk::Ref<nk::Camera> {} -> halfExtents(),
                 "an empty Ref<nk::Camera> was dereferenced \\(it was never set\\)");
}
