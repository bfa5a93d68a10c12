#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/ads/AdsSdk.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/PointerEvents.h"
#include "platform/motion/MotionEngine.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/text/Words.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/MaterialTable.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/tween/TweenEngine.h"

namespace nk {

Engine::Engine(WorldConfig config) : world_(std::move(config), *this) {
    // In this order, each handed to the World as soon as it is made: a service may ask the World for
    // one made before it.
    WorldServices& services = world_.services_;
    const WorldConfig& made = world_.config();
    prefs_ = std::make_unique<PrefStore>(
        made.dataDir, [this](const std::string& line) { world_.log(LogLevel::Warning, line); },
        made.dataReadOnly ? PrefStore::Access::ReadOnly : PrefStore::Access::ReadWrite);
    prefs_->onSaved([this] {
        lastPrefsSave_ = world_.time().realtimeSinceStartup;
        world_.traceEvent("prefs_saved");
    });
    services.prefs = prefs_.get();
    services.words = (words_ = std::make_unique<Words>(made.localeDir)).get();
    services.sprites = (sprites_ = std::make_unique<SpriteRegistry>(made.assetsDir)).get();
    services.clips = (clips_ = std::make_unique<ClipRegistry>(made.assetsDir)).get();
    services.materials = (materials_ = std::make_unique<MaterialTable>()).get();
    services.audio = (audio_ = std::make_unique<AudioSystem>(world_)).get();
    services.tweens = (tweens_ = std::make_unique<TweenEngine>(world_)).get();
    services.motion = (motion_ = std::make_unique<MotionEngine>(world_)).get();
    services.physics = (physics_ = std::make_unique<Physics>(world_)).get();
    pointerEvents_ = std::make_unique<PointerEvents>(world_);
    services.scenes = (scenes_ = std::make_unique<SceneLoader>(world_)).get();
    services.sceneSource = scenes_.get();
    services.ads = (ads_ = std::make_unique<AdsSdk>(world_)).get();
}

Engine::~Engine() {
    // The scene goes first, so components see their services while they go.
    world_.destroyEverything();
}

void Engine::runFrame(float realStep) {
    World& w = world_;
    // An ad opened in the last frame holds the game from this one on, before the clocks move.
    w.pauseFor(World::PauseReason::FullScreenAd, ads_->showingFullScreen());
    w.time_.advance(realStep);                     // 1
    // 2: the backend set this frame's input snapshot before calling step.
    w.runPosted();                                 // 3
    ads_->update();                                // a full-screen ad takes the frame's input
    w.runStarts();                                 // 4
    pointerEvents_->dispatch();                    // 5
    w.runUpdates();                                // 6
    if (!w.time_.paused()) {
        // Tweens before sequences: a sequence that waited as long as a tween lasts sees it finished.
        tweens_->step();                           // 7
        motion_->step();
        w.sequences_.resume();                     // 8
    }
    physics_->deliverTriggerEnters();              // 9
    audio_->update();
    w.flushDestroyed();                            // 10
    w.flushSceneLoad();                            // 11
    savePrefsWhenDue();                            // 12
}

void Engine::pauseChanged(bool background, bool paused) {
    audio_->update();  // the sound stops now, not at the next frame (the backend may stop stepping)
    if (paused && background) prefs_->save();
}

void Engine::savePrefsWhenDue() {
    // Coins and unlocks reach the disk within half a second of being earned, so a kill or a power cut
    // loses none; changes in between are written together, at most twice a second. In the background
    // the clocks stand still, and a reward that arrives there is written at once.
    // A failing disk is tried again after a pause that doubles each time, up to half a minute.
    constexpr double kSaveInterval = 0.5, kLongestRetryPause = 30;
    const Time& time = world_.time();
    const bool now = time.inBackground && prefs_->keepsProgress();
    if (prefs_->unsaved() && (now || time.realtimeSinceStartup - lastPrefsSave_ >= savePause_)) {
        // The background's save waits for the disk: the game may be ended there.
        if (time.inBackground ? prefs_->save() : prefs_->saveInBackground()) {
            savePause_ = kSaveInterval;
        } else {
            lastPrefsSave_ = time.realtimeSinceStartup;
            savePause_ = std::min(savePause_ * 2, kLongestRetryPause);
        }
    }
}

}  // namespace nk
