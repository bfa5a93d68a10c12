/*
 * Turns scene JSON into live objects, and can also tell which sprites and text labels a scene
 * would show without creating anything. Both paths first flatten the file's include entries into
 * one list that points into the parsed JSON. Building then makes the objects, links the tree and
 * adds components, fills their fields, and only at the end wakes them, so a failure on the way can
 * be undone whole. The picture path drops what the current choices leave unshown and remembers its
 * result per set of choices. Errors in the files travel as SceneError, with the place in the file
 * kept in a LoadContext.
 */
#include "platform/scenes/SceneLoader.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/message/FieldCodec.h"
#include "platform/render/AssetRegistry.h"

namespace nk {

namespace {

using nlohmann::json;

// Binary mode keeps the bytes as they are on disk. An empty file opens fine and fails in the
// parser instead.
json readJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path + ": cannot open the file");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return parseSceneJson(text, path);
}

// Knows where in the file it is, so every error says file, object, component and field.
class LoadContext : public FieldContext {
public:
    // The name table is held by reference, not copied: build() passes it empty and fills it
    // afterwards, and lookups see the objects added since. It must outlive the context.
    LoadContext(World& world, std::string sceneFile, const std::map<std::string, Object*>& byName)
        : file(std::move(sceneFile)), world_(world), byName_(byName) {}

    std::string file;  // the scene file, or the shared file the current object comes from
    // Set by the caller before each read and cleared on leaving that level; a stale value would
    // put the blame on the wrong place. Empty ones are left out of the message.
    std::string object, component, field;

    // The scene's own objects win over a survivor of the same name.
    Object* findObject(const std::string& name) override {
        auto it = byName_.find(name);
        if (it != byName_.end()) return it->second;
        return world_.find(name);  // objects that survived an earlier load
    }
    int spriteId(const std::string& name) override {
        const int id = world_.sprites().idOf(name);
        if (id < 0) fail("no sprite '" + name + "' (looked for " + world_.sprites().folder() + "/" + name + ".svg)");
        return id;
    }
    int clipId(const std::string& name) override {
        const int id = world_.clips().idOf(name);
        if (id < 0) fail("no sound '" + name + "' (looked for " + world_.clips().folder() + "/" + name + ".ogg or .wav)");
        return id;
    }
    // Builds messages such as "a.json: object 'door', component 'TextLabel', field 'size': ..."
    // from whatever is set at the time. It does not return, so code after a call may rely on the
    // tested condition.
    [[noreturn]] void fail(const std::string& problem) override {
        std::string where = file;
        if (!object.empty()) where += ": object '" + object + "'";
        if (!component.empty()) where += ", component '" + component + "'";
        if (!field.empty()) where += ", field '" + field + "'";
        throw SceneError(where + ": " + problem);
    }

private:
    World& world_;
    const std::map<std::string, Object*>& byName_;
};

// Accepts a number, a pair or whatever the Vec3 codec reads. A lone number is z for position and
// rotation, so a rotation of 90 gives {0, 0, 90}, but every axis for scale, so 2 gives {2, 2, 2}.
// A pair keeps the fallback's z: scale [2, 3] becomes {2, 3, 1}.
Vec3 readVec3(const json& j, LoadContext& ctx, Vec3 fallback, bool numberMeansAll) {
    if (j.is_number()) {
        const float v = readFloatNumber(j, ctx);
        return numberMeansAll ? Vec3{v, v, v} : Vec3{fallback.x, fallback.y, v};
    }
    Vec3 v = fallback;
    if (j.is_array() && j.size() == 2) {
        Vec2 xy;
        FieldCodec<Vec2>::read(j, ctx, xy);
        return {xy.x, xy.y, fallback.z};
    }
    FieldCodec<Vec3>::read(j, ctx, v);
    return v;
}

// One object of the scene and the file it was written in.
struct Entry {
    // Points into the scene's JSON or an included file's, so both must stay alive and unmoved
    // while entries are in use.
    const json* object;
    std::string file;
};

// A shared file's name: a relative path of plain words inside the scenes folder.
bool plainIncludeName(const std::string& name) {
    // Dots are refused along with other characters, so "../x" cannot climb out of the folder.
    // Refusing doubled slashes also keeps "a//b" from passing as a different file than "a/b" when
    // gather() compares paths.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '/') return false;
    return name.find("//") == std::string::npos;
}

// The scene's objects in file order, each {"include": "shared/step"} entry replaced by the objects of
// scenes/shared/step.json (which may include others in turn). `chain` holds the files being read, to
// refuse an include that leads back into itself; `keep` owns the included files' contents.
void gather(const json& objects, const std::string& file, const std::string& scenesDir,
            std::vector<std::string>& chain, std::deque<json>& keep, std::vector<Entry>& out) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const json& o = objects[i];
        // Entries that are not objects go through too; build() reports them with their position.
        if (!o.is_object() || !o.contains("include")) {
            out.push_back({&o, file});
            continue;
        }
        const std::string where = file + ": entry #" + std::to_string(i);
        // Other keys beside "include" are refused because nothing would apply them to the included
        // objects.
        if (o.size() != 1 || !o["include"].is_string())
            throw SceneError(where + ": an include entry is just {\"include\": \"name\"}");
        const std::string name = o["include"].get<std::string>();
        if (!plainIncludeName(name))
            throw SceneError(where + ": include '" + name + "' must name a file inside the scenes folder (letters, digits, _ - /)");
        const std::string path = scenesDir + "/" + name + ".json";
        // The chain holds just the files open above this one, so two sibling entries may include
        // the same file; a repeated object name is then caught by build().
        if (std::find(chain.begin(), chain.end(), path) != chain.end())
            throw SceneError(where + ": include '" + name + "' leads back into a file that includes it");
        // A deque keeps its elements in place as it grows at the end. Nested includes add to it
        // while `part` is still being read and earlier entries point into it; a vector could move
        // them all.
        json& part = keep.emplace_back();
        try {
            part = readJson(path);
        } catch (const SceneError& e) {
            // Adds the including entry to a read or syntax error, which by itself names the
            // included file alone. Errors found deeper by gather() carry their own file and entry
            // number.
            throw SceneError(where + ": include '" + name + "': " + e.what());
        }
        if (!part.is_object() || !part.contains("objects") || !part["objects"].is_array() || part.size() != 1)
            throw SceneError(path + ": expected { \"objects\": [ ... ] }");
        chain.push_back(path);
        gather(part["objects"], path, scenesDir, chain, keep, out);
        chain.pop_back();
    }
}

// A parent named later than its child can close a loop. Parents lie within the scene, so a walk up
// from an object on a loop comes back to it within `created.size()` steps; the walk is bounded, so an
// object whose chain only runs into a loop elsewhere (child -> a -> b -> a) ends too, and the loop is
// reported at its first object in file order.
void failOnParentLoop(const std::vector<Object*>& created, LoadContext& ctx) {
    for (Object* obj : created) {
        Object* p = obj->parent();
        // For child -> a -> b -> a with three objects, the walk from child visits a, b, a, b and
        // stops at the bound without meeting child; the walk from a meets a again after b, so a is
        // reported. An object that is its own parent matches before the first step.
        for (size_t steps = 0; p && p != obj && steps < created.size(); ++steps) p = p->parent();
        if (p == obj) {
            ctx.object = obj->name();
            ctx.component.clear();
            ctx.field = "parent";
            ctx.fail("the parents make a loop");
        }
    }
}

// Where an object of its own stands in the world, upright; none under a parent (which may move,
// scale or turn it), turned, or with a value loading will report.
std::optional<SceneLoader::Placed> placedOf(const json& object, LoadContext& ctx) {
    // An explicit null parent counts as none, as it does when the scene is built.
    if (!object.is_object() || (object.contains("parent") && !object["parent"].is_null())) return std::nullopt;
    try {
        const auto field = [&](const char* key, Vec3 fallback, bool numberMeansAll) {
            return object.contains(key) ? readVec3(object[key], ctx, fallback, numberMeansAll) : fallback;
        };
        // Any turn at all, on any axis, rules the object out, since Placed has room for a position
        // and a scale only.
        if (field("rotation", {}, false) != Vec3{}) return std::nullopt;
        const Vec3 position = field("position", {}, false), scale = field("scale", {1, 1, 1}, true);
        return SceneLoader::Placed{{position.x, position.y}, {scale.x, scale.y}};
    } catch (const SceneError&) {
        return std::nullopt;
    }
}

// Every sprite name anywhere in an object's fields. `placed`: where the object stands.
void collectSprites(const json& j, SpriteRegistry& sprites, std::set<int>& ids,
                    std::map<int, std::optional<SceneLoader::Placed>>& scrolling,
                    const std::optional<SceneLoader::Placed>& placed) {
    if (j.is_string()) {
        // Tries every string, object names and tags included, because it does not know which
        // fields hold sprites. A chance match only adds a sprite; strings that name none come back
        // negative and are passed over.
        if (const int id = sprites.idOf(j.get<std::string>()); id >= 0) ids.insert(id);
    } else if (j.is_structured()) {
        // A renderer's sprite drawn through a material slides across its picture. Drawn twice, it
        // has no one place.
        if (j.is_object() && j.contains("sprite") && j["sprite"].is_string() && j.contains("material") &&
            j["material"].is_string() && !j["material"].get<std::string>().empty())
            if (const int id = sprites.idOf(j["sprite"].get<std::string>()); id >= 0) {
                // A flip is folded into the scale's sign: scale 2 with flipX becomes -2. An object
                // already mirrored by a negative scale turns positive again.
                std::optional<SceneLoader::Placed> at = placed;
                if (at && j.contains("flipX") && j["flipX"] == true) at->scale.x = -at->scale.x;
                if (at && j.contains("flipY") && j["flipY"] == true) at->scale.y = -at->scale.y;
                // The first use of a sprite records its place; a second finds the entry there and
                // empties it, and it stays empty however many follow. The key remains, so the
                // sprite still counts as scrolling.
                const auto [it, first] = scrolling.emplace(id, at);
                if (!first) it->second.reset();
            }
        // The same `placed` goes down to every level, since nested values still belong to the one
        // object.
        for (const json& child : j) collectSprites(child, sprites, ids, scrolling, placed);
    }
}

// Every text label among an object's components, read as loading it would.
void collectLabels(const json& object, LoadContext& ctx, std::vector<TextLabel>& labels) {
    if (!object.is_object() || !object.contains("components") || !object["components"].is_array()) return;
    const TypeInfo* type = ComponentTypes::instance().find("TextLabel");
    for (const json& component : object["components"]) {
        if (!type || !component.is_object() || component.value("type", json()) != "TextLabel") continue;
        TextLabel label;
        // Keys the type has no field for, such as "type", are skipped here and left for the real
        // load to judge. One unreadable value drops the whole label, not just that field.
        try {
            for (const auto& [key, value] : component.items())
                if (const FieldInfo* field = type->field(key)) field->read(label, value, ctx);
        } catch (const SceneError&) {
            continue;
        }
        labels.push_back(label);
    }
}

// What a scene's choice fields leave unshown: the objects (and their children) of the entries
// other than the chosen one, and those fields' other sprites; and the objects whose pictures code
// asks for when they may show.
class Unchosen {
public:
    void leaveOut(const std::string& object) { objects_.insert(object); }
    // Keyed by the component's address in the parsed JSON, so shown() must be given the very
    // object that was scanned, not a copy of it.
    void readsOnly(const json* component, const std::string& field, size_t entry) { chosenEntries_[component][field] = entry; }
    void parentOf(const std::string& object, const std::string& parent) { parents_[object] = parent; }

    // Climbs from the object through parent names until one is left out or has no parent. Works
    // whatever the file order, as long as the parent table was filled from all entries first. An
    // object with no name is not hidden.
    bool hides(const json& object) const {
        std::string name = object.is_object() ? object.value("name", "") : "";
        for (int depth = 0; !name.empty() && depth < 64; ++depth) {  // a loop in the parents ends
            if (objects_.count(name)) return true;
            auto parent = parents_.find(name);
            if (parent == parents_.end()) return false;
            name = parent->second;
        }
        return false;
    }
    // The object as the scene shows it: each choice field keeps its chosen entry alone.
    json shown(const json& object) const {
        if (!object.contains("components") || !object["components"].is_array()) return object;
        // Made only once a choice field is found, so the shared JSON is never changed. Looking
        // choices up goes on using the original's addresses, as the copy's differ.
        json copy;
        for (size_t i = 0; i < object["components"].size(); ++i) {
            auto fields = chosenEntries_.find(&object["components"][i]);
            if (fields == chosenEntries_.end()) continue;
            if (copy.is_null()) copy = object;
            for (const auto& [field, entry] : fields->second) {
                json& list = copy["components"][i][field];
                // With three entries and 1 chosen, the list becomes just the second entry; with 5
                // chosen it becomes empty.
                list = entry < list.size() ? json::array({list[entry]}) : json::array();
            }
        }
        return copy.is_null() ? object : copy;
    }

private:
    std::set<std::string> objects_;
    std::map<const json*, std::map<std::string, size_t>> chosenEntries_;
    std::map<std::string, std::string> parents_;
};

// One pass over all entries that fills the table and also appends each choice function to
// `choices`, in file order. picturesOf() calls those same functions later to see whether the
// answers have changed, so both must come from the same scan.
Unchosen leaveOutUnchosen(const std::vector<Entry>& entries, std::vector<std::function<int()>>& choices) {
    Unchosen unchosen;
    for (const Entry& entry : entries) {
        const json& object = *entry.object;
        if (!object.is_object()) continue;
        if (object.contains("name") && object["name"].is_string() && object.contains("parent") && object["parent"].is_string())
            unchosen.parentOf(object["name"], object["parent"]);
        if (!object.contains("components") || !object["components"].is_array()) continue;
        for (const json& component : object["components"]) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
            const TypeInfo* type = ComponentTypes::instance().find(component["type"].get<std::string>());
            if (!type) continue;
            for (const FieldInfo& field : type->fields) {
                // The object named by such a field is left out whatever the choices are, and its
                // children go with it through the parent table.
                if (field.picturesAskedFor && component.contains(field.name) && component[field.name].is_string())
                    unchosen.leaveOut(component[field.name]);
                if (!field.chosen || !component.contains(field.name) || !component[field.name].is_array()) continue;
                choices.push_back(field.chosen);
                const json& list = component[field.name];
                // A negative answer is taken as the first entry, which also keeps the conversion
                // to size_t from giving a huge index.
                const size_t chosen = size_t(std::max(0, field.chosen()));
                unchosen.readsOnly(&component, field.name, chosen);
                // For fields that do not choose objects, narrowing the list in shown() is enough;
                // here the strings are object names, and the objects themselves must go as well.
                if (!field.choosesObjects) continue;
                for (size_t i = 0; i < list.size(); ++i)
                    if (i != chosen && list[i].is_string()) unchosen.leaveOut(list[i]);
            }
        }
    }
    return unchosen;
}

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

// Turns the library's exceptions into SceneError, so callers need to catch one type, and
// picturesOf() can pass over a broken file.
json parseSceneJson(std::string_view text, const std::string& file) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {  // bad syntax, and a number too big for a double (out_of_range)
        throw SceneError(file + ": not valid JSON: " + e.what());
    }
}

std::string SceneLoader::scenePath(const std::string& name) const {
    return world_.config().assetsDir + "/scenes/" + name + ".json";
}

// Read on first use and kept, so later edits to the list are not seen during the run. Throws
// SceneError when the list is missing, malformed or empty.
const std::vector<std::string>& SceneLoader::buildOrder() {
    if (orderRead_) return order_;
    const std::string path = world_.config().assetsDir + "/scenes/build.json";
    const json j = readJson(path);
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        throw SceneError(path + ": expected { \"scenes\": [ ... ] }");
    for (auto& s : j["scenes"]) {
        if (!s.is_string()) throw SceneError(path + ": every entry of \"scenes\" must be a scene name");
        order_.push_back(s.get<std::string>());
    }
    if (order_.empty()) throw SceneError(path + ": \"scenes\" is empty; it needs the boot scene first");
    orderRead_ = true;
    return order_;
}

bool SceneLoader::has(const std::string& name) {
    const auto& order = buildOrder();
    return std::find(order.begin(), order.end(), name) != order.end();
}

// Needs both a place in the build list and a file on disk. The error code keeps a failed disk
// query from throwing and makes it a plain false; a bad build list still throws, through has().
bool SceneLoader::available(const std::string& name) {
    std::error_code error;
    return has(name) && std::filesystem::is_regular_file(scenePath(name), error);
}

// Results are stored per scene and then per list of answers from its choice functions. If the one
// choice answered 2, the key is {2}; when it later answers 0, the scene is read again and stored
// under {0}, and a return to 2 finds the first result.
const SceneLoader::Pictures& SceneLoader::picturesOf(const std::string& name) {
    const auto chosenNow = [](const Known& known) {
        std::vector<int> chosen;
        for (const auto& choice : known.choices) chosen.push_back(choice());
        return chosen;
    };
    if (auto it = picturesOf_.find(name); it != picturesOf_.end())
        if (auto made = it->second.byChoice.find(chosenNow(it->second)); made != it->second.byChoice.end())
            return made->second;
    Known& known = picturesOf_[name];
    // The scan below appends, so without this a second reading would list each choice twice and
    // make keys like {0, 0} that no longer match the earlier {2} in length.
    known.choices.clear();
    std::set<int> ids;
    Pictures pictures;
    try {
        const std::string path = scenePath(name);
        const json scene = readJson(path);
        if (scene.is_object() && scene.contains("objects") && scene["objects"].is_array()) {
            std::vector<Entry> entries;
            std::deque<json> included;
            // The file's name on its own: an include grows the chain, which may move its strings.
            std::vector<std::string> chain{path};
            gather(scene["objects"], path, world_.config().assetsDir + "/scenes", chain, included, entries);
            const Unchosen unchosen = leaveOutUnchosen(entries, known.choices);
            const std::map<std::string, Object*> noObjects;
            // Nothing is created on this path, so the name table is empty. The context is there to
            // decode values, and the errors it raises are caught by the helpers.
            LoadContext ctx(world_, path, noObjects);
            for (const Entry& entry : entries) {
                if (unchosen.hides(*entry.object)) continue;
                // Collecting from the narrowed copy is what keeps a choice field's other sprites
                // out of the result.
                const json shown = unchosen.shown(*entry.object);
                collectSprites(shown, world_.sprites(), ids, pictures.scrolling, placedOf(shown, ctx));
                collectLabels(shown, ctx, pictures.labels);
            }
        }
    } catch (const SceneError&) {
        // Loading the scene reports what is wrong with it; until then it has no pictures to make.
    }
    // The set has already removed repeats, so the ids come out once each and in rising order.
    pictures.sprites.assign(ids.begin(), ids.end());
    // A scene that could not be read is stored too, as an empty result under an empty key, and is
    // not read again on each call.
    return known.byChoice[chosenNow(known)] = std::move(pictures);
}

const std::vector<int>& SceneLoader::spritesOf(const std::string& name) { return picturesOf(name).sprites; }

void SceneLoader::build(const std::string& name) {
    const std::string path = scenePath(name);
    // The parsed JSON is a temporary that lives until the inner build() returns, which covers the
    // pointers that call keeps into it.
    build(readJson(path), path);
}

// All or nothing: on any exception the objects made so far are destroyed and the exception goes on
// to the caller. No component is enlisted or woken before every file error has had its chance to
// appear.
void SceneLoader::build(const json& scene, const std::string& file) {
    std::map<std::string, Object*> byName;
    LoadContext ctx(world_, file, byName);
    std::vector<Object*> created;
    struct ToFill {
        Component* component;
        const json* fields;
        // Fields are filled in a later pass over components from several files, so each remembers
        // its own for error messages.
        std::string file;
    };
    std::vector<ToFill> componentsToFill;
    std::vector<bool> activeFlags;
    static const std::set<std::string> objectKeys{"name", "tag", "parent", "position", "rotation",
                                                  "scale", "active", "components"};
    try {
        if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array() || scene.size() != 1)
            ctx.fail("expected { \"objects\": [ ... ] }");
        std::vector<Entry> entries;
        std::deque<json> included;
        std::vector<std::string> chain{file};
        gather(scene["objects"], file, world_.config().assetsDir + "/scenes", chain, included, entries);

        // 1: every object, so that references may point forwards.
        for (size_t i = 0; i < entries.size(); ++i) {
            const json& o = *entries[i].object;
            ctx.file = entries[i].file;
            // Stands in until the name is known. It counts in the list after includes are
            // expanded, unlike the entry numbers in include errors, which count within one file.
            ctx.object = "#" + std::to_string(i);
            if (!o.is_object() || !o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())
                ctx.fail("every object needs a \"name\"");
            const std::string name = o["name"].get<std::string>();
            ctx.object = name;
            if (byName.count(name)) ctx.fail("the name is used twice in this scene");
            for (auto& [key, value] : o.items())
                if (!objectKeys.count(key)) {
                    ctx.field = key;
                    ctx.fail("unknown key (an object has: name, tag, parent, position, rotation, scale, active, components)");
                }
            Object* obj = world_.createObject(name);
            // Recorded at once, so that a failure on the very next line of the file still destroys
            // this object.
            created.push_back(obj);
            byName[name] = obj;
            obj->active_ = false;  // no lifecycle until the whole scene is built
        }

        // 2: tree, transform, components.
        for (size_t i = 0; i < entries.size(); ++i) {
            const json& o = *entries[i].object;
            ctx.file = entries[i].file;
            Object* obj = created[i];
            ctx.object = obj->name();
            ctx.component.clear();
            // Looking a key up also makes it the field named in errors, so the read that follows
            // needs no setup of its own.
            auto fieldOf = [&](const char* key) -> const json* {
                ctx.field = key;
                return o.contains(key) ? &o[key] : nullptr;
            };
            if (auto* j = fieldOf("tag")) {
                std::string tag;
                FieldCodec<std::string>::read(*j, ctx, tag);
                obj->setTag(tag);
            }
            if (auto* j = fieldOf("parent"); j && !j->is_null()) {
                std::string parent;
                FieldCodec<std::string>::read(*j, ctx, parent);
                // Looks in this scene alone, not among survivors as findObject() does. Parent
                // links therefore stay within `created`, which the loop check and the cleanup on
                // failure both depend on.
                if (!byName.count(parent)) ctx.fail("no object named '" + parent + "' in this scene");
                obj->parent_ = byName[parent];
                obj->parent_->children_.push_back(obj);
            }
            if (auto* j = fieldOf("position")) obj->localPosition_ = readVec3(*j, ctx, {}, false);
            if (auto* j = fieldOf("rotation")) obj->localEuler_ = readVec3(*j, ctx, {}, false);
            if (auto* j = fieldOf("scale")) obj->localScale_ = readVec3(*j, ctx, {1, 1, 1}, true);
            bool active = true;
            if (auto* j = fieldOf("active")) FieldCodec<bool>::read(*j, ctx, active);
            // Exactly one flag per object, pushed before the early continue below: `activeFlags`
            // is matched to `created` by index at the end.
            activeFlags.push_back(active);
            ctx.field.clear();
            const json* comps = fieldOf("components");
            // The lookup has just set the field to "components"; cleared so that errors about a
            // single component do not name it.
            ctx.field.clear();
            if (!comps) continue;
            if (!comps->is_array()) {
                ctx.field = "components";
                ctx.fail("expected a list of components");
            }
            for (auto& c : *comps) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    ctx.fail("every component needs a \"type\"");
                const std::string type = c["type"].get<std::string>();
                ctx.component = type;
                const TypeInfo* info = ComponentRegistry::instance().find(type);
                if (!info) ctx.fail("unknown component type");
                auto component = info->create();
                // Taken before the pointer is moved into the object, which owns the component from
                // then on.
                Component* raw = component.get();
                obj->components_.push_back(std::move(component));
                raw->object_ = obj;
                raw->typeInfo_ = info;
                componentsToFill.push_back({raw, &c, ctx.file});
            }
            ctx.component.clear();
        }
        // The last entry may have come from an included file, while a loop belongs to the scene as
        // a whole.
        ctx.file = file;
        failOnParentLoop(created, ctx);

        // 3: fields, now that every object and component exists.
        for (auto& [component, j, fromFile] : componentsToFill) {
            ctx.file = fromFile;
            ctx.object = component->object().name();
            ctx.component = component->typeInfo()->name;
            for (auto& [key, value] : j->items()) {
                if (key == "type") continue;
                ctx.field = key;
                // Belongs to every component rather than to a type's described fields, so it is
                // read apart from them.
                if (key == "enabled") {
                    FieldCodec<bool>::read(value, ctx, component->enabled_);
                    continue;
                }
                const FieldInfo* f = component->typeInfo()->field(key);
                if (!f) {
                    std::vector<std::string> names;
                    for (auto& known : component->typeInfo()->fields) names.push_back(known.name);
                    ctx.fail("unknown field" + (names.empty() ? std::string(" (this type has none)")
                                                              : " (known: enabled, " + joinNames(names) + ")"));
                }
                f->read(*component, value, ctx);
            }
            ctx.field.clear();
            // Runs after all of this component's keys are read, so a check can compare fields with
            // each other. It also runs for fields the file leaves out, which still hold their
            // defaults.
            for (const FieldInfo& f : component->typeInfo()->fields)
                if (f.check) {
                    ctx.field = f.name;
                    f.check(*component, ctx);
                }
            ctx.field.clear();
        }
    } catch (...) {
        for (Object* o : created) {  // the tree may be half linked, or a loop
            o->parent_ = nullptr;
            o->children_.clear();
        }
        // With the links cut, no object can be reached through another while they are being
        // destroyed.
        for (Object* o : created) world_.destroy(o);
        world_.flushDestroyed();
        throw;
    }

    // 4: the scene is whole: register components, then wake them up in file order.
    for (auto& [component, j, fromFile] : componentsToFill) {
        // Numbers are given out only after success and in file order, which is what settles the
        // drawing order of sprites that share a sortingOrder.
        component->creationIndex_ = world_.nextCreationIndex_++;
        // Every component is enlisted before the first one wakes, so none starts in a half
        // registered scene.
        world_.enlist(*component);
    }
    // All flags go in before anything is enabled, since whether an object is active in the
    // hierarchy depends on its parents' flags too.
    for (size_t i = 0; i < created.size(); ++i) created[i]->active_ = activeFlags[i];
    // Starts from roots only and leaves their children to enableTree(), so that no child is
    // started a second time on its own.
    for (Object* obj : created)
        if (!obj->parent_ && obj->activeInHierarchy()) world_.enableTree(*obj);
}

}  // namespace nk
