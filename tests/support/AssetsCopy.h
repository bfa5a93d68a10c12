// AssetsCopy: the game's assets for one test, with scene files the test may change: the scenes
// folder is copied (build.json with its build order and journey too), the pictures and sounds linked.
//
//     AssetsCopy assets;
//     nlohmann::json build = assets.read("build");
//     build["journey"].erase(1);
//     assets.write("build", build);
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "support/HeadlessWorld.h"

namespace testing_support {

class AssetsCopy {
public:
    AssetsCopy();
    const std::string& path() const { return dir_.path(); }

    // A file of the scenes folder by its name without ".json": "build", "MixingScene", "shared/step".
    nlohmann::json read(const std::string& file) const;
    void write(const std::string& file, const nlohmann::json& contents) const;

private:
    TempDir dir_;
};

}  // namespace testing_support
