// LabelsAhead: the lines of the text labels of the scenes the world prepares, rendered while the
// current scene still shows, a little each frame, so a scene's first frame finds its words ready
// instead of rendering them all at once (a few milliseconds a line at 1080p).
#pragma once
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>

#include "platform/backend/sdl/SdlTextTextures.h"
#include "platform/render/TextLabel.h"

namespace nk {

class World;

class LabelsAhead {
public:
    // Once a frame, before drawing: queues the labels of scenes newly prepared and renders the next
    // queued one, none in a frame that loaded a scene or read one's file
    // (that frame has enough of its own), nor while `picturesPending` (the pictures come first, and
    // one frame does one or the other). A new pixel density renders them afresh.
    void renderSome(World& world, SdlTextTextures& lines, float pixelsPerUnit, bool picturesPending);

private:
    std::deque<TextLabel> queued_;
    std::set<std::pair<std::string, uint64_t>> queuedScenes_;  // prepared scenes whose labels are queued
    uint64_t sceneLoadsSeen_ = 0;
    float pixelsPerUnit_ = 0;
};

}  // namespace nk
