// RewardScreen.cpp: the coins received, shown as the screen opens.
#include "game/screens/RewardScreen.h"

#include <string>

#include "game/frame/ExtentionMethods.h"
#include "game/settings/AudioManager.h"
#include "game/settings/ButtonPress.h"

namespace game {

void RewardScreen::onEnable() {
    AudioManager::Instance(world()).PlayGainCoinSound();
    if (txtCoin) txtCoin->text = std::to_string(rewardCoin);
}

void RewardScreen::OnCloseButtonPressed() {
    if (AcceptButtonPress(world())) ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
