// World: one running game. It owns the objects of the loaded scene (and those that survive loads),
// the clocks, the random source, the log and trace, and hands out the engine's services, which the
// engine around it (engine/Engine.h) makes and wires, and whose frame it runs:
//
//   1 clocks  2 input snapshot  3 queued main-loop work (ad events)  4 Start of new components
//   5 pointer events on colliders  6 Update  7 tweens and their completions  8 sequences
//   9 trigger enters  10 deferred destruction  11 requested scene load  12 the store's due changes
//
// A paused game (in the background, or under a full-screen ad) skips 7 and 8 and its game time
// stands still. Rendering is the backend's, after step(). A headless backend steps with a fixed 1/60 s.
//
// The World knows its services by name only: a module includes the header of each service it uses.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/SceneSource.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace nk {

class AudioSystem;
class Camera;
class ClipRegistry;
class Engine;
class MaterialTable;
class MotionEngine;
class Physics;
class PrefStore;
class SceneLoader;
class SpriteRegistry;
class TweenEngine;
class Words;
class AdsSdk;
struct CopyMap;

// Which way up a phone or tablet shows the game.
enum class ScreenOrientation { Any, LandscapeLeft, LandscapeRight, Portrait };

struct WorldConfig {
    std::string assetsDir = "assets";
    std::string localeDir{};  // the compiled catalogues, one folder per language; empty: English only
    std::string dataDir{};    // where the preference store lives; empty: keep it in memory only
    bool dataReadOnly = false;  // the game may not write there: the store keeps values for the session
    uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
    std::string logFile{};    // the diagnostic log, every level; empty: standard error
    // Without a log file, the lowest level shown on standard error.
    LogLevel consoleLogLevel = LogLevel::Warning;
    bool keepLogLines = false;  // keep every log line in memory (tests read them)
    std::string traceFile{};  // engine events, one JSON object per line; empty: none
    double adsLatency = 1.0;  // seconds a simulated ad takes to load
    double adsFill = 1.0;     // share of simulated ad loads that succeed
};

// The services the World hands out; the engine that made them sets them.
struct WorldServices {
    PrefStore* prefs = nullptr;
    Words* words = nullptr;
    SpriteRegistry* sprites = nullptr;
    ClipRegistry* clips = nullptr;
    MaterialTable* materials = nullptr;
    AudioSystem* audio = nullptr;
    TweenEngine* tweens = nullptr;
    MotionEngine* motion = nullptr;
    Physics* physics = nullptr;
    SceneLoader* scenes = nullptr;
    SceneSource* sceneSource = nullptr;  // the scene loader, as the World uses it
    AdsSdk* ads = nullptr;
};

// What the World asks of the engine around it: the whole frame, in its order, and the moment the
// game pauses or resumes (the sound stops at once; the store is saved on the way to the background).
class WorldEngine {
public:
    virtual void runFrame(float realStep) = 0;
    virtual void pauseChanged(bool background, bool paused) = 0;

protected:
    ~WorldEngine() = default;
};

class World {
public:
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // False when the log or trace file named in the config could not be opened.
    bool outputsOpen() const { return outputsOpen_; }

    // One frame of `realStep` seconds of real time (scaled by the time scale for game time).
    void step(float realStep) { engine_.runFrame(realStep); }
    // Replaces this frame's input snapshot (the backend calls it before step). The game's input
    // settings (multi-touch, cursor) carry over from the frame before.
    void setInput(Input input) {
        input.multiTouchEnabled = input_.multiTouchEnabled;
        input.cursorVisible = input_.cursorVisible;
        input_ = std::move(input);
    }

    // Objects.
    Object* createObject(const std::string& name, Object* parent = nullptr);
    // A copy of the template with its components and children, under `parent` (null: the root). The
    // copy's reference fields that pointed into the template point into the copy instead.
    Object* instantiate(const Object& original, Object* parent = nullptr);
    // First object of this name, active or not, that is not being destroyed.
    Object* find(const std::string& name) const;
    // The same, for an object the game cannot do without: a missing one is logged once per scene
    // ("Scene 'S' has no object named 'N'"), so a misspelt name in a scene file is seen, not silent.
    Object* findNeeded(const std::string& name);
    template <class T>
    T* findComponent() const {
        for (T* t : componentsOf<T>())
            if (!t->destroyed()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    // Marks for destruction at the end of the frame; twice, or a parent then its child, is harmless.
    void destroy(Object* object);
    void destroy(Component* component);
    void dontDestroyOnLoad(Object* object);

    // Scenes. Loads happen at the end of the frame; a name outside the build order is logged and the
    // current scene stays. A scene that fails to load then (a missing or broken file) is logged and
    // traced, and the fallback scene loads instead: the game goes on rather than ending.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    // A load asked for in this frame and not made yet.
    const std::optional<std::string>& requestedScene() const { return pendingScene_; }
    const std::string& sceneName() const { return sceneName_; }
    // Loads a scene now (start-up and tests); throws SceneError on bad scene data.
    void loadSceneNow(const std::string& name);
    // Where a failed load at run time goes; empty: the error ends the run (tools and tests).
    void setFallbackScene(std::string name) { fallbackScene_ = std::move(name); }
    // A scene that is coming: a renderer makes its pictures in the background and keeps them
    // through the next change (the loading screen asks for the scene it leads to). Names outside
    // the build order are ignored.
    void prepareScene(const std::string& name);
    void prepareScene(int buildIndex);
    struct PreparedScene {
        std::string name;
        uint64_t duringLoad;  // sceneLoads() when it was asked for
    };
    // The scenes asked for during the last two loads.
    const std::vector<PreparedScene>& preparedScenes() const { return preparedScenes_; }
    // A picture that code may show any moment (an ad's card), asked for every frame while it may:
    // made in the background and kept while asked for, through the next change when it was asked
    // for in the frame before it, like a prepared scene's; let go once no longer asked for, unless
    // the scene or the screen uses it.
    void prepareSprite(int spriteId);
    struct PreparedSprite {
        int id;
        uint64_t duringLoad;
        uint64_t lastAsked;  // time().frameCount when it was last asked for
    };
    const std::vector<PreparedSprite>& preparedSprites() const { return preparedSprites_; }
    // Scenes loaded in this run so far: a renderer sees a change by it.
    uint64_t sceneLoads() const { return sceneLoads_; }

    // By-name calls: every component of the object that has the method receives it. Returns false
    // (and logs one line) when none does.
    bool sendMessage(Object* target, const std::string& method);
    bool sendMessage(Object* target, const std::string& method, int arg);
    // Calls the method on this one component; false when its type has no such method.
    bool callMethod(Component& component, const std::string& method, std::optional<int> arg);

    // Work to run on the main loop at the start of the next frame (events from the ads SDK).
    void post(std::function<void()> work) { posted_.push_back(std::move(work)); }

    // Services.
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    // The game's diagnostic lines are debug lines; the engine says how much a line matters.
    void log(const std::string& line) { log_.write(line); }
    void log(LogLevel level, const std::string& line) { log_.write(line, level); }
    Trace& trace() { return trace_; }
    void traceEvent(const std::string& name, nlohmann::json fields = nlohmann::json::object());
    const Input& input() const { return input_; }
    Input& input() { return input_; }
    SequenceScheduler& sequences() { return sequences_; }
    TweenEngine& tweens() { return *services_.tweens; }
    MotionEngine& motion() { return *services_.motion; }
    Physics& physics() { return *services_.physics; }
    AudioSystem& audio() { return *services_.audio; }
    SpriteRegistry& sprites() { return *services_.sprites; }
    ClipRegistry& clips() { return *services_.clips; }
    MaterialTable& materials() { return *services_.materials; }  // texture offsets shared by renderers
    PrefStore& prefs() { return *services_.prefs; }
    Words& words() { return *services_.words; }  // the chosen language's words; English until one is chosen
    SceneLoader& scenes() { return *services_.scenes; }
    AdsSdk& ads() { return *services_.ads; }
    const WorldConfig& config() const { return config_; }

    Vec2 screenSize() const { return config_.screenSize; }
    void setScreenSize(Vec2 size) { config_.screenSize = size; }
    // The camera the game looks through: the first enabled one, kept until it goes or is switched off.
    // (A template only so that the World needs no camera header: the caller's Camera is complete.)
    template <class C = Camera>
    C* mainCamera() const {
        // Asked for every frame (pointer events, the ads' overlay): look it up only when the last one went.
        if (auto* cam = static_cast<C*>(mainCamera_.get()); cam && cam->isActiveAndEnabled()) return cam;
        mainCamera_.reset();
        for (Component* c : components_)
            if (auto* cam = dynamic_cast<C*>(c); cam && cam->isActiveAndEnabled()) {
                mainCamera_ = c;
                return cam;
            }
        return nullptr;
    }
    // Quitting: the backend ends the run loop after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The engine's full-screen mode; the window follows it (F11 toggles it too). A kiosk fixes it
    // on, and then nothing switches it off.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen || fullScreenFixed_; }
    void fixFullScreen() { fullScreen_ = fullScreenFixed_ = true; }
    bool fullScreenFixed() const { return fullScreenFixed_; }
    // A kiosk opens no other program: links out are shown to the grown-up, never opened
    // (`openUrl` refuses them).
    void forbidLinksOut() { linksOutForbidden_ = true; }
    bool linksOutForbidden() const { return linksOutForbidden_; }
    // The game's own wish to leave full screen (the balloon title asks, as it would on a phone). On a
    // desktop it is a grown-up's choice whether a scene may shrink the window: granted only when
    // allowed, and never in a kiosk, which does not allow it.
    void leaveFullScreen() {
        if (gameMayLeaveFullScreen_ && !fullScreenFixed_) fullScreen_ = false;
    }
    void allowGameToLeaveFullScreen(bool allowed) { gameMayLeaveFullScreen_ = allowed; }
    // Phones and tablets hold the picture this way up. A desktop window cannot turn, so there the
    // wish is only kept.
    void setScreenOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    ScreenOrientation screenOrientation() const { return orientation_; }
    // Background/foreground. A paused game stands still: game time, tweens of both families, timed
    // sequences and sounds hold, and go on where they were; posted work, Start and Update still run.
    // In the background real time stops too and the store is saved on the way out. The World also
    // pauses the game by itself while a full-screen ad is up, from the frame after it opens to the
    // frame after it closes; real time then runs on, for the ad.
    void setPaused(bool paused);
    // Components in creation order (renderers and tests walk them).
    const std::vector<Component*>& components() const { return components_; }
    // Those of type T or derived from it, in creation order, those marked for destruction included
    // until they go. Each kind is gathered again only after components come or go, so a frame that
    // asks often walks the whole world rarely; the list holds until then (copy it before calling
    // code that may add a component).
    // Moves each time components come or go: a list gathered from components() holds until it moves.
    uint64_t componentsGeneration() const { return componentsChanged_; }
    template <class T>
    const std::vector<T*>& componentsOf() const {
        Kind& kind = kinds_[std::type_index(typeid(T))];
        if (!kind.list) kind.list = std::make_shared<std::vector<T*>>();
        auto& list = *static_cast<std::vector<T*>*>(kind.list.get());
        if (kind.generation != componentsChanged_) {
            list.clear();
            for (Component* c : components_)
                if (auto* t = dynamic_cast<T*>(c)) list.push_back(t);
            kind.generation = componentsChanged_;
        }
        return list;
    }

private:
    friend class Object;
    friend class SceneLoader;
    friend class Engine;  // makes the World, sets its services and runs the frame's steps below
    World(WorldConfig config, WorldEngine& engine);
    enum class PauseReason { Background, FullScreenAd };
    void pauseFor(PauseReason reason, bool paused);
    void runPosted();
    void attach(Object& object, Component& component);
    // Into the world's list, to start when first enabled.
    void enlist(Component& component);
    void awakeAndEnable(Component& component);
    void disableTree(Object& object);
    void enableTree(Object& object);
    void runStarts();
    void runUpdates();
    void flushDestroyed();
    void flushSceneLoad();
    // Every object goes, as at the end of a run (the engine does it while the services still stand).
    void destroyEverything();
    void markDestroyed(Object& object);
    void destroyNow(Object& object);
    void copyInto(const Object& original, Object& copy, CopyMap& made);

    WorldConfig config_;
    WorldEngine& engine_;
    WorldServices services_;
    Time time_;
    Random random_;
    Log log_;
    Trace trace_;
    Input input_;
    SequenceScheduler sequences_{time_};
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    uint64_t componentsChanged_ = 0;  // counts the changes to components_
    struct Kind {
        uint64_t generation = ~uint64_t(0);
        std::shared_ptr<void> list;  // std::vector<T*>
    };
    mutable std::map<std::type_index, Kind> kinds_;
    std::vector<Component*> pendingStart_;
    std::vector<std::function<void()>> posted_;
    // Destroyed since the last flush, in the order destroy was called.
    std::vector<Object*> goingObjects_;
    std::vector<Component*> goingComponents_;
    uint64_t nextCreationIndex_ = 1;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    std::string fallbackScene_;
    std::set<std::string> reportedMissing_;  // names findNeeded logged in this scene
    uint64_t sceneLoads_ = 0;
    std::vector<PreparedScene> preparedScenes_;
    std::vector<PreparedSprite> preparedSprites_;
    bool quitRequested_ = false;
    bool outputsOpen_ = true;
    bool fullScreen_ = false;
    bool gameMayLeaveFullScreen_ = false;
    ScreenOrientation orientation_ = ScreenOrientation::Any;
    bool fullScreenFixed_ = false;
    bool linksOutForbidden_ = false;
    mutable Ref<Component> mainCamera_;
};

}  // namespace nk
