// MainScreen.cpp: start-up from the menu, its refresh whenever it is shown, and its game starts.
#include "game/screens/MainScreen.h"

#include <string>

#include "engine/World.h"
#include "game/Const.h"
#include "game/StoredValues.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/play/ScreenChange.h"
#include "game/services/GameInfo.h"
#include "game/services/GooglePlayManager.h"
#include "game/settings/ButtonPress.h"

namespace game {

// Refreshes the menu each time it shows and leads from it into a game. start() tells the first run
// from later ones, and isTutorial carries the first run's postponed check-in over to the next
// onEnable(). The play and tutorial buttons share StartGameBehindFade(), which differs between
// them only in the mode.
void MainScreen::onEnable() {
    if (isTutorial) GameInfo::Instance(world()).CheckLogin();
    if (titleAnimator) titleAnimator->setTrigger("Intro");
    engine::Preferences& prefs = world().prefs();
    // The menu always shows the CLASSIC values, whatever mode was played last.
    const std::string kMenuMode = ModeName(GameMode::CLASSIC);
    if (txtLevel) txtLevel->text = std::to_string(StoredLevel(prefs, kMenuMode));
    if (txtBestScore) txtBestScore->text = std::to_string(StoredBestScore(prefs, kMenuMode));
}

void MainScreen::start() {
    SetDragThreshold();
    // The flag reads true once a first game has been started, so an unset flag means the first
    // run.
    if (ReadFlag(world().prefs(), StoredFlag::FirstGame)) {
        GameInfo::Instance(world()).CheckLogin();
        return;
    }
    // First run ever: straight into the tutorial; the check-in waits until the menu is shown again.
    GameController::gameMode(world()) = GameMode::TUTORIAL;
    StackManager::Instance(world()).ActivateGamePlay();
    StoreFlag(world().prefs(), StoredFlag::FirstGame, true);
    ExtentionMethods::Deactivate(node(), true);
    // Set only now, after this first showing, so that later showings make the check-in this path
    // passed over.
    isTutorial = true;
}

void MainScreen::SetDragThreshold() {
    if (!eventSystem) return;
    // Turns centimetres into pixels, so a drag needs the same finger travel on any screen density:
    // 0.5 cm at 254 dpi gives 0.5 * 254 / 2.54 = 50. The cast drops any fraction.
    eventSystem->dragThreshold = static_cast<int>(dragThresholdCM * world().platform().dpi() / inchToCm);
}

void MainScreen::OnPlayButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(ActiveGamePlayDelay(Const::SCREEN_FADE_TIME));
}

void MainScreen::OnTutorialButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(TutorialDelay(Const::SCREEN_FADE_TIME));
}

void MainScreen::OnRankButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    GooglePlayManager::Instance(world()).OnLogin();
}

engine::Task MainScreen::ActiveGamePlayDelay(float delayTime) { return StartGameBehindFade(GameMode::CLASSIC, delayTime); }

engine::Task MainScreen::TutorialDelay(float delayTime) { return StartGameBehindFade(GameMode::TUTORIAL, delayTime); }

engine::Task MainScreen::StartGameBehindFade(GameMode mode, float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    // FadeSwitch() finishes after half of delayTime, so the menu gives way to the game midway
    // through the fade.
    co_await fade;
    GameController::gameMode(world()) = mode;
    StackManager::Instance(world()).ActivateGamePlay();
    // Comes last because hiding the node ends the sequence running on it.
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
