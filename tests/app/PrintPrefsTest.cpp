// --print-prefs prints one unambiguous line per key: keys that could be misread are quoted.
#include <gtest/gtest.h>

#include "app/PrintPrefs.h"

TEST(PrintPrefs, PlainKeysPrintAsTheyAreAndKeysThatCouldBeMisreadAreQuotedAndEscaped) {
    struct Case {
        std::string key;
        const char* line;
    };
    const Case cases[] = {
        {"TotalScore", "TotalScore=4\n"},
        {"Lock Object 3", "Lock Object 3=4\n"},
        {"ramen \xF0\x9F\x8D\x9C", "ramen \xF0\x9F\x8D\x9C=4\n"},
        {"", "\"\"=4\n"},
        {"a=b", "\"a=b\"=4\n"},
        {"two\nlines", "\"two\\nlines\"=4\n"},
        {"say \"hi\"", "\"say \\\"hi\\\"\"=4\n"},
        {"back\\slash\t", "\"back\\\\slash\\t\"=4\n"},
        {"bad \xFF byte \xC3", "\"bad \\xFF byte \\xC3\"=4\n"},
        {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\"=4\n"},  // a surrogate is not UTF-8
        {"bell\x07", "\"bell\\x07\"=4\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(noodle::prefsListing({{c.key, 4}}), c.line);
}
