#include "platform/backend/sdl/SvgRasteriser.h"

#include <SDL_image.h>

#include <algorithm>

namespace nk {

SurfacePtr rasteriseSvg(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(file, width, height));
    SDL_RWclose(file);
    return surface;
}

SvgRasteriser::SvgRasteriser() : thread_([this] { work(); }) {}

SvgRasteriser::~SvgRasteriser() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void SvgRasteriser::queue(RasterJob job) {
    {
        std::lock_guard lock(mutex_);
        if (working_ == job.key || finished_.count(job.key)) return;
        if (std::any_of(queued_.begin(), queued_.end(), [&](const RasterJob& q) { return q.key == job.key; })) return;
        queued_.push_back(std::move(job));
    }
    wake_.notify_one();
}

SurfacePtr SvgRasteriser::take(const RasterJob& job) {
    {
        std::unique_lock lock(mutex_);
        std::erase_if(queued_, [&](const RasterJob& q) { return q.key == job.key; });
        done_.wait(lock, [&] { return working_ != job.key; });
        if (auto it = finished_.find(job.key); it != finished_.end()) {
            SurfacePtr surface = std::move(it->second);
            finished_.erase(it);
            return surface;
        }
    }
    return rasteriseSvg(job.path, job.width, job.height);
}

std::vector<std::pair<std::pair<int, int>, SurfacePtr>> SvgRasteriser::takeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::pair<int, int>, SurfacePtr>> out;
    for (auto& [key, surface] : finished_) out.emplace_back(key, std::move(surface));
    finished_.clear();
    return out;
}

void SvgRasteriser::clear() {
    std::lock_guard lock(mutex_);
    queued_.clear();
    finished_.clear();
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
        SurfacePtr surface = rasteriseSvg(job.path, job.width, job.height);
        lock.lock();
        // A picture that will not read is left for take(), which reports it on the render thread.
        if (surface && generation == generation_) finished_[job.key] = std::move(surface);
        working_ = {-1, 0};
        done_.notify_all();
    }
}

}  // namespace nk
