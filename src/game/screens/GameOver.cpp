// GameOver.cpp: the game-over sequence, the best score it stores, and its buttons.
#include "game/screens/GameOver.h"

#include <optional>
#include <string>

#include "engine/Tween.h"
#include "game/Const.h"
#include "game/GameTypes.h"
#include "game/StoredValues.h"
#include "game/daily/DailyGame.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/play/ScreenChange.h"
#include "game/score/ScoreManager.h"
#include "game/screens/DailyResultCard.h"
#include "game/services/AdManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/services/ShareLink.h"
#include "game/settings/AudioManager.h"
#include "game/settings/ButtonPress.h"

namespace game {

using ExtentionMethods::Activate;
using ExtentionMethods::Deactivate;

namespace {

constexpr float kBadgeScaleTime = 0.5f;
constexpr float kNewBestShowTime = 4.0f;

// The screen opens in the frame in which the ending removed the game-play screen, which is still there
// until the end of the frame; the score is read from it. Opened without a game, the score is 0.
int FinalScore(engine::World& world) {
    engine::Node* gamePlay = StackManager::Instance(world).gamePlayScreen.get();
    if (!gamePlay) return 0;
    ScoreManager* score = gamePlay->getInChildren<ScoreManager>(true);
    return score ? score->Score : 0;
}

void PopIn(engine::Node& node, float delay) {
    node.setLocalScale(0.0f);
    engine::tween::scale(node, 1.0f, kBadgeScaleTime).delay(delay);
}

}  // namespace

void GameOver::onEnable() { startCoroutine(ShowGameOver()); }

engine::Task GameOver::ShowGameOver() {
    engine::Preferences& prefs = world().prefs();
    const std::string mode = ModeName(GameController::gameMode(world()));
    const std::string bestKey = "BestScore_" + mode;

    int score = FinalScore(world());
    int best = StoredBestScore(prefs, mode, score);
    if (txtCurrentScore) txtCurrentScore->text = std::to_string(score);
    if (txtCurrentBestScore) txtCurrentBestScore->text = std::to_string(best);

    // An equal score counts as a new best, and so does the first finished game of a mode. A practice of
    // the day's puzzle keeps no best score.
    if (score >= best && DailyGame::KeepsRecords(world())) {
        AudioManager::Instance(world()).PlaySound(newBestClip);
        prefs.setInt(bestKey, score);
        GooglePlayManager::Report(world(), RankType::SCORE, score);
        if (txtBestScore) txtBestScore->text = std::to_string(score);
        if (txtCurrentBestScore) txtCurrentBestScore->text = std::to_string(score);
        SelectMenu(false);
        if (imgCrown) PopIn(imgCrown->node(), 0.0f);
        if (txtBestScore) PopIn(txtBestScore->node(), 0.5f);
        if (imgBestScore) PopIn(imgBestScore->node(), 1.0f);
        co_await engine::wait(kNewBestShowTime);
    }
    SelectMenu(true);
    if (txtLevel) txtLevel->text = std::to_string(StoredLevel(prefs, mode));
}

void GameOver::SelectMenu(bool isGameOver) {
    if (gameOverObj) gameOverObj->setActive(isGameOver);
    if (newBestObj) newBestObj->setActive(!isGameOver);
}

void GameOver::OnHomeButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(ActiveHomeDelay(Const::SCREEN_FADE_TIME));
}

void GameOver::OnReplayButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    startCoroutine(ReplayGame(Const::SCREEN_FADE_TIME));
}

void GameOver::OnAdsButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    AdManager::Instance(world()).ShowRewarded();
}

void GameOver::OnShareButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    // After a day's puzzle, its result; the link to the game otherwise.
    const DailyResultCard* daily = node().get<DailyResultCard>();
    std::optional<std::string> dailyText = daily ? daily->ShareText() : std::nullopt;
    startCoroutine(ShareSequence(world(), dailyText ? *dailyText : shareLink, shareNote));
}

engine::Task GameOver::ActiveHomeDelay(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    if (engine::Node* menu = StackManager::Instance(world()).mainMenu) Activate(*menu);
    Deactivate(node(), true);
}

engine::Task GameOver::ReplayGame(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    // The saved game was deleted when the game ended, so this is a fresh game of the same mode.
    StackManager::Instance(world()).ActivateGamePlay();
    Deactivate(node(), true);
}

}  // namespace game
