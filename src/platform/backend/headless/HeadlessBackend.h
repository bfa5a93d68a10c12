// HeadlessBackend: no window and no sound device; every frame is the same fixed step, so a test or
// a benchmark does the same work every run. Input comes from a PointerScript.
#pragma once
#include "platform/backend/Backend.h"
#include "platform/input/PointerScript.h"

namespace nk {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float step = 1.0f / 60.0f) : step_(step) {}

    PointerScript& pointer() { return pointer_; }

    bool poll(World& world, Input& input) override;
    float frameStep() override { return step_; }
    void present(World&) override {}
    bool screenshot(World& world, const std::string& path) override;

private:
    float step_;
    PointerScript pointer_;
};

}  // namespace nk
