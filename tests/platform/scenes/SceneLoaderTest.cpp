/*
 * Builds small JSON scenes in a headless world and checks the objects, field values and error
 * texts that come out. Loaded is the component under test: it is registered under the type name
 * "TestLoaded", the scenes fill it by its described field names, and the tests read it back with
 * getComponent. Scenes that should fail go through errorOf, which hands back the SceneError's text
 * to search. The last test needs no world and calls the JSON reader directly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

using nlohmann::json;
using testing_support::HeadlessWorld;

namespace {

// The enumerators number from 0 and serve as indexes into the EnumNames list below, so the two
// must keep the same order.
enum class Mood { Calm, Happy };

// Count, speed, flag and mood start at values other than those the build test loads, so a field
// the loader passed over would show.
struct Loaded : nk::Component {
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    nk::Vec3 place;
    nk::Color tint;
    Mood mood = Mood::Calm;
    nk::Ref<nk::Object> target;
    nk::Ref<nk::SpriteRenderer> renderer;
    std::vector<nk::Ref<nk::Object>> items;
    std::vector<nk::Sprite> looks;
    // These strings are the keys the scenes use and the error messages quote. Rename one here and
    // the scenes that use it fail with "unknown field".
    static void describe(nk::Describe<Loaded>& d) {
        d.field("count", &Loaded::count);
        d.field("speed", &Loaded::speed);
        d.field("flag", &Loaded::flag);
        d.field("label", &Loaded::label);
        d.field("place", &Loaded::place);
        d.field("tint", &Loaded::tint);
        d.field("mood", &Loaded::mood);
        d.field("target", &Loaded::target);
        d.field("renderer", &Loaded::renderer);
        d.field("items", &Loaded::items);
        d.field("looks", &Loaded::looks);
    }
};

}  // namespace

// "happy" stands at index 1, which is Mood::Happy. The two names also set the "0 to 1" that the
// out-of-range message for mood quotes.
template <>
struct nk::EnumNames<Mood> {
    static constexpr const char* names[] = {"calm", "happy"};
};

class SceneLoader : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // gtest can run the suite's set-up again when tests are repeated, but a static's
        // initialiser runs once per process, so the shared registry gets the type once. The comma
        // drops what add returns and leaves true to store.
        static bool once = (nk::ComponentRegistry::instance().add<Loaded>("TestLoaded"), true);
        (void)once;
    }
    // gtest makes a new fixture for each test, so tests do not share a world, but the cases looped
    // over inside one test do.
    HeadlessWorld w;

    // A scene that loads by mistake gives a text without the expected message, so the caller's
    // search fails the case. Exceptions of other types are not caught here and fail the test.
    std::string errorOf(const json& scene) {
        try {
            w->scenes().build(scene, "test.json");
        } catch (const nk::SceneError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SceneLoader, BuildsObjectsTreesAndEveryKindOfField) {
    // The holder refers to "egg" before the egg is listed, and to itself in items, so names have
    // to resolve against the whole scene and not just the objects read so far.
    const json scene = json::parse(R"({"objects": [
        {"name": "holder", "position": [1, 2], "rotation": 30, "scale": 2,
         "components": [{"type": "TestLoaded", "count": 3, "speed": 1.5, "flag": true, "label": "hi",
                         "place": [1, 2, 3], "tint": "#FF000080", "mood": "happy", "target": "egg",
                         "renderer": "egg", "items": [null, "egg", "holder"], "looks": [null, "coin"]}]},
        {"name": "egg", "parent": "holder", "tag": "egg", "active": false,
         "components": [{"type": "SpriteRenderer", "sprite": "coin", "sortingOrder": 4}]}
    ]})");
    w->scenes().build(scene, "test.json");
    // The egg is loaded inactive, and find has to return it all the same.
    nk::Object* holder = w->find("holder");
    nk::Object* egg = w->find("egg");
    ASSERT_TRUE(holder && egg);
    EXPECT_EQ(egg->parent(), holder);
    EXPECT_EQ(egg->tag(), "egg");
    EXPECT_FALSE(egg->activeSelf());
    // A single number for scale applies to all three axes: 2 becomes {2, 2, 2}.
    EXPECT_EQ(holder->localScale(), (nk::Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(holder->localEulerAngles().z, 30);
    auto* l = holder->getComponent<Loaded>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->count, 3);
    EXPECT_FLOAT_EQ(l->speed, 1.5f);
    EXPECT_TRUE(l->flag);
    EXPECT_EQ(l->label, "hi");
    EXPECT_EQ(l->place, (nk::Vec3{1, 2, 3}));
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(l->tint.a, 0.5f, 0.01f);
    EXPECT_EQ(l->mood, Mood::Happy);
    EXPECT_EQ(l->target.get(), egg);
    // The same name "egg" gives the object itself for target but its SpriteRenderer here: the type
    // of the Ref decides.
    EXPECT_EQ(l->renderer.get(), egg->getComponent<nk::SpriteRenderer>());
    // Asserted before indexing. A null in the list keeps its place as an empty Ref, so the holder
    // stays at index 2.
    ASSERT_EQ(l->items.size(), 3u);
    EXPECT_FALSE(l->items[0]);
    EXPECT_EQ(l->items[2].get(), holder);
    EXPECT_FALSE(l->looks[0]);
    EXPECT_TRUE(l->looks[1]);
    EXPECT_EQ(egg->getComponent<nk::SpriteRenderer>()->sortingOrder, 4);
}

TEST_F(SceneLoader, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* scene;
        const char* message;
    };
    // Messages are matched as substrings, so an entry may give only the telling part. In the
    // renderer case object 'a' exists, so the name resolves and it is the missing component that
    // is reported.
    const Case cases[] = {
        {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
         "test.json: object 'a', component 'Nope': unknown component type"},
        {R"({"objects": [{"name": "a", "components": [{"type": "TestLoaded", "cont": 1}]}]})",
         "test.json: object 'a', component 'TestLoaded', field 'cont': unknown field"},
        {R"({"objects": [{"name": "a", "components": [{"type": "TestLoaded", "count": "3"}]}]})",
         "test.json: object 'a', component 'TestLoaded', field 'count': expected a whole number, got a text"},
        {R"({"objects": [{"name": "a"}, {"name": "a"}]})", "test.json: object 'a': the name is used twice in this scene"},
        {R"({"objects": [{"name": "a", "components": [{"type": "TestLoaded", "target": "ghost"}]}]})",
         "test.json: object 'a', component 'TestLoaded', field 'target': no object named 'ghost' in this scene"},
        {R"({"objects": [{"name": "a", "components": [{"type": "TestLoaded", "renderer": "a"}]}]})",
         "test.json: object 'a', component 'TestLoaded', field 'renderer': object 'a' has no component"},
        {R"({"objects": [{"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "no_such_sprite"}]}]})",
         "test.json: object 'a', component 'SpriteRenderer', field 'sprite': no sprite 'no_such_sprite'"},
        {R"({"objects": [{"name": "a", "components": [{"type": "AudioSource", "clip": "no_such_sound"}]}]})",
         "test.json: object 'a', component 'AudioSource', field 'clip': no sound 'no_such_sound'"},
        {R"({"objects": [{"name": "a", "components": [{"type": "TestLoaded", "mood": "grumpy"}]}]})",
         "field 'mood': unknown value 'grumpy'"},
        {R"({"objects": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "the parents make a loop"},
        {R"({"objects": [{"name": "a", "postion": [1, 2]}]})", "test.json: object 'a', field 'postion': unknown key"},
        {R"({"objects": [{"name": "a", "active": "yes"}]})", "field 'active': expected true or false"},
    };
    for (const auto& c : cases) {
        const std::string error = errorOf(json::parse(c.scene));
        EXPECT_NE(error.find(c.message), std::string::npos) << "scene: " << c.scene << "\nerror: " << error;
    }
}

TEST_F(SceneLoader, AFailedLoadLeavesNothingBehind) {
    // Compared with a count taken beforehand, as the world may hold objects of its own.
    const size_t before = w->objects().size();
    // Object 'a' is sound and comes before the faulty 'b', so it must not survive the failure of
    // its neighbour.
    errorOf(json::parse(R"({"objects": [{"name": "a"}, {"name": "b", "components": [{"type": "Nope"}]}]})"));
    w.step();
    EXPECT_EQ(w->objects().size(), before);
    EXPECT_EQ(w->find("a"), nullptr);
}

TEST_F(SceneLoader, ANumberOutsideItsFieldsTypeIsAnErrorNamingTheValueNeverAWrapOrAnInfinity) {
    struct Case {
        const char* fields;  // of a TestLoaded component, or of the object when it starts with "object"
        const char* message;
    };
    const std::string where = "test.json: object 'a', component 'TestLoaded', field ";
    // The numbers are picked for what a careless conversion would make of them. 4294967297 is 2^32
    // + 1 and would wrap to 1, a believable count and a valid mood; 2147483648 is one past
    // INT_MAX. 1e300 fits a double but would turn into infinity as a float.
    const Case cases[] = {
        {R"("count": 4294967297)", "'count': value 4294967297 is outside the whole numbers this field holds"},
        {R"("count": 2147483648)", "'count': value 2147483648 is outside"},
        {R"("count": -2147483649)", "'count': value -2147483649 is outside"},
        {R"("count": 18446744073709551615)", "'count': value 18446744073709551615 is outside"},
        {R"("speed": 1e300)", "'speed': value 1e+300 is beyond the numbers this field holds"},
        {R"("speed": -3.5e38)", "'speed': value -3.5e+38 is beyond"},
        {R"("place": [1, 1e39, 0])", "'place': value 1e+39 is beyond"},
        {R"("tint": [1, 1, 1e300])", "'tint': value 1e+300 is beyond"},
        {R"("mood": 4294967297)", "'mood': value 4294967297 is out of range (0 to 1)"},
        {R"("mood": -1)", "'mood': value -1 is out of range"},
    };
    for (const auto& c : cases) {
        // The first case becomes {"type": "TestLoaded", "count": 4294967297}, closed by the
        // brackets of the last literal.
        const std::string scene = R"({"objects": [{"name": "a", "components": [{"type": "TestLoaded", )" +
                                  std::string(c.fields) + "}]}]}";
        const std::string error = errorOf(json::parse(scene));
        EXPECT_NE(error.find(where + c.message), std::string::npos) << c.fields << "\nerror: " << error;
    }
    // The object's own numbers too, and the extremes that do fit load as they are.
    EXPECT_NE(errorOf(json::parse(R"({"objects": [{"name": "a", "scale": 1e39}]})"))
                  .find("test.json: object 'a', field 'scale': value 1e+39 is beyond"),
              std::string::npos);
    EXPECT_NE(errorOf(json::parse(R"({"objects": [{"name": "a", "position": [0, -1e300]}]})")).find("field 'position'"),
              std::string::npos);
    // The limits themselves must load: both ends of int, and 3.4e38, just under the largest float.
    w->scenes().build(json::parse(R"({"objects": [{"name": "a", "components": [{"type": "TestLoaded",
        "count": -2147483648, "speed": 3.4e38}]}, {"name": "b", "components": [{"type": "TestLoaded",
        "count": 2147483647}]}]})"), "test.json");
    EXPECT_EQ(w->find("a")->getComponent<Loaded>()->count, INT_MIN);
    EXPECT_FLOAT_EQ(w->find("a")->getComponent<Loaded>()->speed, 3.4e38f);
    EXPECT_EQ(w->find("b")->getComponent<Loaded>()->count, INT_MAX);
}

TEST_F(SceneLoader, TheReaderTurnsEveryParserFailureIntoASceneErrorNamingTheFile) {
    // 1e400 is too big even for a double, so it fails in the parser, while the 1e300 above parses
    // and is refused at its field. The others include an unclosed list, a byte that is not UTF-8
    // and half a surrogate pair.
    for (const char* text : {R"({"objects": [{"name": "a", "position": [1e400, 0]}]})", "{\"objects\": [", "\xFF",
                             R"({"objects": [{"name": "\ud800"}]})", ""}) {
        try {
            nk::parseSceneJson(text, "scenes/X.json");
            ADD_FAILURE() << "read: " << text;
        } catch (const nk::SceneError& e) {
            // rfind from position 0 can match only at the start, so the message has to begin with
            // the file's name.
            EXPECT_EQ(std::string(e.what()).rfind("scenes/X.json: not valid JSON", 0), 0u) << e.what();
        }
    }
}
