// HelpPopup.h: the help pop-up of a game ("HelpPopup"): how to play in a few lines; its closing hands
// control back to the game's help logic, and it can show the move on the board itself.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Node.h"

namespace game {

class HelpPopup : public engine::Behaviour {
public:

    // When it is hidden by any means during a game, the game hears of it.
    void onDisable() override;

    void OnCloseButtonPressed();
    // Closes the pop-up and shows the move on the board with the classic help overlay.
    void OnShowMeButtonPressed();
};

}  // namespace game
