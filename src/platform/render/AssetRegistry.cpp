#include "platform/render/AssetRegistry.h"

#include <filesystem>

namespace nk {

AssetRegistry::AssetRegistry(std::string folder, std::vector<std::string> extensions)
    : folder_(std::move(folder)), extensions_(std::move(extensions)) {}

int AssetRegistry::idOf(const std::string& name) {
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    // Names are plain file names: nothing that climbs out of the assets folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name[0] == '.')
        return -1;
    for (const auto& ext : extensions_) {
        const std::string p = folder_ + "/" + name + ext;
        std::error_code error;  // a name too long for the file system is simply not there
        if (std::filesystem::is_regular_file(p, error)) {
            const int id = int(names_.size());
            names_.push_back(name);
            paths_.push_back(p);
            ids_[name] = id;
            return id;
        }
    }
    return -1;
}

const std::string& AssetRegistry::name(int id) const {
    static const std::string none;
    return id >= 0 && size_t(id) < names_.size() ? names_[size_t(id)] : none;
}

const std::string& AssetRegistry::path(int id) const {
    static const std::string none;
    return id >= 0 && size_t(id) < paths_.size() ? paths_[size_t(id)] : none;
}

}  // namespace nk
