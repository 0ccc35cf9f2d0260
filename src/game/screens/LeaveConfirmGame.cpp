// LeaveConfirmGame.cpp: leaving or staying in the game behind the question.
#include "game/screens/LeaveConfirmGame.h"

#include "game/frame/ExtentionMethods.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/ScreenChange.h"
#include "game/play/Timer.h"
#include "game/settings/ButtonPress.h"

namespace game {

void LeaveConfirmGame::onEnable() {
    hasGameExit = false;
    if (Timer* countdown = RunningCountdown(world())) countdown->PauseTimer();
}

void LeaveConfirmGame::onDisable() {
    // Held on the way out: the game must not run out of time behind the fade.
    if (hasGameExit) return;
    if (Timer* countdown = RunningCountdown(world())) countdown->ResumeTimer();
}

void LeaveConfirmGame::OnLeaveButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    hasGameExit = true;
    ExtentionMethods::Deactivate(node(), true);
    if (GamePlayUI* hud = GamePlayUI::Find(world())) hud->ReturnHome();
}

void LeaveConfirmGame::OnStayButtonPressed() { OnCloseButtonPressed(); }

void LeaveConfirmGame::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
