// TutorialComplete.h: the screen after the tutorial's last step ("TutorialComplete"): the one-time coin
// reward, and home, the tutorial again, or a classic game.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace game {

class TutorialComplete : public engine::Behaviour {
public:
    engine::Node* rewardObj = nullptr;  // the reward panel
    engine::Text* rewardTxt = nullptr;

    void onEnable() override;

    void OnHomeButtonPressed();
    void OnResetButtonPressed();
    void OnPlayButtonPressed();

    engine::Task ActiveHomeDelay(float delayTime);
    engine::Task ResetGame(float delayTime);
    engine::Task ActivePlayDelay(float delayTime);
};

}  // namespace game
