// VideoAds: the video-ads SDK, simulated. After initialize(gameId) the house video server loads one
// video, which any placement may show (the default one or a named one); once it has been watched and
// closed the next one loads. A load that fails leaves no video for the rest of the run. Its shows
// report nothing back: the "video" counts down a few seconds, then its close control appears.
#pragma once
#include <memory>
#include <string>

namespace nk {

class AdsSdk;

class VideoAds {
public:
    static constexpr const char* kDefaultPlacement = "default";
    static constexpr double kVideoSeconds = 3;

    explicit VideoAds(AdsSdk& sdk);
    ~VideoAds();
    VideoAds(const VideoAds&) = delete;
    VideoAds& operator=(const VideoAds&) = delete;

    // A second call does nothing.
    void initialize(const std::string& gameId);
    bool isReady() const { return isReady(kDefaultPlacement); }
    void show() { show(kDefaultPlacement); }
    bool isReady(const std::string& placementId) const;
    void show(const std::string& placementId);

private:
    class HouseVideo;
    void loadVideo();

    AdsSdk& sdk_;
    bool initialized_ = false;
    std::string gameId_;
    std::shared_ptr<HouseVideo> video_;
};

}  // namespace nk
