// QuitconfirmGame.cpp: stay (or close) returns to the menu; quit ends the application. Nothing is
// saved here: the confirmation opens only from the main menu, where no game is on screen.
#include "game/screens/QuitconfirmGame.h"

#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/screens/MoreGames.h"
#include "game/settings/ButtonPress.h"

namespace game {

void QuitconfirmGame::OnStayButtonPressed() { OnCloseButtonPressed(); }

void QuitconfirmGame::OnQuitButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    GameController::Instance(world()).QuitGame();
}

void QuitconfirmGame::OnMoreGameButtonPressed(int index) {
    if (!AcceptButtonPress(world())) return;
    OpenMoreGame(world(), index);
}

void QuitconfirmGame::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
