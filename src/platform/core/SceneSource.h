// SceneSource: where the World's scenes come from, as the World asks for them: the build order, and
// building a named scene's objects into it (scenes/SceneLoader.h reads the files).
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace nk {

// Bad scene data: names the file, the object and the field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneSource {
public:
    virtual const std::vector<std::string>& buildOrder() = 0;
    virtual bool has(const std::string& name) = 0;
    // Builds the named scene's objects into the world; throws SceneError on bad scene data.
    virtual void build(const std::string& name) = 0;

protected:
    ~SceneSource() = default;
};

}  // namespace nk
