#include "platform/backend/sdl/LabelsAhead.h"

#include "platform/backend/sdl/SdlLabelText.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/text/Words.h"

namespace nk {

void LabelsAhead::renderSome(World& world, SdlTextTextures& lines, float pixelsPerUnit, bool picturesPending) {
    if (pixelsPerUnit != pixelsPerUnit_) {
        pixelsPerUnit_ = pixelsPerUnit;
        queued_.clear();
        queuedScenes_.clear();
    }
    const bool loaded = world.sceneLoads() != sceneLoadsSeen_;
    if (loaded) {
        sceneLoadsSeen_ = world.sceneLoads();
        std::erase_if(queuedScenes_, [&](const auto& queued) { return queued.second + 1 < sceneLoadsSeen_; });
    }
    bool read = false;  // a scene's file: that is this frame's share
    for (const World::PreparedScene& p : world.preparedScenes())
        if (queuedScenes_.insert({p.name, p.duringLoad}).second) {
            for (const TextLabel& label : world.scenes().picturesOf(p.name).labels) queued_.push_back(label);
            read = true;
        }
    if (loaded || read || picturesPending) return;

    // One label a frame: a line whose letters are new at its size takes a millisecond or two, a big
    // one more, and the frame has its own drawing to do.
    while (!queued_.empty()) {
        const TextLabel label = queued_.front();
        queued_.pop_front();
        if (label.text.empty() || label.size <= 0 || label.color.a <= 0) continue;
        labelLine(lines, label, world.words()(label.text), label.size * pixelsPerUnit, SdlTextTextures::Use::ahead);
        return;
    }
}

}  // namespace nk
