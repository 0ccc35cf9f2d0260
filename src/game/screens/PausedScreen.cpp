// PausedScreen.cpp: the ways out of a paused game, each behind the black fade.
#include "game/screens/PausedScreen.h"

#include "game/Const.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/play/ScreenChange.h"
#include "game/play/Timer.h"
#include "game/save/GameProgressManager.h"
#include "game/settings/ButtonPress.h"

namespace game {

using ExtentionMethods::Activate;
using ExtentionMethods::Deactivate;

void PausedScreen::onEnable() {
    hasGameExit = false;
    if (Timer* countdown = RunningCountdown(world())) countdown->PauseTimer();
}

void PausedScreen::onDisable() {
    if (hasGameExit) return;
    if (Timer* countdown = RunningCountdown(world())) countdown->ResumeTimer();
}

void PausedScreen::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    Deactivate(node(), true);
}

void PausedScreen::OnHomeButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(ActiveHomeDelay(Const::SCREEN_FADE_TIME));
}

void PausedScreen::OnResetButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(ResetGame(Const::SCREEN_FADE_TIME));
}

void PausedScreen::OnTutorialButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(TutorialDelay(Const::SCREEN_FADE_TIME));
}

engine::Task PausedScreen::ActiveHomeDelay(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    hasGameExit = true;
    StackManager& stack = StackManager::Instance(world());
    if (stack.mainMenu) Activate(*stack.mainMenu);
    // The game is removed only at the end of this frame: until then the game being left stays readable,
    // and is saved from what it shows.
    stack.DeactivateGamePlay();
    if (GameProgressManager* progress = GameProgressManager::Find(world())) progress->SaveGame();
    // Last: hiding this screen ends this sequence.
    Deactivate(node(), false);
}

engine::Task PausedScreen::ResetGame(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    if (loadingObj) loadingObj->setActive(true);
    // A game saved at an earlier pause of the application would otherwise come back as the new game.
    if (GameProgressManager* progress = GameProgressManager::Find(world())) progress->ClearProgress();
    engine::Task replace = ReplaceGamePlay(world(), GameController::gameMode(world()));
    co_await replace;
    if (loadingObj) loadingObj->setActive(false);
    Deactivate(node(), false);
}

engine::Task PausedScreen::TutorialDelay(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    // The game being left is neither saved nor deleted.
    engine::Task replace = ReplaceGamePlay(world(), GameMode::TUTORIAL);
    co_await replace;
    Deactivate(node(), false);
}

}  // namespace game
