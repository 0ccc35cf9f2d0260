// RewardScreen.h: the reward screen ("Reward"): announces the coins just received, with the coin sound.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Text.h"

namespace game {

class RewardScreen : public engine::Behaviour {
public:
    engine::Text* txtCoin = nullptr;
    int rewardCoin = 0;

    void onEnable() override;  // the coin sound and the amount

    void SetRewardCoin(int coin) { rewardCoin = coin; }
    void OnCloseButtonPressed();
};

}  // namespace game
