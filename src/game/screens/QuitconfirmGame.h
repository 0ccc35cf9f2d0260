// QuitconfirmGame.h: the quit confirmation opened by the back button on the main menu.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class QuitconfirmGame : public engine::Behaviour {
public:
    void OnStayButtonPressed();
    void OnQuitButtonPressed();
    void OnCloseButtonPressed();
    void OnMoreGameButtonPressed(int index);
};

}  // namespace game
