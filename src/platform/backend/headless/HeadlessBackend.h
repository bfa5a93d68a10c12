// HeadlessBackend: no window and no sound device; every frame is the same fixed step, so a test or
// a benchmark does the same work every run. Input comes from a PointerScript. Screenshots need
// frames: openFrames() gives it an offscreen renderer, which draws only when a screenshot is taken,
// so a headless run without screenshots never starts SDL's video at all.
#pragma once
#include <memory>

#include "platform/backend/Backend.h"
#include "platform/input/PointerScript.h"

namespace nk {

class SdlOffscreen;

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float step = 1.0f / 60.0f);
    ~HeadlessBackend() override;

    PointerScript& pointer() { return pointer_; }
    // Makes frames at the world's screen size; false (logged) when this machine cannot.
    bool openFrames(World& world);

    bool poll(World& world, Input& input) override;
    float frameStep() override { return step_; }
    void present(World&) override {}
    bool screenshot(World& world, const std::string& path) override;

private:
    float step_;
    PointerScript pointer_;
    std::unique_ptr<SdlOffscreen> frames_;
};

}  // namespace nk
