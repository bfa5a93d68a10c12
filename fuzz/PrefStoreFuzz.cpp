#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "FuzzTargets.h"
#include "platform/prefs/PrefStore.h"

namespace noodle_fuzz {

namespace {

// One folder for the whole run, emptied before each input; in memory where the system has it, as the
// store flushes every save to the disk.
const std::string& folder() {
    static const std::string path = [] {
        char inMemory[] = "/dev/shm/noodle-fuzz-store-XXXXXX";
        char onDisk[] = "/tmp/noodle-fuzz-store-XXXXXX";
        const char* made = mkdtemp(inMemory);
        if (!made) made = mkdtemp(onDisk);
        if (!made) __builtin_trap();
        return std::string(made);
    }();
    return path;
}

}  // namespace

int prefStore(const uint8_t* data, size_t size) {
    const std::string& dir = folder();
    for (const char* leftover : {"/prefs.json", "/prefs.json.tmp", "/prefs.json.damaged-1"})
        unlink((dir + leftover).c_str());
    std::ofstream(dir + "/prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    int reports = 0;
    nk::PrefStore store(dir, [&](const std::string&) { ++reports; });
    if (reports > 1) __builtin_trap();  // a damaged file is reported once
    if (!store.save()) __builtin_trap();
    const nk::PrefStore reread(dir, [](const std::string&) { __builtin_trap(); });  // what it saved is a store
    if (reread.values() != store.values()) __builtin_trap();
    return 0;
}

}  // namespace noodle_fuzz
