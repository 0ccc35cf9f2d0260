// LeaveConfirmGame.h: the question the head-up display's home button asks once a shape has been dropped
// ("Leave-Confirm-Game"): leave, and the game is thrown away, or stay, and it goes on. The countdown of a
// timed game stands still while the question is up.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class LeaveConfirmGame : public engine::Behaviour {
public:
    bool hasGameExit = false;  // the player chose to leave; false each time the question opens

    void onEnable() override;
    // Hidden by any means: the countdown goes on, unless the player is leaving.
    void onDisable() override;

    // Home as the head-up display's home button goes there: the game is neither saved nor deleted.
    void OnLeaveButtonPressed();
    // Stay, the close icon and the back button: the question closes and the same game goes on.
    void OnStayButtonPressed();
    void OnCloseButtonPressed();
};

}  // namespace game
