// The settings files a family or a school writes: starting values that a child's own choices
// outlast, a system file's locked values that nothing outlasts, and bad lines named and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/SettingsFiles.h"
#include "interaction/PlayBy.h"
#include "platform/backend/FullScreenChoice.h"
#include "platform/prefs/PrefStore.h"
#include "shell/LanguageSetting.h"
#include "shell/SoundSetting.h"
#include "support/HeadlessWorld.h"
#include "support/GameBinary.h"

using noodle::Settings;
using testing_support::TempDir;

namespace {

// Makes the parent folders first, because ofstream creates a file but not the folders above it. An
// existing file is replaced.
void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

// A system folder and a user folder, each with the settings file given (none when empty).
struct Folders {
    // Has to stand before files, whose starting value uses its path: members are initialised in
    // the order they are declared.
    TempDir dir;
    // The system side is a list of paths, here with one entry; the user side is a single path.
    noodle::SettingsFiles files{{dir.path() + "/etc/noodle-kitchen/settings.conf"},
                                dir.path() + "/home/noodle-kitchen/settings.conf"};
    // The paths are already set when this body runs. An empty text writes no file at all, so such
    // a case also tests that a missing file is accepted.
    Folders(const std::string& system, const std::string& user) {
        if (!system.empty()) write(files.system[0], system);
        if (!user.empty()) write(files.user, user);
    }
};

}  // namespace

TEST(SettingsFiles, ReadsEverySettingWithCommentsBlankLinesAndTabs) {
    Settings s;
    std::vector<std::string> problems;
    // One text covers the forms a line may take: a comment after a value, tabs around the equals
    // sign, a Windows line end, and on, yes and true for the same thing. The true after the file
    // name marks a system file, where locked is allowed.
    noodle::readSettings("# for the classroom\n\nsound = off\nmusic\t=\ton   # quiet rooms differ\n"
                         "fullscreen=yes\nkiosk = true\r\nlanguage = fr\nplay-by = switch\nlocked = true\n",
                         "school.conf", true, s, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(s.sound, false);
    EXPECT_EQ(s.music, true);
    EXPECT_EQ(s.fullScreen, true);
    EXPECT_EQ(s.kiosk, true);
    EXPECT_EQ(s.language, "fr");
    EXPECT_EQ(s.playBy, "switch");
    EXPECT_TRUE(s.locked);
}

TEST(SettingsFiles, ABadLineIsNamedByFileAndLineAndSkipped) {
    Settings s;
    std::vector<std::string> problems;
    noodle::readSettings("sound = off\nsond = on\nmusic = loud\nlanguage = it\nplay-by = fly\njust words\n"
                         "locked = true\nsound = on\n",
                         "/home/a/settings.conf", false, s, problems);
    const std::vector<std::string> expected = {
        "/home/a/settings.conf:2: no setting 'sond'; the line is skipped",
        "/home/a/settings.conf:3: music is on or off, not 'loud'; the line is skipped",
        "/home/a/settings.conf:4: language is one of en, fr, es, de, pt, ru, not 'it'; the line is skipped",
        "/home/a/settings.conf:5: play-by is drag, taps, keys or switch, not 'fly'; the line is skipped",
        "/home/a/settings.conf:6: expected name = value; the line is skipped",
        "/home/a/settings.conf:7: locked belongs in the system's settings file; the line is skipped",
    };
    // Compares the whole list, so the order, the line numbers counted from 1 and the absence of
    // further complaints are all checked.
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(s.sound, true);  // the later line wins
    // A skipped line leaves its setting unset instead of giving it a default, so a value from
    // elsewhere can still apply.
    EXPECT_FALSE(s.music || s.language || s.playBy || s.locked);
}

TEST(SettingsFiles, TheFoldersFollowTheXdgRules) {
    std::map<std::string, const char*> env{{"HOME", "/home/ana"}};
    // Holds env by reference, so the same lambda sees the new map assigned further down. Asking
    // count first returns null for an unset name, as the real getenv does, without adding an
    // entry.
    auto getenv = [&env](const char* name) { return env.count(name) ? env[name] : nullptr; };
    auto files = noodle::settingsFilesFor(getenv);
    // With neither XDG variable set, the defaults are /etc/xdg and .config under HOME.
    EXPECT_EQ(files.system, std::vector<std::string>{"/etc/xdg/noodle-kitchen/settings.conf"});
    EXPECT_EQ(files.user, "/home/ana/.config/noodle-kitchen/settings.conf");
    // The list is split at colons and keeps its order. The relative entry is dropped, and
    // XDG_CONFIG_HOME wins over HOME.
    env = {{"HOME", "/home/ana"}, {"XDG_CONFIG_DIRS", "/school:relative/no:/etc/xdg"}, {"XDG_CONFIG_HOME", "/cfg"}};
    files = noodle::settingsFilesFor(getenv);
    EXPECT_EQ(files.system, (std::vector<std::string>{"/school/noodle-kitchen/settings.conf",
                                                      "/etc/xdg/noodle-kitchen/settings.conf"}));
    EXPECT_EQ(files.user, "/cfg/noodle-kitchen/settings.conf");
}

TEST(SettingsFiles, GiveStartingValuesTheUsersOverTheSystemsAndTheChildsOwnChoiceStays) {
    // Music is in both files with different values, sound and play-by only in the system's,
    // language only in the user's, so each result below shows which source won.
    Folders f("sound = off\nmusic = off\nplay-by = taps\n", "music = on\nlanguage = de\n");
    testing_support::HeadlessWorld w;
    nk::PrefStore& store = w->prefs();
    // Has to be stored before the files are applied: it stands against the system's taps and must
    // win.
    store.setString(noodle::kPlayByKey, "keys");  // chosen in an earlier run
    std::vector<std::string> problems;
    // The result says whether kiosk is on; neither file asks for it and the flag is false.
    EXPECT_FALSE(noodle::applySettingsFiles(w.world(), f.files, false, problems));
    EXPECT_EQ(store.getInt(noodle::kSoundKey), 1);  // muted
    // The two keys count in opposite directions: 1 is silence for sound but on for music. This 1
    // is the user's "music = on" over the system's off.
    EXPECT_EQ(store.getInt(noodle::kMusicKey), 1);
    EXPECT_EQ(store.getString(noodle::kLanguageKey), "de");
    EXPECT_EQ(store.getString(noodle::kPlayByKey), "keys");
    EXPECT_FALSE(store.pinned(noodle::kSoundKey));
    store.setInt(noodle::kSoundKey, 0);  // nothing locked: the child may choose
    EXPECT_EQ(store.getInt(noodle::kSoundKey), 0);
}

TEST(SettingsFiles, LockedSystemValuesHoldAgainstTheUserTheStoreAndEveryLaterChoice) {
    Folders f("sound = off\nfullscreen = off\nplay-by = taps\nlocked = true\n", "sound = on\nmusic = off\n");
    testing_support::HeadlessWorld w;
    nk::PrefStore& store = w->prefs();
    // Stores sound as on before the files are applied. Without a lock such a value would stay, as
    // in the test above; here the lock must replace it.
    store.setInt(noodle::kSoundKey, 0);
    std::vector<std::string> problems;
    noodle::applySettingsFiles(w.world(), f.files, false, problems);
    EXPECT_EQ(store.getInt(noodle::kSoundKey), 1);
    EXPECT_EQ(store.getString(noodle::kPlayByKey), "taps");
    // From here each way of choosing is tried against the lock: writing the store directly, the
    // play-by choice and the full screen choice.
    store.setInt(noodle::kSoundKey, 0);
    noodle::choosePlayBy(w.world(), noodle::PlayBy::drag);
    // Puts the window in a known state, so the check below fails if the full screen choice gets
    // through.
    w->setFullScreen(false);
    nk::chooseFullScreen(w.world(), true);  // F11
    EXPECT_EQ(store.getInt(noodle::kSoundKey), 1);
    EXPECT_EQ(store.getString(noodle::kPlayByKey), "taps");
    EXPECT_FALSE(w->fullScreen());
    EXPECT_EQ(store.getInt(nk::kFullScreenKey), 0);
    // Clearing the store must not clear the pinned values: sound still reads 1 afterwards.
    store.deleteAll();  // a reset of the progress
    EXPECT_EQ(store.getInt(noodle::kSoundKey), 1);
    // What the system's file leaves out stays the user's.
    EXPECT_EQ(store.getInt(noodle::kMusicKey, 1), 1);
    // The reset took the user's music value away, so the read above got the default 1 it passed
    // in. A key the locked file does not name is not pinned.
    EXPECT_FALSE(store.pinned(noodle::kMusicKey));
}

TEST(SettingsFiles, KioskFromAFileOrTheCommandLineUnlessALockSaysOtherwise) {
    struct Case {
        const char* system;
        const char* user;
        // Whether kiosk was asked for on the command line.
        bool flag;
        bool kiosk;
    };
    const Case cases[] = {
        {"", "kiosk = on\n", false, true},
        {"kiosk = on\n", "kiosk = off\n", false, false},
        {"", "kiosk = off\n", true, true},
        {"kiosk = off\nlocked = true\n", "", true, false},
        {"kiosk = on\nlocked = true\n", "kiosk = off\n", false, true},
    };
    // Unlocked, the user's off beats the system's on, and the flag beats the user's off. Locked,
    // the system's value beats both: off holds against the flag, on against the user's file.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + "|" + c.user);
        Folders f(c.system, c.user);
        testing_support::HeadlessWorld w;
        std::vector<std::string> problems;
        EXPECT_EQ(noodle::applySettingsFiles(w.world(), f.files, c.flag, problems), c.kiosk);
    }
}

TEST(SettingsFiles, TheGameSaysWhichLineIsBadPlaysOnAndALockBeatsTheCommandLine) {
    TempDir dir;
    // The bad line stands before the lock, so the run also shows that reading goes on after a
    // skipped line.
    write(dir.path() + "/etc/noodle-kitchen/settings.conf", "sound = on\nvolume = 11\nlocked = true\n");
    // Points both variables into the temporary folder, so settings on the machine that runs the
    // test cannot change the result.
    const std::string env = "XDG_CONFIG_DIRS='" + dir.path() + "/etc' XDG_CONFIG_HOME='" + dir.path() + "/home'";
    const std::string data = " --data-dir '" + dir.path() + "/data'";
    const auto run = testing_support::runGameBinary("--headless --mute --seconds 0.1" + data, env);
    EXPECT_EQ(run.status, 0) << run.output;
    // An exact match: the complaint is the only thing the game prints.
    EXPECT_EQ(run.output, "noodle-kitchen: " + dir.path() +
                              "/etc/noodle-kitchen/settings.conf:2: no setting 'volume'; the line is skipped\n");
    // A second run without the settings folders reads what the first one left in the data folder.
    // SoundON=0 means sound is on, so the locked value beat --mute and was saved.
    EXPECT_NE(testing_support::runGameBinary("--print-prefs" + data).output.find("SoundON=0\n"), std::string::npos);
}
