// HelpPopup.cpp: closing the help pop-up.
#include "game/screens/HelpPopup.h"

#include "game/frame/ExtentionMethods.h"
#include "game/screens/ButtonPress.h"

namespace game {

void HelpPopup::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
