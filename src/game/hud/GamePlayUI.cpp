// GamePlayUI.cpp: the head-up display's buttons, the alert box, the best-score celebration, the level
// difficulty marks, cycling the block pictures (plain or colour-blind), the rescue offer, the sequences
// to the level-up screen and home, and the tutorial's explanation box and ghost-block guide.
#include "game/hud/GamePlayUI.h"

#include <cctype>

#include <algorithm>
#include <string>

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/StoredValues.h"
#include "game/board/Block.h"
#include "game/board/GameBoardGenerator.h"
#include "game/core/LevelTable.h"
#include "game/core/TutorialBoard.h"
#include "game/daily/DailyGame.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/GraphicFade.h"
#include "game/frame/InputManager.h"
#include "game/frame/StackManager.h"
#include "game/hud/PlayView.h"
#include "game/play/GamePlay.h"
#include "game/play/ScreenChange.h"
#include "game/save/GameProgressManager.h"
#include "game/score/ScoreManager.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/settings/AudioManager.h"
#include "game/settings/ButtonPress.h"
#include "game/settings/ColourBlindMode.h"
#include "game/settings/LocalizedText.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

using ExtentionMethods::Activate;
using ExtentionMethods::Deactivate;

namespace {

constexpr const char* kCloseAlert = "CloseAlert";
constexpr float kAlertTopY = 270.0f;
constexpr float kAlertCenterY = 60.0f;

constexpr engine::Vec2 kBestScoreStartScale{0.6f, 0.7f};
constexpr float kBestScoreGrowTime = 1.5f;
constexpr float kBestScoreFadeTime = 1.0f;

constexpr float kLevelUpDelay = 1.0f;

constexpr float kInactiveAlpha = 0.45f;

constexpr const char* kGuideAction = "ShowGuideAction";
constexpr float kGuideDelay = 0.3f;
constexpr engine::Vec2 kGuideStartShift{50.0f, -50.0f};
constexpr float kGuideStartScale = 0.6f;
constexpr float kGuideToShapeTime = 0.3f;
constexpr float kGuideGrowDelay = 0.2f;
constexpr float kGuideGrowTime = 0.2f;
constexpr float kGuideToCellDelay = 1.2f;
constexpr float kGuideToCellTime = 1.0f;

// The language file's tag of a mode's name ("txt-classic").
std::string ModeTag(GameMode mode) {
    std::string tag = "txt-";
    for (const char* c = ModeName(mode); *c; ++c) tag += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return tag;
}

// The exchange button's attention clip.
constexpr const char* kAttentionTrigger = "Attention";

void Open(engine::Node* screen) {
    if (screen) Activate(*screen);
}

}  // namespace

void GamePlayUI::onEnable() {
    // The display is set up for its mode as the screen is made, not at its start a frame later: the frame
    // the screen is first drawn in must not show another mode's panels.
    if (txtCostBlockChange) txtCostBlockChange->text = std::to_string(Const::BLOCK_CONTAINER_EXCHANGE_COIN);
    if (txtCostUndo) txtCostUndo->text = std::to_string(Const::BLOCK_UNDO_COIN);
    LocalizationExtention::SetTag(txtGameMode, ModeTag(GameController::gameMode(world())));
    SetActiveUndoButton(false);
    const bool tutorial = GameController::gameMode(world()) == GameMode::TUTORIAL;
    if (tutorialPanelObj && tutorial) tutorialPanelObj->setActive(true);
    if (topPanelObj && tutorial) topPanelObj->setActive(false);
    if (centerPanelObj && tutorial) centerPanelObj->setActive(false);
    ColourBlindMode& mode = ColourBlindMode::Instance(world());
    mode.OnColourBlindStatusChangedEvent.subscribe(this, [this](bool on) { ShowColourBlindPictures(on); });
    ShowColourBlindPictures(mode.isColourBlindEnabled);
    // The score beside this display: on a restart the old screen's stays registered until the end of
    // the frame, while this one is already being created.
    if (ScoreManager* score = node().get<ScoreManager>()) {
        score->OnLevelGained.subscribe(this, [this](int level) {
            SetHardMark(LevelInfoOf(level).hardPoint);
            ShowLevelUp();
        });
        SetHardMark(LevelInfoOf(score->Level).hardPoint);
    }
    if (GamePlay* play = node().get<GamePlay>())
        play->OnUndoChanged.subscribe(this, [this](bool available) { SetActiveUndoButton(available); });
}

void GamePlayUI::onDisable() {
    if (ColourBlindMode* mode = ColourBlindMode::Find(world())) mode->OnColourBlindStatusChangedEvent.unsubscribe(this);
    if (ScoreManager* score = node().get<ScoreManager>()) score->OnLevelGained.unsubscribe(this);
    if (GamePlay* play = node().get<GamePlay>()) play->OnUndoChanged.unsubscribe(this);
    // The sequences stop with the display; a level-up or rescue offer cut off before its screen opened
    // (the game ended or was left in that second) would otherwise leave every touch dead until the failsafe.
    if (!levelUpHoldsInput_ && !rescueHoldsInput_) return;
    levelUpHoldsInput_ = rescueHoldsInput_ = false;
    if (InputManager* input = InputManager::Find(world())) input->EnableTouch();
}

// --- alert ---

void GamePlayUI::ShowAlert(AlertPostion alertPostion, bool isAlert, bool isAutoClose, float duration) {
    if (!alert) return;
    if (alertPostion == AlertPostion::TOP) alert->setLocalPosition({0, kAlertTopY});
    if (alertPostion == AlertPostion::CENTER) alert->setLocalPosition({0, kAlertCenterY});
    alert->setActive(true);
    if (alertTxt) alertTxt->enabled = isAlert;
    // One pending close at a time: a second auto-closing alert leaves the first close in charge.
    if (isAutoClose && !isInvoking(kCloseAlert)) invoke(kCloseAlert, duration, [this] { CloseAlert(); });
}

void GamePlayUI::CloseAlert() {
    if (alert) alert->setActive(false);
}

// --- tutorial ---

void GamePlayUI::ShowTutorialAlert() {
    const GamePlay* play = GamePlay::Find(world());
    const int step = play ? play->tutorialStep : -1;
    if (tutorialAlert) tutorialAlert->setActive(true);
    if (tutorialText) tutorialText->text = LocalizationManager::TextFor(world(), tutorial::StepTextTag(step));
    const bool mixedStep = step == 0 || step == 1;
    const bool colourStep = step == 2 || step == 3;
    if (tutorialImage) tutorialImage->setActive(mixedStep);
    if (tutorialImage2) tutorialImage2->setActive(colourStep);
    if (tutorialText2) tutorialText2->node().setActive(colourStep);
    if (tutorialRewardObj) tutorialRewardObj->setActive(!ReadFlag(world().prefs(), StoredFlag::TutorialReward));
    ShowGuide();
}

void GamePlayUI::CloseTutorialAlert() {
    if (tutorialAlert) tutorialAlert->setActive(false);
}

void GamePlayUI::ShowGuide() {
    StopGuide();
    invoke(kGuideAction, kGuideDelay, [this] { ShowGuideAction(); });
}

void GamePlayUI::StopGuide() {
    cancelInvoke(kGuideAction);
    if (!tutorialHandImage) return;
    engine::tween::kill(tutorialHandImage->node());
    tutorialHandImage->node().setActive(false);
}

void GamePlayUI::ShowGuideAction() {
    const BlockShapeSpawner* spawner = BlockShapeSpawner::Find(world());
    if (!tutorialHandImage || !spawner) return;
    engine::Node& ghost = tutorialHandImage->node();
    ghost.setWorldPosition(spawner->GetBlockPosition());
    const engine::Vec2 onShape = ghost.localPosition();
    ghost.setLocalPosition(onShape + kGuideStartShift);
    tutorialHandImage->enabled = false;
    ghost.setLocalScale(kGuideStartScale);
    tutorialHandImage->picture = spawner->ClassSprite(BlockType::A);
    ghost.setActive(true);

    engine::tween::move(ghost, onShape, kGuideToShapeTime);
    const GamePlay* play = GamePlay::Find(world());
    const GameBoardGenerator* board = play ? play->node().getInChildren<GameBoardGenerator>(true) : nullptr;
    engine::Ref<engine::Image> image(tutorialHandImage);
    engine::tween::scale(ghost, board ? board->BlockSize : 1.0f, kGuideGrowTime)
        .delay(kGuideGrowDelay)
        .onStart([image] {
            if (image) image->enabled = true;
        });
    engine::tween::move(ghost, {0, 0}, kGuideToCellTime)
        .delay(kGuideToCellDelay)
        .ease(engine::Ease::OutCubic)
        .onComplete([this] { ShowGuide(); });
}

void GamePlayUI::OnTutorialSkipButtonPressed() {
    if (AcceptButtonPress(world())) ReturnHome();
}

// --- best score and level marks ---

void GamePlayUI::ShowBestScore() {
    if (!bestScoreObj) return;
    if (bestScoreTxt)
        if (const ScoreManager* score = ScoreManager::Find(world())) bestScoreTxt->text = std::to_string(score->Score);

    engine::Node& celebration = *bestScoreObj;
    KillTweensBelow(celebration);
    if (bgObj) bgObj->setActive(true);
    celebration.setActive(true);
    SetGraphicsAlpha(celebration, 1.0f);

    celebration.setLocalScale(kBestScoreStartScale);
    engine::tween::scale(celebration, 1.0f, kBestScoreGrowTime).ease(engine::Ease::OutElastic);
    engine::Ref<engine::Node> shown(&celebration), backdrop(bgObj);
    FadeGraphics(celebration, 0.0f, kBestScoreFadeTime, kBestScoreGrowTime, [shown, backdrop] {
        if (backdrop) backdrop->setActive(false);
        if (shown) shown->setActive(false);
    });
}

void GamePlayUI::SetHardMark(int hardPoint) {
    if (objVeryHardMark) objVeryHardMark->setActive(hardPoint == 2);
    if (objHardMark) objHardMark->setActive(hardPoint == 1);
}

// --- level-up ---

void GamePlayUI::ShowLevelUp() { startCoroutine(LevelUpSequence()); }

engine::Task GamePlayUI::LevelUpSequence() {
    InputManager::Instance(world()).DisableTouch();
    levelUpHoldsInput_ = true;
    if (GamePlay* play = GamePlay::Find(world())) play->ending.LevelUpOpened();
    co_await engine::endOfFrame();
    co_await engine::wait(kLevelUpDelay);
    // The level-up screen closes the window when it is hidden; without one nothing would, and the
    // ending and the rescue offer wait for it.
    if (engine::Node* screen = StackManager::Instance(world()).levelUpScreen)
        Activate(*screen);
    else if (GamePlay* play = GamePlay::Find(world()))
        play->ending.LevelUpClosed();
    levelUpHoldsInput_ = false;
    InputManager::Instance(world()).EnableTouch();
}

// --- rescue offer ---

void GamePlayUI::ShowRescueOffer() { startCoroutine(RescueSequence()); }

engine::Task GamePlayUI::RescueSequence() {
    co_await engine::endOfFrame();
    world().log(engine::LogLevel::Debug, "Rescue LevelUp Wait!!");
    // Touch stays on while the level-up screen is up: that screen is closed by a tap, and with input
    // held it could not be, and the offer would wait for it until the input failsafe.
    while (true) {
        GamePlay* play = GamePlay::Find(world());
        if (!play || !play->ending.LevelUpShowing()) break;
        co_await engine::physicsStep();
    }
    InputManager::Instance(world()).DisableTouch();
    rescueHoldsInput_ = true;
    if (const PlayView* view = PlayView::Find(world())) AudioManager::Instance(world()).PlaySound(view->failedClip);
    co_await engine::wait(Const::RESCUE_SOUND_TIME);

    // The alert keeps its own words for the drag; the offer's are the reason's.
    const std::string placingTag = LocalizationExtention::TagOf(alertTxt);
    const GamePlay* ended = GamePlay::Find(world());
    const auto reason = static_cast<std::size_t>(
        ended ? ended->ending.reason().value_or(GameOverReason::OUT_OF_MOVES) : GameOverReason::OUT_OF_MOVES);
    if (reason < rescueAlertTexts.size() && !rescueAlertTexts[reason].empty())
        LocalizationExtention::SetTag(alertTxt, rescueAlertTexts[reason]);
    ShowAlert(AlertPostion::CENTER, true, false, 0.0f);
    co_await engine::wait(Const::RESCUE_ALERT_TIME);
    CloseAlert();
    LocalizationExtention::SetTag(alertTxt, placingTag);

    rescueHoldsInput_ = false;
    InputManager::Instance(world()).EnableTouch();
    if (engine::Node* screen = StackManager::Instance(world()).rescueScreen) {
        Activate(*screen);
    } else if (GamePlay* play = GamePlay::Find(world())) {
        // A layout without the rescue screen has no offer to show: the game ends rather than waiting.
        play->ending.OfferClosed();
        play->OnGameOver();
    }
}

// --- exchange button ---

void GamePlayUI::ActiveChangeButtonAnimation(bool animate) {
    if (!animatorButtonChange) return;
    engine::Node& button = animatorButtonChange->node();
    engine::tween::kill(button);
    button.setLocalScale(1.0f);
    if (animate) animatorButtonChange->setTrigger(kAttentionTrigger);
}

// --- undo and exchange ---

void GamePlayUI::SetActiveUndoButton(bool isActive) {
    if (btnUndo) btnUndo->interactable = isActive;
    // Faded rather than greyed: the theme owns the colours, and a fade survives a switch of theme.
    const float alpha = isActive ? 1.0f : kInactiveAlpha;
    if (imgUndo) imgUndo->color.a = alpha;
    if (txtCostUndo) txtCostUndo->color.a = alpha;
}

void GamePlayUI::OnUndoBlockButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    GamePlay* play = GamePlay::Find(world());
    // Nothing to take back, or a clear still breaking the cells of the last drop (it would go on breaking
    // the restored board): the press costs nothing and does nothing.
    if (!play || play->undoCount == 0 || play->IsClearing()) return;
    if (!CurrencyManager::Instance(world()).deductBalance(Const::BLOCK_UNDO_COIN)) {
        Open(StackManager::Instance(world()).adsScreen);
        return;
    }
    play->Undo();
    AnalyticsManager::Report(world(), "Undo");
}

void GamePlayUI::OnChangeBlockContainerButtonPressed() {
    if (!InputManager::Instance(world()).canInput(Const::INPUT_LOCK_TIME, true)) return;
    BlockShapeSpawner* spawner = BlockShapeSpawner::Find(world());
    if (!spawner) return;
    // The rules take no exchange while the rescue offer is being made: nothing is paid for it.
    if (const GamePlay* play = GamePlay::Find(world()); play && play->ending.OfferUp()) return;
    // Refused before the click: the coin-shortage screen is the answer.
    if (!CurrencyManager::Instance(world()).deductBalance(Const::BLOCK_CONTAINER_EXCHANGE_COIN)) {
        Open(StackManager::Instance(world()).adsScreen);
        return;
    }
    AudioManager::Instance(world()).PlayButtonClickSound();
    if (GamePlay* play = GamePlay::Find(world())) play->Exchange();
    AnalyticsManager::Report(world(), "BlockChange");
}

// --- buttons ---

void GamePlayUI::OnChangeBlockImageButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    BlockShapeSpawner* spawner = BlockShapeSpawner::Find(world());
    if (!spawner) return;

    const long long k = spawner->blockTypeCount;
    const long long set = ++blockImageSpriteIndex;
    const long long lastEntry = set * k + k - 1;
    // An incomplete or missing set changes nothing; the press after it starts again from set 0.
    if (k <= 0 || lastEntry >= static_cast<long long>(blockImageSprites.size())) {
        blockImageSpriteIndex = -1;
        return;
    }
    const std::vector<const engine::Picture*>& sets =
        ColourBlindMode::IsEnabled(world()) && blockPatternSprites.size() == blockImageSprites.size() ? blockPatternSprites
                                                                                                   : blockImageSprites;
    std::vector<const engine::Picture*>& classPictures = spawner->blockTypeSprites;
    for (long long j = 0; j < k && j < static_cast<long long>(classPictures.size()); ++j)
        classPictures[j] = sets[set * k + j];
    RepaintBlocks();
}

void GamePlayUI::ShowColourBlindPictures(bool patterned) {
    BlockShapeSpawner* spawner = BlockShapeSpawner::Find(world());
    if (!spawner || blockPatternSprites.size() != blockImageSprites.size()) return;
    const auto& from = patterned ? blockImageSprites : blockPatternSprites;
    const auto& to = patterned ? blockPatternSprites : blockImageSprites;
    // Entry for entry, so whichever set is on screen stays, and a picture of neither list stays too.
    bool changed = false;
    for (const engine::Picture*& shown : spawner->blockTypeSprites) {
        const auto it = std::find(from.begin(), from.end(), shown);
        if (it == from.end()) continue;
        shown = to[static_cast<std::size_t>(it - from.begin())];
        changed = true;
    }
    if (changed) RepaintBlocks();
}

void GamePlayUI::RepaintBlocks() {
    BlockShapeSpawner* spawner = BlockShapeSpawner::Find(world());
    if (!spawner) return;
    spawner->SetShapeContainerBlockImage();
    const PlayView* view = PlayView::Find(world());
    if (!view) return;
    const std::vector<const engine::Picture*>& classPictures = spawner->blockTypeSprites;
    // Bombs have no colour class and keep their own picture.
    for (Block* cell : view->blockGrid) {
        const int t = static_cast<int>(cell->blockType);
        if (cell->isFilled && cell->blockImage && t >= 0 && t < static_cast<int>(classPictures.size()))
            cell->blockImage->picture = classPictures[t];
    }
}

void GamePlayUI::OnAdsButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    AdManager::Instance(world()).ShowRewarded();
}

void GamePlayUI::OnPauseButtonPressed() {
    if (AcceptButtonPress(world())) Open(StackManager::Instance(world()).pauseScreen);
}

void GamePlayUI::OnTipButtonPressed() {
    if (AcceptButtonPress(world())) Open(StackManager::Instance(world()).tipScreen);
}

void GamePlayUI::OnShopButtonPressed() {
    if (AcceptButtonPress(world())) Open(StackManager::Instance(world()).shopScreen);
}

void GamePlayUI::OnHomeButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    // This way home throws the game away (the pause screen's keeps it): once there is something to lose,
    // a stray tap must not lose it.
    const GamePlay* play = GamePlay::Find(world());
    engine::Node* question = StackManager::Instance(world()).leaveConfirmGameScreen;
    if (play && play->State().MoveCount > 0 && question)
        Open(question);
    else
        ReturnHome();
}

void GamePlayUI::ReturnHome() {
    // Leaving without saving ends the day's first game where it stands, so its deal is not tried again.
    if (DailyGame* daily = DailyGame::Find(world())) daily->Abandon();
    // The game kept after its drops is thrown away on this way home, as the question before it says.
    if (GameProgressManager* progress = GameProgressManager::Find(world())) progress->ClearProgress();
    startCoroutine(ActiveHomeDelay(Const::SCREEN_FADE_TIME));
}

engine::Task GamePlayUI::ActiveHomeDelay(float delayTime) {
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    StackManager& stack = StackManager::Instance(world());
    Open(stack.mainMenu);
    stack.DeactivateGamePlay();
    // Last: hiding the display stops this very sequence.
    Deactivate(node(), true);
}

}  // namespace game
