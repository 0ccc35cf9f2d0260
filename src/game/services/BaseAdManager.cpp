// BaseAdManager.cpp: the slots' life (created once, loaded, shown, reloaded after closing) and the rewards.
#include "game/services/BaseAdManager.h"

#include "engine/World.h"
#include "game/Const.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/StackManager.h"
#include "game/settings/LocalizationManager.h"

namespace game {

// Keeps three rewarded-video slots on one service, one per kind of reward. start() creates them,
// subscribes to their events and asks for the first loads. From then on an offer either shows a
// loaded slot or requests a load, and update() has the service deliver its events. An earned
// reward ends in a coin payment, an event for listeners, or the daily reward.
void BaseAdManager::start() {
    service_ = &engine::RewardedVideos(world());
    // Nothing waits for the initialisation: a load asked for before it ends simply finishes later.
    service_->Initialize([] {});

    // All three slots share one ad unit id; being separate objects with their own handlers is what
    // tells an earned reward's kind.
    rewardedAd = service_->CreateRewardedVideo(rewardedVideoAdUnitId);
    rewardedAd->OnAdClosed.subscribe(this, [this] { RewardOnAdClosed(); });
    rewardedAd->OnUserEarnedReward.subscribe(this, [this](const engine::AdReward& r) { RewardUserEarnedReward(r); });

    rewardedContinueAd = service_->CreateRewardedVideo(rewardedVideoAdUnitId);
    rewardedContinueAd->OnAdClosed.subscribe(this, [this] { RewardContinueOnAdClosed(); });
    rewardedContinueAd->OnUserEarnedReward.subscribe(
        this, [this](const engine::AdReward& r) { RewardContinueUserEarnedReward(r); });

    // The daily slot is not reloaded when its video closes: the next offer asks for one.
    rewardedDailyAd = service_->CreateRewardedVideo(rewardedVideoAdUnitId);
    rewardedDailyAd->OnUserEarnedReward.subscribe(
        this, [this](const engine::AdReward& r) { RewardDailyUserEarnedReward(r); });

    // Requested after the subscriptions above, so that no event of a first load can come before
    // its handler.
    RequestRewarded();
    RequestRewardedContinue();
    RequestRewardedDaily();
}

// Counts as not animating while there is no service.
bool BaseAdManager::animating() const { return service_ && service_->Busy(); }

void BaseAdManager::update() {
    if (service_) service_->DeliverEvents();
}

// The request argument is the slot's own load function. An offer that finds its slot not loaded
// shows no video; it asks for a load, and a later offer can show the result.
void BaseAdManager::Show(engine::RewardedVideo* slot, void (BaseAdManager::*request)()) {
    if (slot && slot->IsLoaded()) {
        // Looked up for each show rather than once in start(), so that a language change in
        // between is followed.
        if (service_) service_->SetCaptions(Captions(world()));
        slot->Show();
    } else {
        (this->*request)();
    }
}

engine::VideoCaptions BaseAdManager::Captions(engine::World& world) {
    // The countdown is called after this function has returned, so it keeps a pointer to the
    // world, which must outlive the captions.
    engine::World* w = &world;
    auto countdown = [w](int secondsLeft) {
        // One second has a text of its own; 5 takes the plural text with {n} replaced by "5", and
        // so does 0.
        return LocalizationManager::TextFor(*w, secondsLeft == 1 ? "txt-reward-in-one-second" : "txt-reward-in-seconds",
                                            {{"{n}", std::to_string(secondsLeft)}});
    };
    return {LocalizationManager::TextFor(world, "txt-rewarded-video"), countdown};
}

void BaseAdManager::ShowRewarded() { Show(rewardedAd.get(), &BaseAdManager::RequestRewarded); }
void BaseAdManager::ShowRewardedContinue() { Show(rewardedContinueAd.get(), &BaseAdManager::RequestRewardedContinue); }
void BaseAdManager::ShowRewardedDaily() { Show(rewardedDailyAd.get(), &BaseAdManager::RequestRewardedDaily); }

void BaseAdManager::Request(engine::RewardedVideo* slot) {
    if (slot) slot->LoadAd(engine::AdRequest{});
}

void BaseAdManager::RequestRewarded() { Request(rewardedAd.get()); }
void BaseAdManager::RequestRewardedContinue() { Request(rewardedContinueAd.get()); }
void BaseAdManager::RequestRewardedDaily() { Request(rewardedDailyAd.get()); }

// Closing triggers the reload whether or not the reward was earned, so that the next offer can
// find a loaded video.
void BaseAdManager::RewardOnAdClosed() { RequestRewarded(); }

void BaseAdManager::RewardUserEarnedReward(const engine::AdReward&) {
    // The same reward whichever screen offered the video; the service's amount is not ours to grant.
    StackManager::Instance(world()).ActivateReward(Const::ADS_GAIN_COIN);
    CurrencyManager::Instance(world()).AddCoinBalance(Const::ADS_GAIN_COIN);
}

void BaseAdManager::RewardContinueOnAdClosed() { RequestRewardedContinue(); }

// Pays nothing here: the rescue is up to whoever listens to this event.
void BaseAdManager::RewardContinueUserEarnedReward(const engine::AdReward&) { OnContinueRewardEarned.raise(); }

void BaseAdManager::RewardDailyUserEarnedReward(const engine::AdReward&) {
    StackManager::Instance(world()).DailyReward(2);
}

}  // namespace game
