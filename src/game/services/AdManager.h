// AdManager.h: what the rest of the game calls to offer a rewarded video: one show operation per kind of
// reward. A reward comes when the player earns it, never as the screen asks, so none of these reports
// whether a video was shown: the adapter (BaseAdManager) grants the coins and the daily double itself,
// and reports an earned rescue video to the rescue screen listening for it.
#pragma once

#include "game/frame/Singleton.h"

namespace game {

class AdManager : public Singleton<AdManager> {
public:
    // The general reward: coins (Const::ADS_GAIN_COIN) and the reward screen.
    void ShowRewarded();
    // The continue reward: a free rescue of the lost game, granted by the rescue screen.
    void ShowRewardedContinue();
    // The daily reward: the day's coins doubled on the daily-reward screen.
    void ShowRewardedDaily();
};

}  // namespace game
