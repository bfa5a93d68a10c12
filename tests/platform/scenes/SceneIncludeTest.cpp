// Scene files share objects through include entries: {"include": "shared/step"} stands for the
// objects of scenes/shared/step.json, checked like the scene's own, with errors naming their file.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/scenes/SceneLoader.h"
#include "support/SceneFolder.h"

using nlohmann::json;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

// Takes the text of a whole scene file. Malformed JSON throws here, before any scene is loaded.
json objects(const char* text) { return json::parse(text); }

struct Plates : nk::Component {
    std::vector<nk::Sprite> PastaPlates;
    // The 6 is the highest choice, not the length: the list is indexed by the choice itself, so it
    // needs seven entries, 0 to 6.
    static void describe(nk::Describe<Plates>& d) { d.choiceField("PastaPlates", &Plates::PastaPlates, 6); }
};

// Loads `scene` from a folder of scene files; returns the error, empty when it loaded.
std::string load(const std::map<std::string, json>& files, const std::string& scene,
                 std::unique_ptr<HeadlessWorld>* keep = nullptr) {
    // The folder is local to this call while a kept world outlives it, so use a kept world to look
    // at what was loaded, not to load more scenes.
    SceneFolder folder(files);
    HeadlessOptions options;
    options.assetsDir = folder.path();
    auto w = std::make_unique<HeadlessWorld>(options);
    // Only scene errors become a returned text; any other exception leaves this function and fails
    // the test.
    try {
        (*w)->loadSceneNow(scene);
    } catch (const nk::SceneError& e) {
        return e.what();
    }
    // The world is handed over after a successful load only. On an error the caller's pointer
    // stays as it was.
    if (keep) *keep = std::move(w);
    return "";
}

}  // namespace

// Includes are expanded in place and in depth: "v1" comes from a file included by an included file
// and still stands before "pot". The parent of "next" is named in the outer file, so names are
// looked up across the whole scene.
TEST(SceneInclude, TheSharedObjectsStandWhereTheIncludeStandsAndReferencesCrossFiles) {
    std::unique_ptr<HeadlessWorld> w;
    const std::string error = load(
        {{"Step", objects(R"({"objects": [{"name": "GameController"}, {"include": "shared/step"}, {"name": "pot"}]})")},
         {"shared/step", objects(R"({"objects": [{"name": "next", "parent": "GameController"}, {"include": "shared/sounds"}]})")},
         {"shared/sounds", objects(R"({"objects": [{"name": "v1"}]})")}},
        "Step", &w);
    // This has to stop the test, because w is still null when the load failed.
    ASSERT_EQ(error, "");
    std::vector<std::string> order;
    // The world holds a camera object that these files do not mention, so it is left out of the
    // comparison.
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
    // The objects have no components, so their names alone make the pictures count. This list is
    // not sorted, so it relies on the id of "coin" being below that of "star".
    const std::vector<int> expected{w->sprites().idOf("coin"), w->sprites().idOf("star")};
    // No scene is loaded here: the pictures are found from the files alone.
    std::vector<int> got = w->scenes().spritesOf("Kitchen");
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
}

TEST(SceneInclude, MistakesAreRefusedWithTheFileTheyAreIn) {
    // The registry is shared by the whole process, so the static keeps the type from being added
    // again if the test runs more than once.
    static bool once = (nk::ComponentRegistry::instance().add<Plates>("TestPlates"), true);
    (void)once;
    const struct {
        std::map<std::string, json> files;
        // A part of the message is enough, so a case fixes the file, object or field named and
        // leaves the rest of the wording free.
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
    // Each case loads "Step", and the mistake may sit in a file it includes. In the case where
    // shared/a includes itself, the loader has to notice the loop, as following it would never
    // end.
    for (const auto& c : cases) {
        const std::string error = load(c.files, "Step");
        // A scene that loads by mistake gives an empty error, in which nothing is found, so it
        // fails here too.
        EXPECT_NE(error.find(c.error), std::string::npos) << "wanted: " << c.error << "\ngot: " << error;
    }
}

// The pictures a renderer makes ahead for a scene: those its included files name count, and so do
// the scene's own after an include (ASan saw the file name read after the include had moved it).
TEST(SceneInclude, TheScenesPicturesAreTheIncludedFilesPicturesToo) {
    // The pictures sit at three depths, and "egg" follows the include, so reading must go on in
    // the outer file after returning from the nested ones.
    SceneFolder folder({{"Menu", objects(R"({"objects": [{"name": "coin"}, {"include": "shared/panel"}, {"name": "egg"}]})")},
                        {"shared/panel", objects(R"({"objects": [{"name": "milk"}, {"include": "shared/close"}]})")},
                        {"shared/close", objects(R"({"objects": [{"name": "btn_close"}]})")}});
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .assetsDir = folder.path()}};
    std::vector<int> expected;
    for (const char* sprite : {"coin", "egg", "milk", "btn_close"}) expected.push_back(w->sprites().idOf(sprite));
    std::sort(expected.begin(), expected.end());
    // The result is compared as it comes, unlike in the side-by-side test, so spritesOf() must
    // give its ids in ascending order and without repeats.
    EXPECT_EQ(w->scenes().spritesOf("Menu"), expected);
}
