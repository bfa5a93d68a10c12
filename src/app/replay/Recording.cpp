/*
 * Writes a play session as text, one JSON object per line, and plays such a text back frame by
 * frame. The first line holds the starting options and the store, later ones only what changed,
 * and the last the frame count. Recorder needs beforePlayer, the player's move and then taken in
 * each frame; write adds the ending. Replay checks the text in read, then drive counts the same
 * frame numbers, puts back the recorded input, log lines and scene loads, and notes in misfit_
 * when a scene comes at another frame.
 */
#include "app/replay/Recording.h"

#include <fstream>
#include <map>

#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace noodle {

namespace {

using nlohmann::json;

constexpr int kFormat = 1;
constexpr const char* kFormatKey = "noodle-kitchen recording";
constexpr float kUsualStep = 1.0f / 60.0f;

// Leaves out usual values: an empty list gets no key, and "m" and "c" appear only when false.
// readInput fills these in again, so the two must change together.
json inputJson(const nk::Input& in) {
    const nk::PointerState& p = in.pointer;
    json j = {{"p", {p.position.x, p.position.y, int(p.down), int(p.held), int(p.up)}}};
    for (const nk::Touch& t : in.touches) j["t"].push_back({t.fingerId, int(t.phase), t.position.x, t.position.y});
    for (const nk::AppEvent& e : in.appEvents) j["e"].push_back({int(e.kind), e.size.x, e.size.y});
    for (const nk::Key k : in.keys) j["k"].push_back(int(k));
    if (!in.multiTouchEnabled) j["m"] = 0;
    if (!in.cursorVisible) j["c"] = 0;
    return j;
}

nk::Vec2 vec(const json& x, const json& y) { return {x.get<float>(), y.get<float>()}; }

// A recorded input of this format, or a json exception.
void readInput(const json& j, nk::Input& in) {
    const json& p = j.at("p");
    in.pointer = {vec(p.at(0), p.at(1)), p.at(2) != 0, p.at(3) != 0, p.at(4) != 0};
    in.touches.clear();
    if (j.contains("t"))
        for (const json& t : j["t"]) {
            const int phase = t.at(1).get<int>();
            // Checked before the cast, so a number outside the enum fails the reading. A phase
            // added after Cancelled would be refused until this bound moves.
            if (phase < 0 || phase > int(nk::TouchPhase::Cancelled)) throw std::out_of_range("touch phase");
            in.touches.push_back({t.at(0).get<int>(), nk::TouchPhase(phase), vec(t.at(2), t.at(3))});
        }
    in.appEvents.clear();
    if (j.contains("e"))
        for (const json& e : j["e"]) {
            const int kind = e.at(0).get<int>();
            if (kind < 0 || kind > int(nk::AppEvent::Kind::Resize)) throw std::out_of_range("app event");
            in.appEvents.push_back({nk::AppEvent::Kind(kind), vec(e.at(1), e.at(2))});
        }
    in.keys.clear();
    if (j.contains("k"))
        for (const json& k : j["k"]) {
            const int key = k.get<int>();
            if (key < 0 || key > int(nk::Key::PutBack)) throw std::out_of_range("key");
            in.keys.push_back(nk::Key(key));
        }
    in.multiTouchEnabled = j.value("m", 1) != 0;
    in.cursorVisible = j.value("c", 1) != 0;
}

json optionalText(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

}  // namespace

Recorder::Recorder(const GameOptions& o, uint64_t seed, const nk::PrefStore& store) {
    json start = {{kFormatKey, kFormat},       {"seed", seed},            {"size", {o.size.x, o.size.y}},
                        {"scene", optionalText(o.scene)}, {"ads_latency", o.adsLatency}, {"ads_fill", o.adsFill},
                        {"mute", o.mute},            {"language", optionalText(o.language)}};
    start["store"] = {{"values", store.values()}, {"texts", store.texts()}};
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    text_ = start.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// Marks the log's length, so that taken can tell the lines added during the player's move from
// those already there.
void Recorder::beforePlayer(nk::World& world) { linesBefore_ = world.log().lines().size(); }

void Recorder::taken(nk::World& world, const nk::Input& input, float step) {
    // The limit is a count: with endAt_ at 300, frames 0 to 299 are kept and the end line says
    // 300.
    if (endAt_ && frame_ >= *endAt_) return;
    if (world.sceneName() != scene_) {
        scene_ = world.sceneName();
        text_ += json{{"f", frame_}, {"scene", scene_}}.dump() + "\n";
    }
    json line = {{"f", frame_}};
    // A finger held still for 100 frames writes its input once. The same key in two frames running
    // is written twice, because drive clears keys and events in a frame without an input of its
    // own.
    const json in = inputJson(input);
    // Events and keys last a frame: a frame that has some always says so.
    if (in != lastInput_ || !input.appEvents.empty() || !input.keys.empty()) line["in"] = lastInput_ = in;
    if (step != lastStep_) line["dt"] = lastStep_ = step;
    const auto& lines = world.log().lines();
    for (size_t i = linesBefore_; i < lines.size(); ++i) line["said"].push_back(lines[i]);
    if (const auto& load = world.requestedScene()) line["load"] = *load;
    // A line with only its frame number says nothing new and is dropped; the replay carries the
    // last input and step over the gap.
    if (line.size() > 1) text_ += line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    ++frame_;
}

bool Recorder::write(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text_ << json{{"end", frame_}}.dump() << "\n";
    // Closing flushes the buffer, so a failed last write shows in the test below.
    out.close();
    if (out) return true;
    error = "cannot write the recording " + path;
    return false;
}

// Returns null with error set on failure. Bad content throws and ends in the one catch, so the
// message can name the line reached.
std::unique_ptr<Replay> Replay::read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the recording " + path;
        return nullptr;
    }
    auto replay = std::make_unique<Replay>();
    replay->path_ = path;
    std::string line;
    long lineNumber = 0;
    try {
        bool ended = false;
        while (std::getline(in, line)) {
            ++lineNumber;
            if (line.empty()) continue;
            json j = json::parse(line);
            if (lineNumber == 1) {
                if (!j.is_object() || !j.contains(kFormatKey)) throw std::invalid_argument("it is not a recording");
                if (j[kFormatKey] != kFormat)
                    throw std::invalid_argument("it is a recording of format " + j[kFormatKey].dump() +
                                                ", this build plays format " + std::to_string(kFormat));
                // The seed, size and store are converted here and the results dropped, so that a
                // wrong type fails now, with its line number, and not once the replay is under
                // way.
                replay->start_ = std::move(j);
                (void)replay->start_.at("seed").get<uint64_t>();
                (void)vec(replay->start_.at("size").at(0), replay->start_.at("size").at(1));
                if (!replay->start_.contains("store")) replay->start_["store"] = json::object();  // an empty one
                json& store = replay->start_["store"];
                (void)store.value("values", json::object()).get<std::map<std::string, int>>();
                (void)store.value("texts", json::object()).get<std::map<std::string, std::string>>();
            } else if (j.contains("end")) {
                replay->lastFrame_ = j["end"].get<long>();
                ended = true;
            } else if (j.contains("scene")) {
                replay->scenes_.push_back({j.at("f").get<long>(), j["scene"].get<std::string>()});
            } else {
                if (j.contains("in")) {
                    // A scratch input, read only to refuse a bad one before play starts: drive
                    // reads it again without a catch.
                    nk::Input check;
                    readInput(j["in"], check);
                }
                if (j.contains("dt") && !(j["dt"].get<float>() > 0 && j["dt"].get<float>() <= 1))
                    throw std::out_of_range("a frame's step");
                replay->frames_.push_back(std::move(j));
            }
        }
        if (!ended) throw std::invalid_argument("it ends before its last frame (no \"end\" line)");
    } catch (const std::exception& e) {
        error = path + " is not a recording this build can play (line " + std::to_string(lineNumber) + ": " +
                e.what() + "); record it again";
        return nullptr;
    }
    return replay;
}

// Call it only on a replay that read returned: indexing a const json needs the key to be there,
// and read has made sure of seed and size.
void Replay::startFrom(GameOptions& o) const {
    o.seed = start_["seed"].get<uint64_t>();
    o.size = vec(start_["size"][0], start_["size"][1]);
    o.scene = start_.value("scene", json(nullptr)).is_string() ? std::optional(start_["scene"].get<std::string>())
                                                               : std::nullopt;
    o.adsLatency = start_.value("ads_latency", 1.0);
    o.adsFill = start_.value("ads_fill", 1.0);
    o.mute = start_.value("mute", false);
    if (start_.value("language", json(nullptr)).is_string()) o.language = start_["language"].get<std::string>();
    o.headless = true;
}

void Replay::restoreStore(nk::PrefStore& store) const {
    const json& recorded = start_["store"];
    for (const auto& [key, value] : recorded.value("values", json::object()).items()) store.setInt(key, value.get<int>());
    for (const auto& [key, value] : recorded.value("texts", json::object()).items())
        store.setString(key, value.get<std::string>());
}

// Looks at the waiting line without using it up, so call it before drive, which moves on a frame.
// A step holds until another is recorded: with 0.016 at frame 0 and 0.033 at frame 50, frames 0 to
// 49 get 0.016.
float Replay::step() {
    if (next_ < frames_.size() && frames_[next_]["f"] == frame_ && frames_[next_].contains("dt"))
        step_ = frames_[next_]["dt"].get<float>();
    return step_;
}

void Replay::checkScene(nk::World& world) {
    if (world.sceneName() == scene_) {
        // A change due in this very frame is not late yet: one recorded for frame 120 is reported
        // as missed at 121.
        if (nextScene_ < scenes_.size() && scenes_[nextScene_].first < frame_)
            misfit_ = path_ + " no longer fits this build: at frame " + std::to_string(scenes_[nextScene_].first) +
                      " it went to scene '" + scenes_[nextScene_].second + "', this build stayed in '" + scene_ +
                      "'; record it again";
        return;
    }
    scene_ = world.sceneName();
    // Frame and name must both match: a scene recorded at 120 but shown at 118 is a misfit, even
    // if the name is right.
    if (nextScene_ >= scenes_.size() || scenes_[nextScene_] != std::pair(frame_, scene_)) {
        const std::string expected = nextScene_ < scenes_.size()
                                         ? "scene '" + scenes_[nextScene_].second + "' at frame " +
                                               std::to_string(scenes_[nextScene_].first)
                                         : "no other scene";
        misfit_ = path_ + " no longer fits this build: at frame " + std::to_string(frame_) + " this build showed '" +
                  scene_ + "' where the recording saw " + expected + "; record it again";
        return;
    }
    ++nextScene_;
}

void Replay::drive(nk::World& world, nk::Input& input) {
    checkScene(world);
    const json* line = next_ < frames_.size() && frames_[next_]["f"] == frame_ ? &frames_[next_++] : nullptr;
    if (line && line->contains("in")) input_ = (*line)["in"];
    // The last recorded input goes on until a new one comes; before the first, the caller's stays.
    // Events and keys belong to one frame, so they are cleared, and a line for this frame is read
    // a second time to bring its own back. A key recorded at frame 10 is thus not pressed again at
    // 11.
    if (!input_.empty()) readInput(input_, input);
    input.appEvents.clear();
    input.keys.clear();
    if (line && line->contains("in")) readInput((*line)["in"], input);
    if (line && line->contains("said"))
        for (const json& said : (*line)["said"]) world.log(said.get<std::string>());
    if (line && line->contains("load")) world.loadScene((*line)["load"].get<std::string>());
    ++frame_;
    // The end line holds a count: with 300, this turns true once frame 299 has been played.
    atEnd_ = frame_ >= lastFrame_;
}

}  // namespace noodle
