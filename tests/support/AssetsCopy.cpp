/*
 * Builds an assets folder in which scene files can be read and rewritten as JSON while the other
 * entries still lead to the real assets.
 */
#include "support/AssetsCopy.h"

#include <filesystem>
#include <fstream>

namespace testing_support {

namespace fs = std::filesystem;

AssetsCopy::AssetsCopy() {
    for (const auto& entry : fs::directory_iterator(NOODLE_ASSETS_DIR)) {
        const fs::path to = fs::path(path()) / entry.path().filename();
        // Copied because write() through a link would change the real scenes.
        if (entry.path().filename() == "scenes") fs::copy(entry.path(), to, fs::copy_options::recursive);
        else fs::create_directory_symlink(entry.path(), to);
    }
}

nlohmann::json AssetsCopy::read(const std::string& file) const {
    // With no such file, parse throws on the unreadable stream.
    std::ifstream in(path() + "/scenes/" + file + ".json");
    return nlohmann::json::parse(in);
}

void AssetsCopy::write(const std::string& file, const nlohmann::json& contents) const {
    std::ofstream(path() + "/scenes/" + file + ".json") << contents.dump(2);
}

}  // namespace testing_support
