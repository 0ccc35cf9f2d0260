// RewardedVideo.h: what the game asks of a rewarded-video advertising service: initialise, make a video
// slot for an ad unit, load into it, ask whether it holds a video, show it, and hear when it closed and
// when the player earned the reward. An Android build binds this to the platform SDK; the desktop build
// and the tests use the stand-in (StandInRewardedVideo.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {

class World;

// A default ad request: no targeting, keywords or extras.
struct AdRequest {};

// What the service passes along with an earned reward; the game grants its own amounts.
struct AdReward {
    std::string type;
    double amount = 0;
};

// The words a video player shows around the video, in the game's language: the game gives them, since
// the player knows nothing of its language files.
struct VideoCaptions {
    std::string title;                                   // above the video
    std::function<std::string(int secondsLeft)> countdown;  // below it, for the whole seconds left
};

// One rewarded-video object, created for an ad unit and kept for the life of its owner.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // Starts a load and returns at once; the video is there once IsLoaded() says so.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; nothing without one.
    virtual void Show() = 0;

    // Raised on the main loop (see RewardedVideoService::DeliverEvents).
    Event<> OnAdClosed;
    Event<AdReward> OnUserEarnedReward;
};

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    virtual void Initialize(std::function<void()> onInitComplete) = 0;
    virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& adUnitId) = 0;
    // Raises the events that arrived since the last call. The adapter calls it on the main loop every
    // frame, so a service whose events come on another thread queues them until then.
    virtual void DeliverEvents() = 0;
    // Whether something is under way (a video loading or playing) whose events are still to come, so
    // that the main loop keeps delivering rather than sleeping.
    virtual bool Busy() const = 0;
    // The words for the videos shown from now on. A platform's own player brings its own words and
    // leaves these unused.
    virtual void SetCaptions(VideoCaptions captions) { (void)captions; }
};

// The world's rewarded-video service: the one installed by the build, else the stand-in, made on first use.
RewardedVideoService& RewardedVideos(World& world);
void InstallRewardedVideos(World& world, std::shared_ptr<RewardedVideoService> service);

}  // namespace engine
