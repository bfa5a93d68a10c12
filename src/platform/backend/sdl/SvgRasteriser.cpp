/*
 * Turns picture files into SDL surfaces and measures what shows in them, on a worker thread or,
 * without one, on the thread that calls takeFinished. A job moves from queued_ through working_ to
 * finished_, and takeFinished or take hands the result out. With a worker, mutex_ guards that
 * state and is released while a picture is made, so queueing does not wait for one.
 */
#include "platform/backend/sdl/SvgRasteriser.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/Threads.h"
#include "platform/render/SvgSize.h"
#include "platform/render/VisiblePart.h"

namespace nk {

Coverage coverageOf(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    const SDL_PixelFormat* f = surface->format;
    if (!f->Amask) return {true, {}};
    // Rows are read below as Uint32, which only holds for four bytes a pixel.
    if (f->BytesPerPixel != 4) return {};
    // Every picture of a scene is scanned before it first shows: a row is read from each end up to
    // what shows, and wholly only while the picture may still be opaque.
    const Uint32 mask = f->Amask;
    bool opaque = true;
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        int left = 0, right = surface->w - 1;
        while (left <= right && !(row[left] & mask)) ++left;
        // An empty row leaves the bounds alone. Past this check row[left] shows, so the scan from
        // the right stops there at the latest and needs no bounds test.
        if (left > right) {
            opaque = false;
            continue;
        }
        while (!(row[right] & mask)) --right;
        if (opaque) {
            Uint32 all = mask;  // no branch a pixel: a backdrop's two million pixels are read at the start
            for (int x = 0; x < surface->w; ++x) all &= row[x];
            opaque = (all & mask) == mask;
        }
        x0 = std::min(x0, left), x1 = std::max(x1, right);
        y0 = std::min(y0, y), y1 = y;
    }
    if (x1 < 0) return {false, {0, 0, 0, 0}};  // nothing shows at all
    const float w = float(surface->w), h = float(surface->h);
    // The far edges are exclusive, hence + 2: one past the last pixel, one more as margin. In a
    // surface 100 wide showing columns 10 to 19, content runs from 0.09 to 0.21.
    return {opaque, {float(std::max(x0 - 1, 0)) / w, float(std::max(y0 - 1, 0)) / h, float(std::min(x1 + 2, surface->w)) / w,
                     float(std::min(y1 + 2, surface->h)) / h}};
}

SurfacePtr rasterise(const RasterJob& job) {
    if (job.path.ends_with(".png")) return SurfacePtr(IMG_Load(job.path.c_str()));
    SDL_RWops* file = nullptr;
    std::string cropped;
    if (job.part == UnitRect{}) {
        file = SDL_RWFromFile(job.path.c_str(), "rb");
    } else {
        std::ifstream in(job.path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (auto part = svgCropped(text, job.part)) cropped = std::move(*part);
        // SDL reads straight from this memory without copying it, so cropped is declared outside
        // the branch to outlive file. An empty crop leaves file null and the job fails.
        if (!cropped.empty()) file = SDL_RWFromConstMem(cropped.data(), int(cropped.size()));
    }
    if (!file) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(file, job.width, job.height));
    SDL_RWclose(file);
    return surface;
}

SvgRasteriser::SvgRasteriser() {
    // With no threads (a page in the browser), takeFinished makes the queued pictures itself.
    if (kThreadsAvailable) thread_ = std::thread([this] { work(); });
}

SvgRasteriser::~SvgRasteriser() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. A picture already being made is finished before the join returns.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SvgRasteriser::queue(RasterJob job) {
    {
        std::lock_guard lock(mutex_);
        // Only keys are compared: a job with another part of the same picture is dropped here too,
        // and take() sorts that out.
        if (working_ == job.key || finished_.count(job.key)) return;
        if (std::any_of(queued_.begin(), queued_.end(), [&](const RasterJob& q) { return q.key == job.key; })) return;
        queued_.push_back(std::move(job));
    }
    wake_.notify_one();
}

Rastered SvgRasteriser::take(const RasterJob& job) {
    {
        std::unique_lock lock(mutex_);
        // Removed first, so the worker cannot start the same picture while this thread makes it.
        std::erase_if(queued_, [&](const RasterJob& q) { return q.key == job.key; });
        done_.wait(lock, [&] { return working_ != job.key; });
        if (auto it = finished_.find(job.key); it != finished_.end()) {
            Rastered made = std::move(it->second);
            finished_.erase(it);
            // A finished picture holding less than the job needs is dropped and made again below,
            // as is one the worker failed to read.
            if (contains(made.part, job.part)) return made;
        }
    }
    SurfacePtr surface = rasterise(job);
    const Coverage coverage = coverageOf(surface.get());
    return {job.key, job.part, std::move(surface), coverage};
}

std::vector<Rastered> SvgRasteriser::takeFinished() {
    if (!thread_.joinable() && !queued_.empty()) {
        RasterJob job = std::move(queued_.front());
        queued_.pop_front();
        SurfacePtr surface = rasterise(job);
        const Coverage coverage = coverageOf(surface.get());
        // No lock is needed to store it, as no other thread exists.
        if (surface) finished_[job.key] = {job.key, job.part, std::move(surface), coverage};
    }
    std::lock_guard lock(mutex_);
    std::vector<Rastered> out;
    for (auto& [key, made] : finished_) out.push_back(std::move(made));
    finished_.clear();
    return out;
}

bool SvgRasteriser::idle() const {
    std::lock_guard lock(mutex_);
    return queued_.empty() && working_.first < 0 && finished_.empty();
}

void SvgRasteriser::clear() {
    std::lock_guard lock(mutex_);
    queued_.clear();
    finished_.clear();
    // The worker cannot be interrupted, so it compares this count with the one it started under
    // and discards a stale picture.
    ++generation_;
}

void SvgRasteriser::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        RasterJob job = std::move(queued_.front());
        queued_.pop_front();
        working_ = job.key;
        const int generation = generation_;
        lock.unlock();
        SurfacePtr surface = rasterise(job);
        const Coverage coverage = coverageOf(surface.get());
        lock.lock();
        // A picture that will not read is left for take(), which reports it on the render thread.
        if (surface && generation == generation_) finished_[job.key] = {job.key, job.part, std::move(surface), coverage};
        // Reset under the same lock that stored the result, and after failures too, so a waiting
        // take() wakes to find the picture or makes it itself.
        working_ = {-1, 0};
        done_.notify_all();
    }
}

}  // namespace nk
