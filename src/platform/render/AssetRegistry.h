// AssetRegistry: names of asset files in one folder, each given a small id on first use. The sprite
// registry (sprites/*.svg) and the clip registry (sounds/*.ogg or *.wav) are two of these; the
// renderer and the mixer keep their loaded data by id.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace nk {

class AssetRegistry {
public:
    AssetRegistry(std::string folder, std::vector<std::string> extensions);
    // The id of the named asset, or -1 when no such file exists.
    int idOf(const std::string& name);
    const std::string& name(int id) const;
    const std::string& path(int id) const;
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::vector<std::string> extensions_;
    std::map<std::string, int> ids_;
    std::vector<std::string> names_, paths_;
};

// Sprites switchable by a name-derived id: the id is the registry's id for the sprite's name. The
// game's art is SVG; a PNG (100 pixels to a world unit) serves where a picture is pixels already.
class SpriteRegistry : public AssetRegistry {
public:
    explicit SpriteRegistry(const std::string& assetsDir) : AssetRegistry(assetsDir + "/sprites", {".svg", ".png"}) {}
};

class ClipRegistry : public AssetRegistry {
public:
    explicit ClipRegistry(const std::string& assetsDir) : AssetRegistry(assetsDir + "/sounds", {".ogg", ".wav"}) {}
};

}  // namespace nk
