// BaseAdManager.h: owns the three rewarded-video slots (general, continue, daily) on the world's video
// service, keeps them loaded, and grants each reward when the service reports it earned: the coins and
// the daily double itself, the rescue through whoever offered it. Its events are taken on the main
// loop, in update, like every other component's work.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/RewardedVideo.h"
#include "game/frame/Singleton.h"

namespace game {

class BaseAdManager : public Singleton<BaseAdManager> {
public:
    // The one ad unit of all three slots: a setting supplied with the build, set by the layout.
    std::string rewardedVideoAdUnitId;
    std::unique_ptr<engine::RewardedVideo> rewardedAd;
    std::unique_ptr<engine::RewardedVideo> rewardedContinueAd;
    std::unique_ptr<engine::RewardedVideo> rewardedDailyAd;
    // The continue video was watched to its end: the screen that offers the rescue listens while it is
    // shown, and grants it.
    engine::Event<> OnContinueRewardEarned;

    void start() override;   // initialises the service, creates the slots and loads each
    void update() override;  // hands the service's events to their handlers
    bool animating() const override;  // while a video loads or plays, so that update keeps running

    // Shows the slot's video if it holds one; otherwise asks for one, for a later call to show.
    void ShowRewarded();
    void ShowRewardedContinue();
    void ShowRewardedDaily();

    // A load into the slot with a default request; nothing for a slot not yet created.
    void RequestRewarded();
    void RequestRewardedContinue();
    void RequestRewardedDaily();

    void RewardOnAdClosed();
    void RewardUserEarnedReward(const engine::AdReward& reward);
    void RewardContinueOnAdClosed();
    void RewardContinueUserEarnedReward(const engine::AdReward& reward);
    void RewardDailyUserEarnedReward(const engine::AdReward& reward);

    // The words of the video player in the language in force, looked up as it shows them.
    static engine::VideoCaptions Captions(engine::World& world);

private:
    void Show(engine::RewardedVideo* slot, void (BaseAdManager::*request)());
    void Request(engine::RewardedVideo* slot);
    engine::RewardedVideoService* service_ = nullptr;
};

}  // namespace game
