// HelpPopup.h: the help pop-up of a game; its closing hands control back to the game's help logic.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class HelpPopup : public engine::Behaviour {
public:
    void OnCloseButtonPressed();
};

}  // namespace game
