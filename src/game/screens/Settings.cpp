// Settings.cpp: the settings screen's handlers and the way into the tutorial from it.
#include "game/screens/Settings.h"

#include "engine/World.h"
#include "game/Const.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/InputManager.h"
#include "game/frame/StackManager.h"
#include "game/play/ScreenChange.h"
#include "game/settings/ButtonPress.h"

namespace game {

using ExtentionMethods::Activate;
using ExtentionMethods::Deactivate;

// Handlers act only when the input gate accepts the press; a refused press changes nothing. An
// accepted one closes the screen, opens another screen or the privacy page, or starts the
// coroutine that leads into the tutorial.
void Settings::OnRateButtonPressed() { AcceptButtonPress(world()); }

void Settings::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    Deactivate(node(), true);
}

void Settings::OnSelectLanguageButtonPressed() {
    // Closes without the click: the language screen that opens next has its own.
    if (!InputManager::Instance(world()).canInput(Const::INPUT_LOCK_TIME, true)) return;
    Deactivate(node(), true);
    // Without a languageScreen the press still closes the settings.
    if (languageScreen) Activate(*languageScreen);
}

void Settings::OnTutorialButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    // The handler returns at once; the switch itself happens in the coroutine, with the settings
    // still active until its last step.
    startCoroutine(TutorialDelay(Const::SCREEN_FADE_TIME));
}

void Settings::OnMoreGameButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    if (engine::Node* moreGames = StackManager::Instance(world()).moreGameScreen) Activate(*moreGames);
}

void Settings::OnPrivacyButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    world().platform().openURL(privacyURL);
}

engine::Task Settings::TutorialDelay(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    StackManager& stack = StackManager::Instance(world());
    // Set before ActivateGamePlay(), in the same order as SelectMode::StartMode, so that anything
    // reading the mode during activation already finds the tutorial.
    GameController::gameMode(world()) = GameMode::TUTORIAL;
    stack.ActivateGamePlay();
    if (stack.mainMenu) Deactivate(*stack.mainMenu, true);
    Deactivate(node(), true);
}

}  // namespace game
