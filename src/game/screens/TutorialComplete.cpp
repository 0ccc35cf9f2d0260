// TutorialComplete.cpp: the tutorial reward, paid once per installation, and the ways on.
#include "game/screens/TutorialComplete.h"

#include <string>

#include "game/Const.h"
#include "game/StoredValues.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/play/ScreenChange.h"
#include "game/services/AnalyticsManager.h"
#include "game/settings/AudioManager.h"
#include "game/settings/ButtonPress.h"

namespace game {

using ExtentionMethods::Activate;
using ExtentionMethods::Deactivate;

// Opening the screen plays its sound, pays the coins if the stored flag shows them still due, and
// reports the event. Each button then starts a coroutine that awaits a fade before switching: home
// brings back the main menu, the other two replace the game play. The screen deactivates itself as
// the last step of each.
void TutorialComplete::onEnable() {
    AudioManager::Instance(world()).PlayTutorialCompleteSound();
    engine::Preferences& prefs = world().prefs();
    // Read before the flag is stored below, so one value decides both the panel and the payment.
    bool rewardDue = !ReadFlag(prefs, StoredFlag::TutorialReward);
    if (rewardObj) rewardObj->setActive(rewardDue);
    if (rewardDue) {
        if (rewardTxt) rewardTxt->text = std::to_string(Const::TUTORIAL_REWARD_COIN);
        CurrencyManager::Instance(world()).AddCoinBalance(Const::TUTORIAL_REWARD_COIN);
        // Without this the next opening would find the reward due and pay it again.
        StoreFlag(prefs, StoredFlag::TutorialReward, true);
    }
    // This overload adds the stored level of the current mode, and sends nothing while the adapter
    // is absent or not ready.
    AnalyticsManager::Report(world(), "TutorialComplete");
}

void TutorialComplete::OnHomeButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(ActiveHomeDelay(Const::SCREEN_FADE_TIME));
}

void TutorialComplete::OnResetButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(ResetGame(Const::SCREEN_FADE_TIME));
}

void TutorialComplete::OnPlayButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(ActivePlayDelay(Const::SCREEN_FADE_TIME));
}

engine::Task TutorialComplete::ActiveHomeDelay(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    StackManager& stack = StackManager::Instance(world());
    if (stack.mainMenu) Activate(*stack.mainMenu);
    stack.DeactivateGamePlay();
    Deactivate(node(), true);
}

engine::Task TutorialComplete::ResetGame(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    // The mode is still the tutorial's: it starts again.
    engine::Task replace = ReplaceGamePlay(world(), GameController::gameMode(world()));
    // Awaited so that this screen stays up until the new game is in place.
    co_await replace;
    Deactivate(node(), true);
}

engine::Task TutorialComplete::ActivePlayDelay(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    // The mode is passed outright, since the current one would start the tutorial again, as in
    // ResetGame().
    engine::Task replace = ReplaceGamePlay(world(), GameMode::CLASSIC);
    co_await replace;
    Deactivate(node(), true);
}

}  // namespace game
