// SvgRasteriser: turns SVG files into pixels on a worker thread, so a scene that is coming can have
// its pictures made while the current one still plays. The render thread queues pictures, takes the
// finished ones to upload as textures, and takes one it needs at once (made on the spot when the
// worker has not started it, waited for when the worker is on it). With no thread to be had, the
// render thread makes the queued pictures, one each time it takes the finished ones.
#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/render/SpritePieces.h"

namespace nk {

// One picture at one size: which sprite, at which raster scale, from which file, which part of
// it, and how many pixels that part gets.
struct RasterJob {
    std::pair<int, int> key;  // sprite id, raster scale
    std::string path;
    UnitRect part;
    int width = 1, height = 1;
};

// The job's pixels (a PNG as it is); null when the file cannot be read.
SurfacePtr rasterise(const RasterJob& job);

// What a picture's pixels let through.
struct Coverage {
    bool opaque = false;  // every pixel fully covers what is below
    UnitRect content;     // fractions of the surface outside which every pixel is see-through
};

// Reads the alpha of every pixel; the content keeps one pixel round what shows, which a linear
// filter still reaches.
Coverage coverageOf(SDL_Surface* surface);

struct Rastered {
    std::pair<int, int> key;
    UnitRect part;        // of the picture
    SurfacePtr surface;  // null when the file cannot be read
    Coverage coverage;
};

class SvgRasteriser {
public:
    SvgRasteriser();
    ~SvgRasteriser();
    SvgRasteriser(const SvgRasteriser&) = delete;
    SvgRasteriser& operator=(const SvgRasteriser&) = delete;

    // Queues a picture unless it is already queued, being made or made and not yet taken.
    void queue(RasterJob job);
    // The picture now, holding at least the job's part: finished, waited for, or made on this thread.
    Rastered take(const RasterJob& job);
    // The pictures the worker has finished since the last call.
    std::vector<Rastered> takeFinished();
    // Nothing queued, being made, or finished and not taken.
    bool idle() const;
    // Forgets everything queued or finished (the screen's pixel density changed).
    void clear();

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<RasterJob> queued_;
    std::pair<int, int> working_{-1, 0};  // the key being made; sprite -1 when idle
    int generation_ = 0;                  // bumped by clear(): what was being made is then dropped
    std::map<std::pair<int, int>, Rastered> finished_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists; not joinable: no worker
};

}  // namespace nk
