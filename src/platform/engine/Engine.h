// Engine: one running game, wired. It makes the World and every service the World hands out (each
// module is given the World, and the World knows the services by name only), and it runs the frame
// in its order (see core/World.h). Everything that plays a game, the game binary, a tool or a test,
// starts here.
#pragma once
#include <memory>

#include "platform/core/World.h"

namespace nk {

class PointerEvents;

class Engine final : WorldEngine {
public:
    explicit Engine(WorldConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return world_; }

private:
    void runFrame(float realStep) override;
    void pauseChanged(bool background, bool paused) override;
    void savePrefsWhenDue();

    World world_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<Words> words_;
    std::unique_ptr<SpriteRegistry> sprites_;
    std::unique_ptr<ClipRegistry> clips_;
    std::unique_ptr<MaterialTable> materials_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<MotionEngine> motion_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<PointerEvents> pointerEvents_;
    std::unique_ptr<SceneLoader> scenes_;
    std::unique_ptr<AdsSdk> ads_;
    double lastPrefsSave_ = -1e9;  // real time of the store's last write, or of its last failed try
    double savePause_ = 0.5;       // before the next write: longer while writes fail
};

}  // namespace nk
