// AdManager.h: what the rest of the game calls to offer a rewarded video: one show operation per kind of
// reward. The reward is granted by the adapter (BaseAdManager) when the player earns it, never by the
// screen that asked, so none of these reports whether a video was shown.
#pragma once

#include "game/frame/Singleton.h"

namespace game {

class AdManager : public Singleton<AdManager> {
public:
    // The general reward: coins (Const::ADS_GAIN_COIN) and the reward screen.
    void ShowRewarded();
    // The continue reward: a free rescue of the lost game.
    void ShowRewardedContinue();
    // The daily reward: the day's coins doubled on the daily-reward screen.
    void ShowRewardedDaily();
};

}  // namespace game
