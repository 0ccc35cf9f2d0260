// PausedScreen.h: the pause screen ("Paused"): back to the game, home (the game is kept), restart, or the
// tutorial. The countdown of a timed game stands still while it is up.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Node.h"

namespace game {

class PausedScreen : public engine::Behaviour {
public:
    engine::Node* loadingObj = nullptr;  // shown while the game restarts
    bool hasGameExit = false;           // the player left the game from here

    void onEnable() override;
    // Hidden by any means: the countdown goes on, unless the player left the game from here.
    void onDisable() override;

    void OnCloseButtonPressed();
    void OnHomeButtonPressed();
    void OnResetButtonPressed();
    void OnTutorialButtonPressed();

    engine::Task ActiveHomeDelay(float delayTime);
    engine::Task ResetGame(float delayTime);
    engine::Task TutorialDelay(float delayTime);
};

}  // namespace game
