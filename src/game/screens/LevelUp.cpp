// LevelUp.cpp: showing the level reached, locking the screen for the banner, and the tap to continue.
#include "game/screens/LevelUp.h"

#include <string>

#include "engine/Tween.h"
#include "game/GameTypes.h"
#include "game/StoredValues.h"
#include "game/core/LevelTable.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"
#include "game/screens/Review.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/settings/ButtonPress.h"

namespace game {

namespace {
// Shows the level just reached as a banner, reports it, and holds the screen closed until the
// banner has had its time. onEnable() locks the full-screen button and starts Continue(), which
// unlocks it and sets the hint blinking; the tap then closes the screen and may lead to the rating
// request. The game's ending is told both when the screen opens and when it closes.
constexpr float kBannerTime = 1.5f;
constexpr float kHintBlinkTime = 1.0f;
constexpr int kReviewEvery = 5;  // levels between offers of the rating request
}  // namespace

// The bonus belongs to the level completed: reaching level 5 shows the coins of level 4.
std::string LevelUpCoinBonus(int level) { return std::to_string(LevelInfoOf(level - 1).coins); }

void LevelUp::onEnable() {
    if (GamePlay* gamePlay = GamePlay::Find(world())) gamePlay->ending.LevelUpOpened();
    // Locked until Continue() has taken the banner down, so an early tap cannot skip it.
    if (backLayerBtn) backLayerBtn->interactable = false;
    // The level just reached, already stored by the score.
    level = StoredLevel(world().prefs(), ModeName(GameController::gameMode(world())));
    if (txtLevel) txtLevel->text = std::to_string(level);
    if (txtCoinBonus) txtCoinBonus->text = LevelUpCoinBonus(level);
    startCoroutine(Continue());
    GooglePlayManager::Report(world(), RankType::LEVEL, level);
    AnalyticsManager::Report(world(), "LevelUp", level);
}

void LevelUp::onDisable() {
    // Lets a rescue offer that waited for this screen go on.
    if (GamePlay* gamePlay = GamePlay::Find(world())) gamePlay->ending.LevelUpClosed();
}

engine::Task LevelUp::Continue() {
    if (levelUpObj) levelUpObj->setActive(true);
    co_await engine::wait(kBannerTime);
    if (levelUpObj) levelUpObj->setActive(false);
    if (backLayerBtn) backLayerBtn->interactable = true;
    if (continueImage) {
        continueImage->node().setActive(true);
        continueImage->color.a = 1.0f;
        // Loops without end, each round jumping back from clear to opaque, so
        // OnCloseButtonPressed() has to kill it.
        engine::tween::fade(*continueImage, 0.0f, kHintBlinkTime).loops(-1, engine::LoopType::Restart);
    }
}

void LevelUp::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    if (continueImage) {
        engine::tween::kill(continueImage->node());
        // The killed fade leaves the alpha wherever it was; white brings back full opacity.
        continueImage->color = engine::Color::white();
        continueImage->node().setActive(false);
    }
    if (backLayerBtn) backLayerBtn->interactable = false;
    ExtentionMethods::Deactivate(node(), true);
    CheckReview();
    AnalyticsManager::Report(world(), "TapToContinue", level);
}

void LevelUp::CheckReview() {
    const StackManager& stack = StackManager::Instance(world());
    bool rescueShowing = stack.rescueScreen && stack.rescueScreen->activeSelf();
    // A rescue offer on screen goes before the rating request. Level 10 passes the last test (10 %
    // 5 is 0), level 12 does not (remainder 2).
    if (rescueShowing || !Review::IsOffered(world()) || level % kReviewEvery != 0) return;
    if (stack.reviewScreen) ExtentionMethods::Activate(*stack.reviewScreen);
}

}  // namespace game
