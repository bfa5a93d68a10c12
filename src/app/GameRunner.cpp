#include "app/GameRunner.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "app/GameComponents.h"
#include "app/PrintPrefs.h"
#include "app/SettingsFiles.h"
#include "app/autoplay/Autoplay.h"
#include "app/monkey/Monkey.h"
#include "app/replay/Recording.h"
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
    // The names below are appended without a separator, so this path has to end in one.
    const std::string binary = nk::executableDir();
    // Looking for the scenes folder inside passes over an unrelated folder that is merely called
    // assets.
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

// An empty result means there is nowhere to save; runGame stops on it.
std::string dataDirFor(const GameOptions& o) { return o.dataDir ? *o.dataDir : nk::defaultDataDir(); }

// Every launch draws differently (the menu's rate-us card comes up on some, not on all); a seed
// that fits --seed, so the trace's run_started repeats any run.
uint64_t freshSeed() {
    std::random_device system;
    return ((uint64_t(system()) << 32) | system()) & uint64_t(LLONG_MAX);
}

// What a replay saw: its rules, or that the recording no longer fits (status 2).
int replayEnded(const Replay& replay, const MonkeyRules& rules, int status) {
    if (!replay.misfit().empty()) {
        std::fprintf(stderr, "noodle-kitchen: %s\n", replay.misfit().c_str());
        return 2;
    }
    for (const auto& b : rules.broken()) std::printf("Replay: broken rule at %s\n", b.c_str());
    if (rules.broken().empty()) std::puts("Replay: every rule held");
    return rules.broken().empty() ? status : 1;
}

// The run itself, on a data folder that is locked already ("" for a replay: the store in memory).
int playGame(GameOptions options, const std::string& dataDir, bool readOnly, std::unique_ptr<Replay> replay);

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

namespace {

// The settings files give the run's starting values; a school's locked ones hold against the
// command line too.
GameOptions withSettingsFiles(nk::World& world, GameOptions options) {
    std::vector<std::string> problems;
    options.kiosk = applySettingsFiles(world, settingsFilesFor([](const char* name) { return std::getenv(name); }),
                                       options.kiosk, problems);
    for (const std::string& problem : problems) std::fprintf(stderr, "noodle-kitchen: %s\n", problem.c_str());
    const nk::PrefStore& store = world.prefs();
    if (store.pinned(kSoundKey)) options.mute = false;
    if (store.pinned(nk::kFullScreenKey)) options.fullScreen.reset();
    if (store.pinned(kLanguageKey)) options.language.reset();
    if (store.pinned(kPlayByKey)) options.playBy.reset();
    return options;
}

}  // namespace

int runGame(const GameOptions& given) {
    nk::catchEndSignals();  // from the start: a request while the first scene loads saves and ends too
    GameOptions options = given;
    std::unique_ptr<Replay> replay;
    if (options.replay) {
        std::string error;
        replay = Replay::read(*options.replay, error);
        if (!replay) {
            std::fprintf(stderr, "noodle-kitchen: %s\n", error.c_str());
            return 2;
        }
        replay->startFrom(options);
        return playGame(options, "", false, std::move(replay));  // the recorded store, in memory only
    }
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
    return playGame(options, dataDir, readOnly, nullptr);
}

namespace {

int playGame(GameOptions options, const std::string& dataDir, bool readOnly, std::unique_ptr<Replay> replay) {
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
    // What the run holds until its last frame. On the heap: in the browser the frames come after
    // playGame has handed the page back (see driveFrames), and they are the last to let go of it.
    struct Play {
        explicit Play(const nk::WorldConfig& config) : engine(config) {}
        nk::Engine engine;
        PlayByInput ways;
        std::unique_ptr<Autoplay> autoplay;
        std::unique_ptr<Monkey> monkey;
        std::unique_ptr<Replay> replay;
        MonkeyRules replayRules;
        std::unique_ptr<Recorder> recorder;
        std::unique_ptr<nk::Backend> backend;
    };
    const auto held = std::make_shared<Play>(config);
    Play* p = held.get();
    p->replay = std::move(replay);
    nk::World& world = p->engine.world();
    if (!world.outputsOpen()) {
        std::fprintf(stderr, "noodle-kitchen: cannot write the log file '%s' or the trace file '%s'\n",
                     options.logFile.c_str(), options.traceFile.c_str());
        return 2;
    }

    if (p->replay) p->replay->restoreStore(world.prefs());
    world.traceEvent("run_started", {{"seed", seed}});
    if (!p->replay) options = withSettingsFiles(world, options);  // a replay's store holds what they gave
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
    run.driver = [p](nk::World& w, nk::Input& in) { p->ways.translate(w, in); };
    if (options.autoplay) {
        p->autoplay = std::make_unique<Autoplay>(options.dishes, &p->ways);
        run.driver = [p](nk::World& w, nk::Input& in) {
            p->autoplay->drive(w, in);
            p->ways.translate(w, in);
        };
        run.done = [p](nk::World&) { return p->autoplay->finished(); };
    }
    if (options.monkey) {
        p->monkey = std::make_unique<Monkey>(*options.monkey, seed);
        run.driver = [p](nk::World& w, nk::Input& in) { p->monkey->drive(w, in); };
        run.done = [p](nk::World& w) {
            p->monkey->check(w);
            if (p->monkey->brokeARule() && p->recorder) p->recorder->endSoon();
            return p->monkey->finished();
        };
    }
    if (p->replay) {
        world.log().keepLines(true);  // the rules read each frame's lines
        run.frameStep = [p] { return p->replay->step(); };
        run.driver = [p](nk::World& w, nk::Input& in) {
            p->replay->drive(w, in);
            p->ways.translate(w, in);
        };
        run.done = [p](nk::World& w) {
            p->replayRules.check(w);
            return p->replay->finished() || !p->replay->misfit().empty();
        };
    }
    // A monkey's run is kept in memory, for the file it writes when a rule breaks. What is recorded is
    // what the player gave, before the way to play turns it into the pointer.
    if (options.record || options.monkey) {
        p->recorder = std::make_unique<Recorder>(options, seed, world.prefs());
        world.log().keepLines(true);  // the lines a player logs are part of what it did
        run.driver = [p, play = std::move(run.driver)](nk::World& w, nk::Input& in) {
            p->recorder->beforePlayer(w);
            play(w, in);
        };
        run.taken = [p](nk::World& w, const nk::Input& in, float step) {
            p->recorder->taken(w, in, step);
            if (!p->monkey) w.log().clearLines();  // nobody else reads them
        };
    }
    if (!options.headless) world.allowGameToLeaveFullScreen(options.titleWindowed);
    // A bad scene ends the run with its message, and coins earned in the last half second before it
    // stay earned.
    const auto sceneError = [](nk::World& w, const nk::SceneError& e) {
        std::fprintf(stderr, "noodle-kitchen: %s\n", e.what());
        w.prefs().save();
        return 2;
    };
    run.pacing = options.headless ? nk::Pacing::FlatOut : nk::Pacing::Display;
    run.finish = [held, sceneError, record = options.record, seed](int status, std::exception_ptr failure) {
        Play& ended = *held;
        nk::World& w = ended.engine.world();
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const nk::SceneError& e) {
                return sceneError(w, e);
            }
        }
        if (ended.autoplay) std::fputs(ended.autoplay->report().c_str(), stdout);
        if (ended.replay) return replayEnded(*ended.replay, ended.replayRules, status);
        std::string recorded;
        if (ended.recorder && (record || ended.monkey->brokeARule())) {
            const std::string path = record.value_or("noodle-monkey-seed-" + std::to_string(seed) + ".jsonl");
            std::string error;
            const bool written = ended.recorder->write(path, error);
            // A --record that could not be written is a run that did not do what it was asked.
            if (!written && !ended.monkey) {
                std::fprintf(stderr, "noodle-kitchen: %s\n", error.c_str());
                return 2;
            }
            recorded = written ? "Monkey: the run is recorded in " + path + " (play it again with --replay " + path + ")\n"
                               : "Monkey: " + error + "\n";
        }
        if (!ended.monkey) return status;
        std::fputs((ended.monkey->report(w) + (ended.monkey->brokeARule() ? recorded : "")).c_str(), stdout);
        return ended.monkey->brokeARule() ? 1 : status;
    };
    try {
        const auto& order = world.scenes().buildOrder();  // checked at start, with --scene too
        Journey::of(world);
        // Before the window opens, which makes the first frame's pictures meanwhile.
        world.loadSceneNow(options.scene ? *options.scene : order.front());
        if (options.headless) {
            auto headless = std::make_unique<nk::HeadlessBackend>();
            if (!options.screenshots.empty() && !headless->openFrames(world)) return 1;
            p->backend = std::move(headless);
        } else {
            p->backend = nk::makeSdlBackend(world, {.kiosk = options.kiosk, .hideCursor = options.hideCursor});
        }
        if (!p->backend) return 1;
        return nk::runLoop(world, *p->backend, std::move(run));
    } catch (const nk::SceneError& e) {
        return sceneError(world, e);
    }
}

}  // namespace

}  // namespace noodle
