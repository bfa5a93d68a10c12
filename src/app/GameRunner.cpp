#include "app/GameRunner.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "app/GameComponents.h"
#include "app/PrintPrefs.h"
#include "app/autoplay/Autoplay.h"
#include "app/monkey/Monkey.h"
#include "platform/backend/EndSignals.h"
#include "platform/backend/FullScreenChoice.h"
#include "platform/backend/Paths.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scenes/SceneLoader.h"
#include "interaction/BiggerTargets.h"
#include "interaction/PlayByInput.h"
#include "shell/Journey.h"
#include "shell/LanguageSetting.h"
#include "shell/SoundSetting.h"

namespace noodle {

namespace {

// Beside the binary in the build tree; in share/noodle-kitchen of the install, found from the
// binary so a moved install still plays; else in the working folder.
std::string assetsDirFor(const GameOptions& o) {
    if (o.assetsDir) return *o.assetsDir;
    const std::string binary = nk::executableDir();
    for (const std::string& dir : {binary + "assets", binary + NOODLE_ASSETS_FROM_BINARY})
        if (std::filesystem::is_directory(dir + "/scenes")) return dir;
    return "assets";
}

// The compiled catalogues: in the build tree beside the binary, installed in share/locale.
std::string localeDirFor() {
    const std::string binary = nk::executableDir();
    if (std::filesystem::is_directory(binary + "locale")) return binary + "locale";
    return binary + NOODLE_LOCALE_FROM_BINARY;
}

std::string dataDirFor(const GameOptions& o) { return o.dataDir ? *o.dataDir : nk::defaultDataDir(); }

// Every launch draws differently (the menu's rate-us card comes up on some, not on all); a seed
// that fits --seed, so the trace's run_started repeats any run.
uint64_t freshSeed() {
    std::random_device system;
    return ((uint64_t(system()) << 32) | system()) & uint64_t(LLONG_MAX);
}

}  // namespace

void setUpWorld(nk::World& world) { world.setFallbackScene("MainMenu"); }

void setUpScreen(nk::World& world, const GameOptions& options) {
    if (options.kiosk) {
        world.fixFullScreen();
        world.forbidLinksOut();
    } else {
        world.setFullScreen(options.fullScreen.value_or(world.prefs().getInt(nk::kFullScreenKey, 1) != 0));
    }
}

int runGame(const GameOptions& options) {
    nk::catchEndSignals();  // from the start: a request while the first scene loads saves and ends too
    const std::string dataDir = dataDirFor(options);
    if (dataDir.empty()) {  // playing on would lose every coin at the end without a word
        std::fprintf(stderr,
                     "noodle-kitchen: no folder for the saved game could be made in the user's data folder; "
                     "give --data-dir a folder the game may write to\n");
        return 2;
    }
    std::string problem;
    if (options.printPrefs) {
        if (nk::DataFolderLock::lookable(dataDir, problem)) return printPrefs(dataDir);
        std::fprintf(stderr, "noodle-kitchen: %s\n", problem.c_str());
        return 2;
    }
    const auto dataLock = nk::DataFolderLock::take(dataDir, problem);  // held until the run ends
    if (!dataLock) {
        std::fprintf(stderr, "noodle-kitchen: %s\n", problem.c_str());
        return 2;
    }
    const bool readOnly = !dataLock->writable(problem);
    if (readOnly)  // a child still plays; the grown-ups' panel says so too
        std::fprintf(stderr,
                     "noodle-kitchen: the data folder '%s' cannot be written to (%s): the game plays, but what is "
                     "earned is kept only until it ends\n",
                     dataDir.c_str(), problem.c_str());

    registerGameComponents();
    resetRunState();
    const uint64_t seed = options.seed.value_or(freshSeed());
    const nk::WorldConfig config{.assetsDir = assetsDirFor(options),
                                 .localeDir = localeDirFor(),
                                 .dataDir = dataDir,
                                 .dataReadOnly = readOnly,
                                 .seed = seed,
                                 .screenSize = options.size,
                                 .logFile = options.logFile,
                                 .consoleLogLevel = options.logLevel,
                                 .traceFile = options.traceFile,
                                 .adsLatency = options.adsLatency,
                                 .adsFill = options.adsFill};
    nk::Engine engine(config);
    nk::World& world = engine.world();
    if (!world.outputsOpen()) {
        std::fprintf(stderr, "noodle-kitchen: cannot write the log file '%s' or the trace file '%s'\n",
                     options.logFile.c_str(), options.traceFile.c_str());
        return 2;
    }

    world.traceEvent("run_started", {{"seed", seed}});
    setUpWorld(world);
    setUpScreen(world, options);
    startLanguage(world, options.language, [](const char* name) { return std::getenv(name); });
    if (options.playBy) choosePlayBy(world, *options.playBy);
    applyTargetScale(world);
    if (options.mute) muteSound(world);
    applySoundSetting(world);

    nk::RunOptions run;
    run.seconds = options.seconds;
    run.screenshots = options.screenshots;
    // Taps, keys or a switch become the pointer the game knows, whoever plays: a child or the autoplay.
    PlayByInput ways;
    run.driver = [&](nk::World& w, nk::Input& in) { ways.translate(w, in); };
    std::unique_ptr<Autoplay> autoplay;
    if (options.autoplay) {
        autoplay = std::make_unique<Autoplay>(options.dishes, &ways);
        run.driver = [&](nk::World& w, nk::Input& in) {
            autoplay->drive(w, in);
            ways.translate(w, in);
        };
        run.done = [&](nk::World&) { return autoplay->finished(); };
    }
    std::unique_ptr<Monkey> monkey;
    if (options.monkey) {
        monkey = std::make_unique<Monkey>(*options.monkey, seed);
        run.driver = [&](nk::World& w, nk::Input& in) { monkey->drive(w, in); };
        run.done = [&](nk::World& w) {
            monkey->check(w);
            return monkey->finished();
        };
    }
    if (!options.headless) world.allowGameToLeaveFullScreen(options.titleWindowed);
    try {
        const auto& order = world.scenes().buildOrder();  // checked at start, with --scene too
        Journey::of(world);
        // Before the window opens, which makes the first frame's pictures meanwhile.
        world.loadSceneNow(options.scene ? *options.scene : order.front());
        std::unique_ptr<nk::Backend> backend;
        if (options.headless) {
            auto headless = std::make_unique<nk::HeadlessBackend>();
            if (!options.screenshots.empty() && !headless->openFrames(world)) return 1;
            backend = std::move(headless);
        } else {
            backend = nk::makeSdlBackend(world, {.kiosk = options.kiosk, .hideCursor = options.hideCursor});
        }
        if (!backend) return 1;
        const int status = nk::runLoop(world, *backend, std::move(run));
        if (autoplay) std::fputs(autoplay->report().c_str(), stdout);
        if (!monkey) return status;
        std::fputs(monkey->report(world).c_str(), stdout);
        return monkey->brokeARule() ? 1 : status;
    } catch (const nk::SceneError& e) {
        std::fprintf(stderr, "noodle-kitchen: %s\n", e.what());
        world.prefs().save();  // coins earned in the last half second before a bad scene stay earned
        return 2;
    }
}

}  // namespace noodle
