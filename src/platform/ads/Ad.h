// Ad: what every simulated ad shares with the SDK: its format, its id and where it is in its life
// (created, loading, loaded or failed, on screen, closed). The game holds its ads through
// std::shared_ptr (make them with std::make_shared); the SDK keeps a share while an ad loads or is on
// screen, so an ad the game has dropped still finishes what it started.
#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace nk {

class AdsSdk;

class Ad : public std::enable_shared_from_this<Ad> {
public:
    enum class State { Created, Loading, Loaded, Failed, Showing, Closed };

    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad() = default;

    const std::string& format() const { return format_; }
    State state() const { return state_; }
    // Names the ad in trace events: its format and its ad unit (or game) id.
    virtual nlohmann::json traceFields() const;

protected:
    Ad(AdsSdk& sdk, std::string format, std::string id) : sdk_(sdk), format_(std::move(format)), id_(std::move(id)) {}
    const std::string& id() const { return id_; }

    AdsSdk& sdk_;

private:
    friend class AdsSdk;
    // What the SDK tells the ad, always in its own frame step on the main loop.
    virtual void loadFinished() {}       // loaded or failed: see state()
    virtual void countdownFinished() {}  // the "video" has played to its end
    virtual void closed() {}             // the player closed it

    std::string format_;
    std::string id_;
    State state_ = State::Created;
};

}  // namespace nk
