/*
 * Keeps one video in stock for all placements: initialize requests the first, show puts it up, and
 * closing it requests the next through HouseVideo. A failed load is not retried, since loadVideo
 * runs only from initialize and from that close.
 */
#include "platform/ads/VideoAds.h"

#include "platform/ads/Ad.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/World.h"
#include "platform/text/Words.h"

namespace nk {

// The one video the server holds; closing it asks for the next.
class VideoAds::HouseVideo : public Ad {
public:
    HouseVideo(VideoAds& owner, const std::string& gameId) : Ad(owner.sdk_, "video", gameId), owner_(owner) {}
    nlohmann::json traceFields() const override { return {{"format", format()}, {"gameId", id()}}; }

private:
    void closed() override { owner_.loadVideo(); }
    VideoAds& owner_;
};

VideoAds::VideoAds(AdsSdk& sdk) : sdk_(sdk) {}
VideoAds::~VideoAds() = default;

void VideoAds::initialize(const std::string& gameId) {
    // A repeat call with another gameId is ignored too; the first id stays in use.
    if (initialized_) return;
    initialized_ = true;
    gameId_ = gameId;
    sdk_.world().traceEvent("ads_initialized", {{"sdk", "video"}, {"gameId", gameId_}});
    loadVideo();
}

void VideoAds::loadVideo() {
    video_ = std::make_shared<HouseVideo>(*this, gameId_);
    sdk_.requestLoad(video_);
}

// The placement plays no part, as one video serves them all. Before initialize there is no video,
// so the answer is false.
bool VideoAds::isReady(const std::string&) const { return video_ && video_->state() == Ad::State::Loaded; }

void VideoAds::show(const std::string& placementId) {
    if (!video_) {
        sdk_.world().traceEvent("ad_show_failed", {{"format", "video"}, {"placement", placementId}, {"reason", "not initialized"}});
        return;
    }
    // closeAfter equals the countdown, so the close control appears on the same tick that brings
    // up the closing text, at 3 seconds.
    sdk_.showFullScreen(video_,
                        {.title = N_("Noodle Kitchen"),
                         .countdown = kVideoSeconds,
                         .countdownText = N_("Video ends in {0}"),
                         .doneText = N_("Thanks for watching!"),
                         .closeAfter = kVideoSeconds},
                        {{"placement", placementId}});
}

}  // namespace nk
