// StandInRewardedVideo.h: the rewarded-video service of the desktop build and the tests. A load finishes
// after a moment of world time; a shown video plays for a fixed length, then earns its reward and
// closes; closing it early grants nothing. The window draws the playing video as a full-screen overlay
// from what this reports and forwards its close button here; the headless driver watches or closes it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/RewardedVideo.h"

namespace engine {

class StandInRewardedVideo final : public RewardedVideoService {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kPlaySeconds = 5.0;

    explicit StandInRewardedVideo(const World& world) : world_(world) {}
    ~StandInRewardedVideo() override;

    void Initialize(std::function<void()> onInitComplete) override;
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& adUnitId) override;
    void DeliverEvents() override;

    // The installed stand-in of the world, or null when the build installed another service.
    static StandInRewardedVideo* Of(World& world);

    // Whether a video is playing, and the whole seconds left of it (rounded up) for the countdown.
    bool IsPlaying() const;
    bool Busy() const override;
    void SetCaptions(VideoCaptions captions) override { captions_ = std::move(captions); }
    int SecondsLeft() const;
    // What the overlay writes above the video, and below it for the seconds left; empty without captions.
    const std::string& Title() const { return captions_.title; }
    std::string Countdown() const;
    // The player closed the playing video: it closes without a reward.
    void CloseEarly();
    // The playing video runs to its end: the reward, then the close, on the next delivery.
    void WatchToEnd();
    // Every slot finishes loading at once.
    void LoadAllNow();
    // Every slot that was made holds a loaded video.
    bool AllLoaded() const;

private:
    class Slot;
    friend class Slot;
    double now() const;

    const World& world_;
    std::vector<Slot*> slots_;  // the live slots, owned by whoever created them
    Slot* playing_ = nullptr;
    bool closedEarly_ = false;
    VideoCaptions captions_;
};

}  // namespace engine
