// Parents that make a loop are reported at an object on the loop, whether or not the object that
// leads into it is part of it, and the load ends (it used to follow such a chain for ever).
#include <gtest/gtest.h>

#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

TEST(SceneParentLoop, EveryShapeOfLoopIsReportedAtItsFirstObjectAndNothingIsLeftBehind) {
    struct Case {
        const char* scene;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"name": "a", "parent": "a"}])", "object 'a', field 'parent': the parents make a loop"},
        {R"([{"name": "child", "parent": "a"}, {"name": "a", "parent": "a"}])",
         "object 'a', field 'parent': the parents make a loop"},
        {R"([{"name": "child", "parent": "a"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}])",
         "object 'a', field 'parent': the parents make a loop"},
        {R"([{"name": "x", "parent": "y"}, {"name": "y", "parent": "z"}, {"name": "z", "parent": "w"},
             {"name": "w", "parent": "z"}, {"name": "root"}])",
         "object 'z', field 'parent': the parents make a loop"},
    };
    for (const Case& c : cases) {
        testing_support::HeadlessWorld w;
        const size_t before = w->objects().size();
        std::string error;
        try {
            w->scenes().build(nlohmann::json{{"objects", nlohmann::json::parse(c.scene)}}, "loop.json");
        } catch (const nk::SceneError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(std::string("loop.json: ") + c.message), std::string::npos) << c.scene << "\n" << error;
        EXPECT_EQ(w->objects().size(), before) << c.scene;
    }
}
