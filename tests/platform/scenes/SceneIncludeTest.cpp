// Scene files share objects through include entries: {"include": "shared/step"} stands for the
// objects of scenes/shared/step.json, checked like the scene's own, with errors naming their file.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/render/AssetRegistry.h"
#include "platform/scenes/SceneLoader.h"
#include "support/SceneFolder.h"

using nlohmann::json;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

json objects(const char* text) { return json::parse(text); }

struct Plates : nk::Component {
    std::vector<nk::Sprite> PastaPlates;
    static void describe(nk::Describe<Plates>& d) { d.choiceField("PastaPlates", &Plates::PastaPlates, 6); }
};

// Loads `scene` from a folder of scene files; returns the error, empty when it loaded.
std::string load(const std::map<std::string, json>& files, const std::string& scene,
                 std::unique_ptr<HeadlessWorld>* keep = nullptr) {
    SceneFolder folder(files);
    HeadlessOptions options;
    options.assetsDir = folder.path();
    auto w = std::make_unique<HeadlessWorld>(options);
    try {
        (*w)->loadSceneNow(scene);
    } catch (const nk::SceneError& e) {
        return e.what();
    }
    if (keep) *keep = std::move(w);
    return "";
}

}  // namespace

TEST(SceneInclude, TheSharedObjectsStandWhereTheIncludeStandsAndReferencesCrossFiles) {
    std::unique_ptr<HeadlessWorld> w;
    const std::string error = load(
        {{"Step", objects(R"({"objects": [{"name": "GameController"}, {"include": "shared/step"}, {"name": "pot"}]})")},
         {"shared/step", objects(R"({"objects": [{"name": "next", "parent": "GameController"}, {"include": "shared/sounds"}]})")},
         {"shared/sounds", objects(R"({"objects": [{"name": "v1"}]})")}},
        "Step", &w);
    ASSERT_EQ(error, "");
    std::vector<std::string> order;
    for (auto& o : (*w)->objects())
        if (o->name() != "Main Camera") order.push_back(o->name());
    EXPECT_EQ(order, (std::vector<std::string>{"GameController", "next", "v1", "pot"}));
    EXPECT_EQ((*w)->find("next")->parent(), (*w)->find("GameController"));
}

TEST(SceneInclude, TwoIncludesSideBySideBothCountForTheScenesPictures) {
    SceneFolder folder({{"Kitchen", objects(R"({"objects": [{"include": "shared/step"}, {"include": "shared/shelf"}]})")},
                        {"shared/step", objects(R"({"objects": [{"name": "coin"}]})")},
                        {"shared/shelf", objects(R"({"objects": [{"name": "star"}]})")}});
    HeadlessOptions options;
    options.assetsDir = folder.path();
    HeadlessWorld w(options);
    const std::vector<int> expected{w->sprites().idOf("coin"), w->sprites().idOf("star")};
    std::vector<int> got = w->scenes().spritesOf("Kitchen");
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
}

TEST(SceneInclude, MistakesAreRefusedWithTheFileTheyAreIn) {
    static bool once = (nk::ComponentRegistry::instance().add<Plates>("TestPlates"), true);
    (void)once;
    const struct {
        std::map<std::string, json> files;
        const char* error;
    } cases[] = {
        {{{"Step", objects(R"({"objects": [{"include": "shared/stpe"}]})")}},
         "Step.json: entry #0: include 'shared/stpe': "},
        {{{"Step", objects(R"({"objects": [{"include": "../../etc/passwd"}]})")}},
         "must name a file inside the scenes folder"},
        {{{"Step", objects(R"({"objects": [{"include": "shared/a"}]})")},
          {"shared/a", objects(R"({"objects": [{"include": "shared/a"}]})")}},
         "leads back into a file that includes it"},
        {{{"Step", objects(R"({"objects": [{"include": "shared/a"}]})")},
          {"shared/a", objects(R"({"objects": [{"name": "a", "postion": [1, 2]}]})")}},
         "shared/a.json: object 'a', field 'postion': unknown key"},
        {{{"Step", objects(R"({"objects": [{"name": "next"}, {"include": "shared/a"}]})")},
          {"shared/a", objects(R"({"objects": [{"name": "next"}]})")}},
         "shared/a.json: object 'next': the name is used twice in this scene"},
        {{{"Step", objects(R"({"objects": [{"include": "shared/a", "name": "x"}]})")}},
         "an include entry is just"},
        {{{"Step", objects(R"({"objects": [], "includes": ["shared/a"]})")}}, "Step.json: expected { \"objects\""},
        // An array indexed by the pasta choice needs all six shapes and the unused 0.
        {{{"Step", objects(R"({"objects": [{"name": "pot", "components": [{"type": "TestPlates",
            "PastaPlates": [null, "pasta_1", "pasta_2", "pasta_3", "pasta_4", "pasta_5"]}]}]})")}},
         "Step.json: object 'pot', component 'TestPlates', field 'PastaPlates': has 6 entries; it needs 7"},
        {{{"Step", objects(R"({"objects": [{"name": "pot", "components": [{"type": "TestPlates"}]}]})")}},
         "field 'PastaPlates': has 0 entries; it needs 7"},
    };
    for (const auto& c : cases) {
        const std::string error = load(c.files, "Step");
        EXPECT_NE(error.find(c.error), std::string::npos) << "wanted: " << c.error << "\ngot: " << error;
    }
}

// The pictures a scene needs, made ahead of its load, include those of its shared files.
TEST(SceneInclude, TheSpritesOfASceneFollowItsIncludes) {
    testing_support::SceneFolder folder{
        {{"Step", objects(R"({"objects": [{"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "coin"}]},
                                          {"include": "shared/step"}]})")},
         {"shared/step", objects(R"({"objects": [{"include": "shared/more"}]})")},
         {"shared/more", objects(R"({"objects": [{"name": "b", "components": [{"type": "SpriteRenderer", "sprite": "next"}]}]})")}}};
    HeadlessOptions options;
    options.assetsDir = folder.path();
    HeadlessWorld w(options);
    const std::vector<int>& ids = w->scenes().spritesOf("Step");
    const auto has = [&](const char* sprite) {
        return std::find(ids.begin(), ids.end(), w->sprites().idOf(sprite)) != ids.end();
    };
    EXPECT_TRUE(has("coin"));
    EXPECT_TRUE(has("next"));
}
