/*
 * Checks that preferences survive from one store to the next and that failed saves and damaged
 * files cost as little as possible. The tests work on real files in a temporary folder: they open
 * a store, change it, save, and then read the folder or open another store on it to see what
 * reached the disk. A save goes through prefs.json.tmp, so a folder placed under that name makes
 * saving fail, and a prefs.json that cannot be used is renamed to prefs.json.damaged-N. What the
 * store reports lands in a vector of lines, whose length matters as much as its text, since
 * repeated failures must not flood it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/prefs/PrefStore.h"
#include "support/HeadlessWorld.h"

namespace fs = std::filesystem;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text, just
// like an empty file.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The unnamed stream closes at the end of the statement, so the text
// is written out before the caller goes on.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A store that writes its report lines into `lines`.
nk::PrefStore openStore(const std::string& dir, Lines& lines) {
    // The store keeps a reference to `lines` and can still report while it closes, so the vector
    // has to outlive it.
    return nk::PrefStore(dir, [&lines](const std::string& line) { lines.push_back(line); });
}

// Keys that need escaping in JSON, look like paths or hold bytes beyond ASCII, with both ends of
// the int range as values.
const std::map<std::string, int> kOddKeys = {
    {"", 1},
    {"Lock Object 3", 2},
    {"kitchen/shelf\\jar", 3},
    {"say \"cheese\"", 4},
    {"two\nlines\tand a tab", 5},
    {"ramen \xF0\x9F\x8D\x9C \xE3\x83\xA9\xE3\x83\xBC\xE3\x83\xA1\xE3\x83\xB3", 6},
    {"most", INT_MAX},
    {"least", INT_MIN},
};

}  // namespace

TEST(PrefStore, OddKeysAndExtremeValuesSurviveASaveAndReopen) {
    TempDir dir;
    Lines lines;
    int saves = 0;
    {
        auto store = openStore(dir.path(), lines);
        store.onSaved([&] { ++saves; });
        for (auto& [key, value] : kOddKeys) store.setInt(key, value);
        ASSERT_TRUE(store.save());
    }
    // One save() gives one call, however many values were set; neither setInt nor closing the
    // store adds another.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(nlohmann::json::parse(readText(dir.path() + "/prefs.json")).is_object());
    EXPECT_FALSE(fs::exists(dir.path() + "/prefs.json.tmp"));

    auto reopened = openStore(dir.path(), lines);
    EXPECT_EQ(reopened.values(), kOddKeys);
    EXPECT_EQ(reopened.getInt("two\nlines\tand a tab"), 5);
    EXPECT_EQ(reopened.getInt("missing", -7), -7);
    EXPECT_TRUE(lines.empty());
}

// A setting kept as text (a language's code) survives beside the numbers; a key holds one kind.
TEST(PrefStore, TextsSurviveASaveAndAKeyHoldsANumberOrATextNotBoth) {
    TempDir dir;
    Lines lines;
    {
        auto store = openStore(dir.path(), lines);
        store.setString("Language", "ru");
        store.setString("PlayBy", "keys");
        // The kind set last wins and the other entry goes: PlayBy turns from text to number here,
        // and coins from number to text below.
        store.setInt("PlayBy", 2);
        store.setInt("coins", 40);
        store.setString("coins", "forty");
        ASSERT_TRUE(store.save());
    }
    auto reopened = openStore(dir.path(), lines);
    EXPECT_EQ(reopened.getString("Language"), "ru");
    EXPECT_EQ(reopened.texts(), (std::map<std::string, std::string>{{"Language", "ru"}, {"coins", "forty"}}));
    EXPECT_EQ(reopened.values(), (std::map<std::string, int>{{"PlayBy", 2}}));
    EXPECT_EQ(reopened.getString("missing", "en"), "en");
    reopened.deleteAll();
    EXPECT_FALSE(reopened.hasKey("Language"));
    EXPECT_TRUE(lines.empty());
}

TEST(PrefStore, DeleteAllEmptiesTheStoreAndTheFileFollowsOnTheNextSave) {
    TempDir dir;
    Lines lines;
    {
        auto store = openStore(dir.path(), lines);
        store.setInt("coins", 40);
        store.save();
        // Changes memory only. Closing the store without a save does not write it, so the next one
        // still reads 40.
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("coins"));
    }
    EXPECT_EQ(openStore(dir.path(), lines).getInt("coins"), 40) << "not saved yet";
    {
        auto store = openStore(dir.path(), lines);
        store.deleteAll();
        store.save();
    }
    EXPECT_TRUE(openStore(dir.path(), lines).values().empty());
}

TEST(PrefStore, ACrashInTheMiddleOfASaveLeavesTheOldStoreWhole) {
    struct Case {
        const char* name;
        bool oldStore;        // a prefs.json from an earlier save is there
        bool wholeTemporary;  // the crash came after the new file was written, before the rename
    };
    const Case cases[] = {
        {"truncated new file", true, false},
        {"whole new file, no rename", true, true},
        {"first save ever, truncated", false, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Lines lines;
        if (c.oldStore) {
            auto store = openStore(dir.path(), lines);
            store.setInt("coins", 10);
            store.save();
        }
        const std::string newStore = R"({"coins": 99, "Lock Object 1": 1})";
        // Cutting at 15 characters leaves `{"coins": 99, "`, which stops just inside the second
        // key and is not valid JSON.
        writeText(dir.path() + "/prefs.json.tmp", c.wholeTemporary ? newStore : newStore.substr(0, 15));

        auto reopened = openStore(dir.path(), lines);
        const std::map<std::string, int> old =
            c.oldStore ? std::map<std::string, int>{{"coins", 10}} : std::map<std::string, int>{};
        // Even a complete temporary file is not taken over: a save counts only once it has been
        // renamed, so 99 must not show up.
        EXPECT_EQ(reopened.values(), old) << c.name;
        EXPECT_TRUE(lines.empty()) << c.name;
        EXPECT_FALSE(fs::exists(dir.path() + "/prefs.json.tmp")) << c.name << ": the leftover is cleared away";
        EXPECT_TRUE(reopened.save()) << c.name;
    }
}

TEST(PrefStore, ADamagedFileIsKeptAsideReportedOnceAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The first three are not valid JSON at all. The rest parse, but are not an object of whole
    // numbers and texts; 3000000000 is beyond a 32-bit int, whose top is 2147483647. One bad entry
    // is enough to set the whole file aside.
    const Case cases[] = {
        {"not JSON", "coins=3"},
        {"cut short", R"({"coins": 3, "Lock)"},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"a fraction", R"({"coins": 3.5})"},
        {"too big", R"({"coins": 3000000000})"},
        {"a nested object", R"({"coins": {"gold": 1}})"},
        {"a list", R"({"Language": ["fr"]})"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Lines lines;
        const std::string file = dir.path() + "/prefs.json";
        writeText(file, c.content);

        auto store = openStore(dir.path(), lines);
        EXPECT_TRUE(store.values().empty()) << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find("prefs.json.damaged-1"), std::string::npos) << c.name << ": " << lines[0];
        EXPECT_EQ(readText(file + ".damaged-1"), c.content) << c.name;
        EXPECT_FALSE(fs::exists(file)) << c.name;

        store.setInt("coins", 1);
        EXPECT_TRUE(store.save()) << c.name;
        // Still the one line from opening: a save that works after the damage has nothing to
        // report.
        EXPECT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(openStore(dir.path(), lines).getInt("coins"), 1) << c.name;
    }
}

TEST(PrefStore, AFileThatCannotBeReadIsKeptAsideToo) {
    TempDir dir;
    Lines lines;
    fs::create_directory(dir.path() + "/prefs.json");  // reading a folder fails, even for root
    auto store = openStore(dir.path(), lines);
    EXPECT_TRUE(store.values().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not be read"), std::string::npos) << lines[0];
    EXPECT_TRUE(fs::is_directory(dir.path() + "/prefs.json.damaged-1"));
}

TEST(PrefStore, EachDamagedFileGetsANameOfItsOwn) {
    TempDir dir;
    Lines lines;
    const std::string file = dir.path() + "/prefs.json";
    writeText(file, "first");
    // The returned store is dropped at once; opening it is enough to move the file aside.
    openStore(dir.path(), lines);
    writeText(file, "second");
    openStore(dir.path(), lines);

    EXPECT_EQ(readText(file + ".damaged-1"), "first");
    // The number goes up instead of replacing the earlier damaged file.
    EXPECT_EQ(readText(file + ".damaged-2"), "second");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("prefs.json.damaged-2"), std::string::npos) << lines[1];
}

TEST(PrefStore, ASaveThatCannotWriteReturnsFalseReportsOncePerKindAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        void (*block)(const std::string& dataDir);  // run after the store opened
    };
    // Each works for root too, who may write to read-only folders.
    const Case cases[] = {
        {"folder is gone", [](const std::string& d) { fs::remove_all(d); }},
        {"a file where the folder should be",
         [](const std::string& d) {
             fs::remove_all(d);
             writeText(d, "x");
         }},
        {"the temporary name is taken by a folder",
         [](const std::string& d) { fs::create_directories(d + "/prefs.json.tmp/keep"); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // A folder inside the temporary one, so that a case can delete it or put a file in its
        // place.
        const std::string dataDir = dir.path() + "/data";
        fs::create_directory(dataDir);
        Lines lines;
        int saves = 0;
        {
            auto store = openStore(dataDir, lines);
            store.onSaved([&] { ++saves; });
            store.setInt("coins", 5);
            ASSERT_TRUE(store.save()) << c.name;
            EXPECT_TRUE(store.keepsProgress()) << c.name;
            c.block(dataDir);

            store.setInt("coins", 6);
            // The first failure is reported at once and the other four are only counted. Closing
            // the store then reports them as "4 more times", which makes the second line checked
            // after the block.
            for (int i = 0; i < 5; ++i) EXPECT_FALSE(store.save()) << c.name;
            ASSERT_EQ(lines.size(), 1u) << c.name << ": once for the kind of failure";
            EXPECT_NE(lines[0].find("could not save"), std::string::npos) << lines[0];
            EXPECT_FALSE(store.keepsProgress()) << c.name;
            EXPECT_EQ(saves, 1) << c.name;
            EXPECT_EQ(store.getInt("coins"), 6) << c.name << ": kept for the session";
        }
        ASSERT_EQ(lines.size(), 2u) << c.name;
        EXPECT_NE(lines[1].find("the same failure 4 more times"), std::string::npos) << lines[1];
        // Where the folder still stands, prefs.json must hold the 5 that was saved, not the 6 that
        // never got through.
        if (fs::is_directory(dataDir)) {
            EXPECT_EQ(nlohmann::json::parse(readText(dataDir + "/prefs.json"))["coins"], 5) << c.name;
        }
    }
}

TEST(PrefStore, AFailingSaveThatWorksAgainSaysHowOftenItFailedAndKeepsProgressAgain) {
    TempDir dir;
    Lines lines;
    auto store = openStore(dir.path(), lines);
    // Made after opening, because opening clears away a leftover temporary file. The inner folder
    // keeps it from being empty, so a plain remove cannot delete it.
    fs::create_directories(dir.path() + "/prefs.json.tmp/keep");
    store.setInt("coins", 6);
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.save());
    fs::remove_all(dir.path() + "/prefs.json.tmp");
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(store.keepsProgress());
    ASSERT_EQ(lines.size(), 3u);
    // Two failures are one told and one counted. The bracket pins the singular, as "1 more time"
    // would also match "1 more times".
    EXPECT_NE(lines[1].find("the same failure 1 more time ("), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("saved again"), std::string::npos) << lines[2];
    EXPECT_EQ(openStore(dir.path(), lines).getInt("coins"), 6);
}

TEST(PrefStore, AFileNoStoreCouldBeIsSetAsideWithoutBeingRead) {
    struct Case {
        const char* name;
        void (*make)(const std::string& file);
        const char* reason;
    };
    // resize_file extends a one-byte file without writing the rest, so even 3 GB costs little; the
    // second size, 1048577, is the smallest above the limit. Opening a pipe to read normally waits
    // for a writer, so the store has to notice what it is without getting stuck.
    const Case cases[] = {
        {"a sparse 3 GB file", [](const std::string& f) { fs::resize_file((writeText(f, "{"), f), 3ull << 30); },
         "larger than any store"},
        {"one byte over 1 MiB", [](const std::string& f) { fs::resize_file((writeText(f, "{"), f), (1 << 20) + 1); },
         "larger than any store"},
        {"a pipe, which would hold the start", [](const std::string& f) { mkfifo(f.c_str(), 0644); },
         "not a plain file"},
        {"a symbolic link", [](const std::string& f) { fs::create_symlink(f + ".elsewhere", f); }, "could not be read"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Lines lines;
        const std::string file = dir.path() + "/prefs.json";
        // A valid store that the symbolic link points to: had the link been followed, coins would
        // be 7 and values() not empty.
        writeText(file + ".elsewhere", R"({"coins": 7})");
        c.make(file);
        auto store = openStore(dir.path(), lines);
        EXPECT_TRUE(store.values().empty()) << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.name << ": " << lines[0];
        // symlink_status looks at the entry itself, so the link counts as moved and not the file
        // behind it.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file + ".damaged-1"))) << c.name;
        EXPECT_EQ(readText(file + ".elsewhere"), R"({"coins": 7})") << c.name;
    }
    // Exactly 1 MiB is still read.
    TempDir dir;
    Lines lines;
    std::string big = R"({"coins": 3})";
    // Spaces after the closing brace are allowed in JSON, so the text grows to 1048576 bytes and
    // stays valid.
    big.resize(1 << 20, ' ');
    writeText(dir.path() + "/prefs.json", big);
    EXPECT_EQ(openStore(dir.path(), lines).getInt("coins"), 3);
    EXPECT_TRUE(lines.empty());
}

TEST(PrefStore, AReadOnlyStoreReadsAndNeverChangesAFile) {
    TempDir dir;
    Lines lines;
    writeText(dir.path() + "/prefs.json", R"({"coins": 7})");
    writeText(dir.path() + "/prefs.json.tmp", "left over");
    {
        nk::PrefStore store(dir.path(), [&](const std::string& l) { lines.push_back(l); }, nk::PrefStore::Access::ReadOnly);
        EXPECT_EQ(store.getInt("coins"), 7);
        store.setInt("coins", 9);
        // Refused without a report line, unlike a failed write; the new value lives on in memory
        // only.
        EXPECT_FALSE(store.save());
        EXPECT_FALSE(store.keepsProgress());
        EXPECT_EQ(store.getInt("coins"), 9);
    }
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(readText(dir.path() + "/prefs.json"), R"({"coins": 7})");
    EXPECT_TRUE(fs::exists(dir.path() + "/prefs.json.tmp"));

    writeText(dir.path() + "/prefs.json", "damaged");
    nk::PrefStore store(dir.path(), [&](const std::string& l) { lines.push_back(l); }, nk::PrefStore::Access::ReadOnly);
    // Damage is still reported in this mode, but the file keeps its name and content.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("it is left as it is"), std::string::npos) << lines[0];
    EXPECT_EQ(readText(dir.path() + "/prefs.json"), "damaged");
}

TEST(PrefStore, AWriteInTheBackgroundLandsWholeAndOneThatFailsMakesTheStoreUnsavedAndIsReported) {
    TempDir dir;
    Lines lines;
    {
        auto store = openStore(dir.path(), lines);
        for (int coins = 1; coins <= 50; ++coins) {
            store.setInt("coins", coins);
            store.saveInBackground();
            // Handing the values over already counts as saved, before the write itself has to be
            // done.
            EXPECT_FALSE(store.unsaved());
        }
    }  // closing the store writes what still waits
    EXPECT_EQ(nlohmann::json::parse(readText(dir.path() + "/prefs.json"))["coins"], 50);

    auto store = openStore(dir.path(), lines);
    fs::create_directories(dir.path() + "/prefs.json.tmp/keep");
    store.setInt("coins", 51);
    store.saveInBackground();
    // Without this wait the failure might not have happened yet when the checks below run.
    store.waitForWrites();
    EXPECT_TRUE(store.unsaved()) << "the world writes it again";
    EXPECT_TRUE(lines.empty()) << "reported by the next save, on the game's thread";
    fs::remove_all(dir.path() + "/prefs.json.tmp");
    // Removing the obstacle is not enough; progress counts as kept again only after a save has
    // worked.
    EXPECT_FALSE(store.keepsProgress());
    EXPECT_TRUE(store.save());
    // This one save() reports first the failure from the background write, then its own success.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("could not save"), std::string::npos);
    EXPECT_NE(lines[1].find("saved again"), std::string::npos);
    EXPECT_TRUE(store.keepsProgress());
    EXPECT_FALSE(store.unsaved());
    EXPECT_EQ(nlohmann::json::parse(readText(dir.path() + "/prefs.json"))["coins"], 51);
}
