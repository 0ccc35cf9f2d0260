// HelpPopup.cpp: closing the help pop-up, and the way on to the classic help overlay.
#include "game/screens/HelpPopup.h"

#include "engine/World.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"
#include "game/settings/ButtonPress.h"

namespace game {

// Both buttons only ask for the pop-up to be deactivated; onDisable is the one place that tells
// GamePlay of the closing, and it does so only while there is a game-play screen.
void HelpPopup::onDisable() {
    const StackManager* stack = StackManager::Find(world());
    if (!stack || !stack->gamePlayScreen) return;
    if (GamePlay* play = GamePlay::Find(world())) play->OnHelpPopupClosed();
}

void HelpPopup::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

void HelpPopup::OnShowMeButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
    const StackManager& stack = StackManager::Instance(world());
    // The overlay is looked up by name under the game-play screen; without that screen or node,
    // the press just closes the pop-up.
    if (stack.gamePlayScreen)
        if (engine::Node* overlay = stack.gamePlayScreen->findDeep("HelpClassic")) overlay->setActive(true);
}

}  // namespace game
