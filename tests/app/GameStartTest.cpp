// What the game is given at start (a data folder, the build order and the journey, the first scene, a
// second copy of itself) never ends it with a crash or an abort: a clear message and status 2, or a logged recovery.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/GameBinary.h"
#include "support/HeadlessWorld.h"

namespace fs = std::filesystem;
using testing_support::runGameBinary;
using testing_support::TempDir;

namespace {

// The temporary stream closes at the end of the statement, so a game started next finds the whole
// text. An existing file is replaced; a missing folder is not made.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A file that does not exist yet reads as empty text, which lets a test poll for a trace before
// the game has created it.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A copy of the game's assets with one file replaced.
std::string assetsWith(const TempDir& dir, const std::string& file, const std::string& text) {
    // Needs a directory without an earlier copy in it: fs::copy is given no overwrite option and
    // throws on a file that already exists.
    const std::string assets = dir.path() + "/assets";
    fs::copy(NOODLE_ASSETS_DIR, assets, fs::copy_options::recursive);
    writeText(assets + "/" + file, text);
    return assets;
}

}  // namespace

TEST(GameStart, ADataFolderThatCannotBeAFolderEndsWithStatusTwoAndSaysSo) {
    TempDir dir;
    writeText(dir.path() + "/afile", "x");
    // 300 bytes is more than the 255 that common Linux file systems allow for one name, so this
    // folder cannot be made even though its parent is writable.
    const std::string tooLong = dir.path() + "/" + std::string(300, 'd');
    // Three obstacles: the path is a plain file, its parent is a plain file, or its name is too
    // long. Each is tried with a run and with a mere look at the store.
    const std::string cases[] = {dir.path() + "/afile", dir.path() + "/afile/below", tooLong};
    for (const std::string& dataDir : cases)
        for (const char* mode : {"--headless --seconds 1", "--print-prefs"}) {
            const auto r = runGameBinary(std::string(mode) + " --data-dir '" + dataDir + "'");
            EXPECT_EQ(r.status, 2) << mode << " " << dataDir << "\n" << r.output;
            EXPECT_NE(r.output.find("cannot be used"), std::string::npos) << r.output;
            EXPECT_NE(r.output.find("give --data-dir a folder the game may write to"), std::string::npos) << r.output;
        }
    // No --data-dir, and the user's data folder cannot be made: no run that would keep nothing.
    for (const char* mode : {"--headless --seconds 1", "--print-prefs"}) {
        // With XDG_DATA_HOME unset and HOME naming a plain file, the default place for the data
        // has no folder to stand in.
        const auto r = runGameBinary(mode, "env -u XDG_DATA_HOME HOME='" + dir.path() + "/afile'");
        EXPECT_EQ(r.status, 2) << mode << "\n" << r.output;
        EXPECT_NE(r.output.find("no folder for the saved game could be made"), std::string::npos) << r.output;
    }
}

TEST(GameStart, BadStartingSceneDataEndsWithStatusTwoNeverAHangOrAnAbort) {
    // Too long for a file of that name to exist, so the lookup must end in the ordinary "no
    // sprite" or "no sound" message and not in a file system error.
    const std::string longName(300, 'n');
    struct Case {
        const char* name;
        std::string file, text, message;
        // Cases that leave this out start at MainMenu. The empty build order sets it to "", so
        // that no first scene is named and the list itself has to supply one.
        const char* scene = " --scene MainMenu";
    };
    // In the last case "child" hangs below the loop without being part of it: the walk goes child,
    // a, b, a. A check that only waited to meet its starting object again would never stop there,
    // and the message has to name 'a', which is in the loop.
    const Case cases[] = {
        {"an empty build order", "scenes/build.json", R"({"scenes": []})", "\"scenes\" is empty", ""},
        {"a build order that is no list, with a first scene given", "scenes/build.json", R"({"scenes": "Boot"})",
         "build.json: expected { \"scenes\": [ ... ] }"},
        {"no journey", "scenes/build.json", R"({"scenes": ["Boot", "Splash", "MainMenu"]})",
         "build.json: expected \"journey\": [ ... ]"},
        {"a journey through a scene that is not built", "scenes/build.json",
         R"({"scenes": ["Boot", "Splash", "MainMenu", "Selection"], "journey": ["Selection", "MixingScene"]})",
         "build.json: the journey's scene 'MixingScene' is not in \"scenes\""},
        {"a journey through one scene twice", "scenes/build.json",
         R"({"scenes": ["Boot", "MainMenu", "Selection"], "journey": ["Selection", "MainMenu", "Selection"]})",
         "build.json: the journey lists 'Selection' twice"},
        {"a sprite name longer than a file name may be", "scenes/MainMenu.json",
         R"({"objects": [{"name": "t", "components": [{"type": "SpriteRenderer", "sprite": ")" + longName + R"("}]}]})",
         "field 'sprite': no sprite"},
        {"a sound name longer than a file name may be", "scenes/MainMenu.json",
         R"({"objects": [{"name": "t", "components": [{"type": "AudioSource", "clip": ")" + longName + R"("}]}]})",
         "field 'clip': no sound"},
        {"a parent chain that runs into a loop", "scenes/MainMenu.json",
         R"({"objects": [{"name": "child", "parent": "a"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})",
         "object 'a', field 'parent': the parents make a loop"},
    };
    for (const Case& c : cases) {
        // A new directory for each case, since assetsWith cannot copy twice into the same one and
        // no store should carry over.
        TempDir dir;
        const std::string assets = assetsWith(dir, c.file, c.text);
        const auto r = runGameBinary("--headless --seconds 1" + std::string(c.scene) + " --assets '" + assets +
                                     "' --data-dir '" + dir.path() + "/data'");
        // Every case expects the same status, so the message is what shows that the game stopped
        // for the intended reason.
        EXPECT_EQ(r.status, 2) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << "\n" << r.output;
    }
}

TEST(GameStart, TextThatIsNotUtf8InTheTraceIsWrittenReplacedNotAnAbort) {
    TempDir dir;
    // A data folder whose name is not UTF-8, with a damaged store: the recovery's log line names it.
    const std::string dataDir = dir.path() +
                                "/k\xFF\xFE"
                                "che";
    // The literal above is split after \xFE because a hex escape takes in all hex digits that
    // follow, and the "c" of "che" is one. The bytes 0xFF and 0xFE occur nowhere in valid UTF-8.
    fs::create_directories(dataDir);
    // Not JSON, so the start must take the recovery path, whose log line carries the folder's odd
    // name into the trace.
    writeText(dataDir + "/prefs.json", "{ not json");
    const std::string trace = dir.path() + "/trace.jsonl";
    auto r = runGameBinary("--headless --seconds 0.5 --data-dir '" + dataDir + "' --trace '" + trace + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(readText(trace).find("is unusable (it is not valid JSON); moved it to"), std::string::npos);
    // The damaged store is set aside under a new name, not deleted, and the run still ends with
    // status 0.
    EXPECT_TRUE(fs::exists(dataDir + "/prefs.json.damaged-1"));

    // A screenshot path that is not UTF-8 and cannot be written: status 1 for the missing picture.
    r = runGameBinary("--headless --seconds 0.5 --screenshot '0.2:" + dir.path() + "/none/\xFF.png' --data-dir '" +
                      dir.path() + "/d2' --trace '" + trace + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(readText(trace).find("Screenshot: cannot write"), std::string::npos);
}

// A game started in the background, killed at the end of the test whatever happened in it.
class BackgroundGame {
public:
    BackgroundGame(const std::string& dataDir, const std::string& trace) {
        pid_ = fork();
        if (pid_ == 0) {
            // 86400 seconds is the longest run the options accept, so in practice the game lasts
            // until it is killed.
            execl(NOODLE_GAME_BINARY, NOODLE_GAME_BINARY, "--headless", "--seconds", "86400", "--data-dir",
                  dataDir.c_str(), "--trace", trace.c_str(), "--log", "/dev/null", static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves at once, without running the exit
            // handlers or flushing the output buffers that the child inherited from the test.
            _exit(127);
        }
    }
    ~BackgroundGame() { killNow(); }
    void killNow() {
        // Makes a second call harmless, as when the destructor follows an explicit kill. It
        // matters beyond that: fork returns -1 on failure, and kill(-1, ...) would signal every
        // process this user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Waits until the process is really gone and collects it, so a caller may count on its
        // hold on the data folder having ended.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

TEST(GameStart, OneGamePerDataFolderAndAKilledGameNeverBlocksTheNextStart) {
    TempDir dir;
    const std::string dataDir = dir.path() + "/data";
    const std::string trace = dir.path() + "/first.jsonl";
    BackgroundGame first(dataDir, trace);
    // Its first scene loads after it took the folder.
    for (int i = 0; i < 500 && readText(trace).find("scene_loaded") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above gives up after 500 waits of 10 ms, about 5 s. Without this check a slow first
    // game could leave the folder free, and the refusal expected below would fail for the wrong
    // reason.
    ASSERT_NE(readText(trace).find("scene_loaded"), std::string::npos);

    // The lock is the folder's own: deleting every file in it lets no second game in.
    for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
    // The first game is still running here, so only its hold on the folder can turn this one away.
    const auto second = runGameBinary("--headless --seconds 1 --data-dir '" + dataDir + "'");
    EXPECT_EQ(second.status, 2) << second.output;
    EXPECT_NE(second.output.find("is in use by another copy of the game; close that one first"), std::string::npos)
        << second.output;
    // A look at the store needs no lock.
    EXPECT_EQ(runGameBinary("--print-prefs --data-dir '" + dataDir + "'").status, 0);

    // SIGKILL cannot be caught, so the first game has no chance to tidy up. The next start
    // succeeds only if nothing it left behind counts as a lock.
    first.killNow();
    const auto next = runGameBinary("--headless --seconds 1 --data-dir '" + dataDir + "'");
    EXPECT_EQ(next.status, 0) << next.output;
}

TEST(GameStart, ADataFolderThatIsASymbolicLinkIsNotFollowed) {
    TempDir dir;
    const std::string target = dir.path() + "/elsewhere";
    // An existing, empty folder that would serve well if named directly, which leaves the link as
    // the only ground for refusal.
    fs::create_directory(target);
    fs::create_directory_symlink(target, dir.path() + "/data");
    for (const char* mode : {"--headless --seconds 1", "--print-prefs"}) {
        const auto r = runGameBinary(std::string(mode) + " --data-dir '" + dir.path() + "/data'");
        EXPECT_EQ(r.status, 2) << mode << "\n" << r.output;
        EXPECT_NE(r.output.find("data' cannot be used (it is a symbolic link, which the game does not follow)"),
                  std::string::npos)
            << r.output;
    }
    // The refusal must also come before anything is written through the link.
    EXPECT_TRUE(fs::is_empty(target));
}

TEST(GameStart, AReadOnlyDataFolderPlaysOnSaysSoOnceAndLeavesTheStoreAsItWas) {
    TempDir dir;
    const std::string dataDir = dir.path() + "/data";
    fs::create_directory(dataDir);
    // A known store to start from: the coins earned in the run must show in the log but never
    // reach this text.
    writeText(dataDir + "/prefs.json", R"({"TotalScore": 5})");
    // Others need the execute right on the parent to reach the data folder when the game runs as
    // user 65534.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    // Without the write right on the folder no file can be created, renamed or deleted in it,
    // though the store can still be read.
    fs::permissions(dataDir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // Root may write anywhere: the game then plays as nobody.
    const std::string as = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    const auto r = runGameBinary("--headless --autoplay --dishes 1 --seconds 400 --log /dev/null --data-dir '" +
                                     dataDir + "'",
                                 as);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string said = "cannot be written to";
    ASSERT_NE(r.output.find(said), std::string::npos) << r.output;
    // The first and the last find agree only when the message occurs exactly once.
    EXPECT_EQ(r.output.find(said), r.output.rfind(said)) << r.output;
    // Matches any total that begins with 1. Counting on from the stored 5, that means at least 10,
    // so coins were added in memory.
    EXPECT_NE(r.output.find("coins (total 1"), std::string::npos) << "coins kept for the session:\n" << r.output;
    EXPECT_EQ(readText(dataDir + "/prefs.json"), R"({"TotalScore": 5})");
    // Counts the folder's entries: prefs.json alone, with no temporary or set-aside file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir), {}), 1);
    // Gives the write right back, without which the folder's contents could not be deleted by an
    // ordinary user.
    fs::permissions(dataDir, fs::perms::owner_write, fs::perm_options::add);
}

// "--trace -": the events on standard output, one JSON object a line, as the browser's console shows them.
TEST(GameStart, TraceToTheDashGoesToStandardOutput) {
    TempDir dir;
    const auto r = runGameBinary("--headless --seconds 0.5 --scene MainMenu --trace - --data-dir '" + dir.path() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    // The pattern stops after the scene's name, so more fields may follow, but it fixes the
    // compact spacing and the order of the first two.
    EXPECT_NE(r.output.find(R"({"event":"scene_loaded","scene":"MainMenu")"), std::string::npos) << r.output;
}
