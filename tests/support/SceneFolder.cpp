/*
 * Builds a temporary assets folder: sprites and sounds are links to the real ones, and each given
 * scene is written as JSON and listed in build.json.
 */
#include "support/SceneFolder.h"

#include <filesystem>
#include <fstream>

namespace testing_support {

SceneFolder::SceneFolder(const std::map<std::string, nlohmann::json>& scenes) {
    namespace fs = std::filesystem;
    const fs::path root = dir_.path();
    for (const char* folder : {"sprites", "sounds"})
        fs::create_directory_symlink(fs::path(NOODLE_ASSETS_DIR) / folder, root / folder);
    fs::create_directories(root / "scenes");
    // The map iterates by name, so the build order is alphabetical, whatever order the test wrote
    // its scenes in.
    nlohmann::json order = nlohmann::json::array();
    for (const auto& [name, scene] : scenes) {
        order.push_back(name);
        const fs::path file = root / "scenes" / (name + ".json");  // "shared/step": a shared file
        fs::create_directories(file.parent_path());
        std::ofstream(file) << scene.dump(2);
    }
    std::ofstream(root / "scenes" / "build.json") << nlohmann::json{{"scenes", order}}.dump(2);
}

}  // namespace testing_support
