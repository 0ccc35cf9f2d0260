// GamePlay.cpp: the rules controller: picking up, dragging and dropping shapes, the preview and its
// break marks, the drop sent to the rules and its events played: the clearing sequence with its pop-up
// and bursts, the bomb turn, the refill and the greyed shapes, the rescue and the ending of a game.
#include "game/play/GamePlay.h"

#include <algorithm>

#include "engine/HitArea.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/StoredValues.h"
#include "game/board/Block.h"
#include "game/board/GameBoardGenerator.h"
#include "game/board/ShapeInfo.h"
#include "game/core/ClearScore.h"
#include "game/core/PlacementRule.h"
#include "game/core/Turn.h"
#include "game/core/TutorialBoard.h"
#include "game/daily/DailyGame.h"
#include "game/effects/EffectPool.h"
#include "game/effects/PlayEffects.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/frame/InputManager.h"
#include "game/frame/StackManager.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/InGameHelp.h"
#include "game/play/ScreenChange.h"
#include "game/play/Timer.h"
#include "game/save/GameProgressManager.h"
#include "game/save/SavedGameDocument.h"
#include "game/score/ScoreManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameInfo.h"
#include "game/settings/AudioManager.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

namespace {

constexpr engine::Color kBreakMarkDim{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kShapeGreyed{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kBreakMarkPulse = 1.0f;
constexpr float kRescueDelay = 0.5f;

// Where a dragged shape sits: lifted above the pointer so that the finger does not hide it.
engine::Vec2 AboveFinger(engine::Vec2 pointer) {
    return pointer + engine::Vec2(0, Const::DRAG_OFFSET_WORLD * engine::kUnitsPerWorld);
}

// Tints an image, keeping its opacity.
void Tint(engine::Image& image, engine::Color tint) { image.color = tint.withAlpha(image.color.a); }

bool Contains(const std::vector<Block*>& cells, const Block* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

void GamePlay::start() {
    boardGenerator_ = node().getInChildren<GameBoardGenerator>(true);
    BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    if (!boardGenerator_ || !tray) return;
    // The cells show the tray's class pictures and this controller's bomb.
    BlockPictures cellPictures = tray->ClassPictures();
    cellPictures.bomb = BombSprite;
    blockGrid = boardGenerator_->GenerateBoard(cellPictures);

    // The tray deals by its catalogue and settings, on the board as the generator laid it out.
    tray->DealRules(rules);
    rules.rows = boardGenerator_->TotalRows;
    rules.columns = boardGenerator_->TotalColumns;
    rules.areaSize = boardGenerator_->AreaSize;

    const GameMode mode = GameController::gameMode(world());
    const ScoreManager* score = ScoreManager::Find(world());
    GameState game = EmptyGame(rules, mode, GameRandom::Streams(world()), score ? score->Level : 1);
    const PreviousSessionData* saved = boardGenerator_->previousSessionData.get();
    // A resumed deal goes on with the bag it had; any other game draws from a fresh one.
    if (saved) game = savedgame::Resumed(*saved, std::move(game));
    TurnResult begun = Begin(rules, std::move(game), saved && saved->deal);
    state_ = std::move(begun.state);
    GameRandom::Streams(world()) = state_.random;
    fitNowhere_ = begun.events.fitNowhere;
    // The first tray, new or resumed, slides in.
    Show(true);

    highlightingBlocks.clear();
    breakMarkBlocks.clear();

    if (mode == GameMode::TUTORIAL) {
        tutorialStep = 0;
        SetTutorial();
        BlockPlaceDisable();
    } else {
        GameInfo::Instance(world()).CheckLogin();
        // The program was closed while a rescue was on offer, or on a board without moves: the offer is
        // made again.
        PlayEnding(begun.events);
    }

    isCheckBestScore = score && (score->bestScore == 0 || state_.score > score->bestScore);
}

void GamePlay::onDisable() {
    // The clearing sequences stop with this behaviour.
    clearsRunning_ = 0;
    // A game removed in the middle of a drag never sees its pointer-up; the next game must still
    // be able to start one.
    if (touchPointerId_ < 0) return;
    if (auto* input = InputManager::Find(world())) input->isTouching = false;
    touchPointerId_ = -1;
}

Block* GamePlay::CellAt(int row, int column) const {
    if (!boardGenerator_) return nullptr;
    const int columns = boardGenerator_->TotalColumns;
    if (row < 0 || column < 0 || column >= columns) return nullptr;
    const std::size_t index = static_cast<std::size_t>(row) * columns + column;
    return index < blockGrid.size() ? blockGrid[index] : nullptr;
}

// --- dragging and placing ---

void GamePlay::onPointerDown(const engine::PointerEvent& eventData) {
    InputManager& input = InputManager::Instance(world());
    if (input.isTouching) return;
    input.isTouching = true;
    touchPointerId_ = eventData.pointerId;

    engine::Node* touched = eventData.pointerCurrentRaycast;
    if (!touched || touched->childCount() == 0) return;
    ShapeInfo* shape = touched->get<ShapeInfo>();
    if (!shape) return;
    currentShape = shape;

    engine::Node& shapeNode = shape->node();
    // A shape still sliding into its slot would otherwise be pulled away from the finger.
    engine::tween::kill(shapeNode);
    shapeNode.setLocalScale(boardGenerator_ ? boardGenerator_->BlockSize : 1.0f);
    shapeNode.setWorldPosition(AboveFinger(eventData.position));
    if (effects) effects->OnPickUp(*shape);
    AudioManager::Instance(world()).PlaySound(blockSelectSound);
    // The guide would only distract while the block is in hand; it comes back if the block does.
    if (GameController::gameMode(world()) == GameMode::TUTORIAL) GamePlayUI::Instance(world()).StopGuide();
    if (!shape->canPlace) {
        GamePlayUI::Instance(world()).ShowAlert(AlertPostion::TOP, true, false, 2.0f);
        holdAlertShown_ = true;
    }
}

void GamePlay::onDrag(const engine::PointerEvent& eventData) {
    if (eventData.pointerId != touchPointerId_) return;
    ShapeInfo* shape = currentShape.get();
    if (!shape) return;
    shape->node().setWorldPosition(AboveFinger(eventData.position));

    Block* cell = nullptr;
    if (shape->firstBlock.block)
        if (engine::HitArea* hit = world().overlapPoint(shape->firstBlock.block->worldPosition()))
            cell = hit->node().get<Block>();
    if (!cell) {
        StopHighlighting();
        StopBreakMark();
        return;
    }
    if (CanPlaceShape(*cell)) {
        SetHighLightImage();
        SetBreakMark();
    }
}

void GamePlay::onPointerUp(const engine::PointerEvent& eventData) {
    if (!EndTouch(eventData.pointerId)) return;
    ShapeInfo* shape = currentShape.get();
    if (!shape) return;
    if (highlightingBlocks.empty()) {
        SendShapeBack(*shape);
        return;
    }
    // The state before the drop is what an undo goes back to; the shape being dropped is still in it.
    const GameState before = state_;
    const TurnEvents events = Play(move::Drop{StateSlot(*shape), dropAnchor_});
    if (!events.accepted) {
        // The rules refuse a drop while the rescue offer is up: the shape goes home.
        StopHighlighting();
        StopBreakMark();
        SendShapeBack(*shape);
        return;
    }
    gameStateData = before;
    undoCount = 1;
    CheckUndoCount();
    SetImageToPlacingBlocks();
    StopBreakMark();
    PlayDrop(events);
}

void GamePlay::onPointerCancel(const engine::PointerEvent& eventData) {
    if (!EndTouch(eventData.pointerId)) return;
    StopHighlighting();
    StopBreakMark();
    if (ShapeInfo* shape = currentShape.get()) SendShapeBack(*shape);
}

bool GamePlay::EndTouch(int pointerId) {
    InputManager& input = InputManager::Instance(world());
    if (!input.isTouching || pointerId != touchPointerId_) return false;
    input.isTouching = false;
    touchPointerId_ = -1;
    if (effects) effects->OnLetGo();
    // A clear that ended during the hold may have made room for a greyed shape, so its alert goes
    // with the touch whatever the shape's flag says now.
    if (holdAlertShown_) GamePlayUI::Instance(world()).CloseAlert();
    holdAlertShown_ = false;
    return true;
}

void GamePlay::SendShapeBack(ShapeInfo& shape) {
    engine::Node& shapeNode = shape.node();
    engine::Image* image = shapeNode.get<engine::Image>();
    // Not to be picked up again while it is still flying.
    if (image) image->raycastTarget = false;
    engine::tween::move(shapeNode, {0, 0}, Const::CONTAINER_SHAPE_COMEBACK_TIME);
    engine::Ref<engine::Image> landed(image);
    engine::tween::scale(shapeNode, Const::CONTAINER_SHAPE_SCALE, Const::CONTAINER_SHAPE_COMEBACK_TIME)
        .onComplete([landed] {
            if (landed) landed->raycastTarget = true;
        });
    AudioManager::Instance(world()).PlaySound(blockNotPlacedSound);
    currentShape.reset();
    // A block that missed the cell the guide points at: the guide shows the move again, from the tray
    // where the block is back by the time its run starts.
    if (GameController::gameMode(world()) == GameMode::TUTORIAL) GamePlayUI::Instance(world()).ShowGuide();
}

bool GamePlay::CanPlaceShape(Block& currentHittingBlock) {
    StopHighlighting();
    StopBreakMark();
    const ShapeInfo* shape = currentShape.get();
    if (!shape) return false;
    const std::vector<placement::Cell> blocks = shape->Cells();
    const placement::Cell anchor{currentHittingBlock.rowID, currentHittingBlock.columnID};
    // A cell still breaking is free already: the clear that empties it has been played in the state.
    if (!placement::FitsAt(state_.boardState, blocks, anchor)) return false;
    dropAnchor_ = anchor;
    for (placement::Cell at : placement::CoveredCells(blocks, anchor)) {
        Block* cell = CellAt(at.row, at.column);
        if (!Contains(highlightingBlocks, cell)) highlightingBlocks.push_back(cell);
    }
    return true;
}

void GamePlay::SetHighLightImage() {
    const ShapeInfo* shape = currentShape.get();
    if (!shape || highlightingBlocks.size() != shape->ShapeBlocks.size()) return;
    for (std::size_t i = 0; i < highlightingBlocks.size(); ++i)
        highlightingBlocks[i]->SetHighlightImage(shape->ShapeID, shape->ShapeBlocks[i].blockType);
}

void GamePlay::StopHighlighting() {
    for (Block* cell : highlightingBlocks) cell->StopHighlighting();
    highlightingBlocks.clear();
}

void GamePlay::SetImageToPlacingBlocks() {
    ShapeInfo* shape = currentShape.get();
    if (!shape) return;
    if (highlightingBlocks.size() == shape->ShapeBlocks.size())
        for (std::size_t i = 0; i < highlightingBlocks.size(); ++i)
            highlightingBlocks[i]->SetBlockImage(shape->ShapeID, shape->ShapeBlocks[i].blockType);
    // The previewed cells hold the shape now: the next drag's preview must not take their pictures away.
    highlightingBlocks.clear();
    AudioManager::Instance(world()).PlaySound(blockPlaceSound);
    currentShape.reset();
    BlockShapeSpawner::DiscardShape(*shape);
}

int GamePlay::StateSlot(const ShapeInfo& shape) const {
    const BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    if (!tray) return -1;
    int before = 0;
    for (const engine::Node* slot : tray->ShapeContainers) {
        const ShapeInfo* held = tray->ShapeInSlot(*slot);
        if (held == &shape) break;
        if (held) ++before;
    }
    for (int slot = 0; slot < static_cast<int>(state_.containerState.size()); ++slot)
        if (!state_.containerState[slot].empty() && before-- == 0) return slot;
    return -1;
}

TurnEvents GamePlay::Play(const Move& move) {
    TurnResult turn = Turn(rules, state_, move);
    if (!turn.events.accepted) return std::move(turn.events);
    state_ = std::move(turn.state);
    // The World's sources go on from the game's, so the next game does not repeat its draws.
    GameRandom::Streams(world()) = state_.random;
    fitNowhere_ = turn.events.fitNowhere;
    return std::move(turn.events);
}

void GamePlay::SetBreakMark() {
    StopBreakMark();
    const ShapeInfo* shape = currentShape.get();
    if (!shape || highlightingBlocks.empty()) return;
    // The marks are the cells the drop here would break.
    const Block& anchor = *highlightingBlocks.front();
    const DropOutcome drop = ResolveDrop(state_.boardState, shape->Drop(), {anchor.rowID, anchor.columnID});
    for (int i : drop.breaking) breakMarkBlocks.push_back(blockGrid[i]);
    if (effects) effects->ShowDropPreview(blockGrid, *shape, drop);
    for (Block* cell : breakMarkBlocks) {
        if (!cell->blockImage) continue;
        engine::Image& image = *cell->blockImage;
        const float alpha = image.color.a;
        image.color = kBreakMarkDim.withAlpha(alpha);
        engine::tween::color(image, engine::Color::white().withAlpha(alpha), kBreakMarkPulse)
            .loops(-1, engine::LoopType::Yoyo);
    }
}

void GamePlay::StopBreakMark() {
    if (effects) effects->HideDropPreview();
    for (Block* cell : breakMarkBlocks) {
        if (!cell->blockImage) continue;
        engine::tween::kill(cell->blockImage->node());
        Tint(*cell->blockImage, engine::Color::white());
    }
    breakMarkBlocks.clear();
}

void GamePlay::PlayDrop(const TurnEvents& events) {
    if (effects) effects->OnDropped(events);
    if (events.clear.clears()) {
        // The clear scores at once and refills once its cells are broken.
        startCoroutine(PlayOutClear(events));
        ShowBombTurn(events);
        PlayEnding(events);
        return;
    }
    ShowBombTurn(events);
    ShowTray();
    PlayEnding(events);
    ScoreManager::Instance(world()).ShowTurn(state_, events);
    CheckBestScore();
}

void GamePlay::ShowBombTurn(const TurnEvents& events) {
    for (int i : events.bombsCounted) blockGrid[i]->SetCounter(state_.boardState.cells[i].bombCounter);
    // A cell the clear has still to break is free already: the bomb takes it now and the clear passes it by.
    if (events.newBomb) blockGrid[*events.newBomb]->ConvertToBomb(state_.boardState.cells[*events.newBomb].bombCounter);
}

void GamePlay::ShowTray() {
    BlockShapeSpawner::Instance(world()).ShowDeal(state_);
    ShowMoveCheck();
}

void GamePlay::ShowMoveCheck() {
    BlockShapeSpawner& tray = BlockShapeSpawner::Instance(world());
    // The verdicts are the rules'; the scene is touched only where one changed. A tray that looks the same
    // must cost nothing, as the check runs after every refill, undo and exchange.
    // The shapes on screen are the state's in the same order, the tray packed or not.
    int can = 0, cannot = 0, held = -1;
    for (engine::Node* slot : tray.ShapeContainers) {
        ShapeInfo* shape = tray.ShapeInSlot(*slot);
        if (!shape) continue;
        do ++held;
        while (held < static_cast<int>(state_.containerState.size()) && state_.containerState[held].empty());
        const bool fits = std::find(fitNowhere_.begin(), fitNowhere_.end(), held) == fitNowhere_.end();
        ++(fits ? can : cannot);
        // A new shape comes placeable and untinted, so its look follows this flag.
        if (fits == shape->canPlace) continue;
        shape->canPlace = fits;
        for (const ShapeBlock& b : shape->ShapeBlocks)
            if (engine::Image* image = b.block ? b.block->get<engine::Image>() : nullptr)
                Tint(*image, fits ? engine::Color::white() : kShapeGreyed);
    }
    // Restarting the attention animation on every check would make it stutter and pile up its tweens.
    const bool attention = cannot >= can;
    if (attention != exchangeAttention_) {
        exchangeAttention_ = attention;
        GamePlayUI::Instance(world()).ActiveChangeButtonAnimation(attention);
    }
}

void GamePlay::PlayEnding(const TurnEvents& events) {
    if (!events.ending) return;
    if (*events.ending == GameOverReason::OUT_OF_MOVES && IsClearing()) {
        endingAfterClears_ = events;
        return;
    }
    switch (ending.Decide(*events.ending, events.rescueOffered.has_value())) {
        // The rescue looks for an ending held back while its offer is up.
        case GameEnding::Verdict::Held: return;
        case GameEnding::Verdict::Rescue: GamePlayUI::Instance(world()).ShowRescueOffer(); return;
        case GameEnding::Verdict::GameOver:
            world().log(engine::LogLevel::Debug, "GameOver Called..");
            OnGameOver();
            return;
    }
}

// --- clearing ---

void GamePlay::ShowClearPopup(const DropOutcome& outcome) {
    if (outcome.counts.placedCount == 0) return;
    ScoreManager& score = ScoreManager::Instance(world());
    const int points = outcome.score.points;
    // The tutorial shows what a clear is worth but keeps no score.
    if (points == 0 && state_.mode != GameMode::TUTORIAL) return;
    switch (outcome.popup) {
        case ClearPopup::Colour: score.ShowCentrePopup(points, 1); break;
        case ClearPopup::Multi: score.ShowCentrePopup(points, 0); break;
        case ClearPopup::AtLine: {
            std::vector<engine::Vec2> positions;
            for (int i : outcome.PopupCells()) positions.push_back(blockGrid[i]->node().worldPosition());
            score.ShowPositionPopup(points, PopupPosition(positions));
            break;
        }
    }
}

engine::Task GamePlay::PlayOutClear(TurnEvents events) {
    const DropOutcome& outcome = events.clear;
    gameFigures.CountClear(outcome.counts);
    AudioManager& audio = AudioManager::Instance(world());
    for (int i = 0; i < outcome.score.clearSounds; ++i) audio.PlaySound(lineClear1);
    for (int i = 0; i < outcome.score.vibrations; ++i) audio.PlayVibes();
    ScoreManager::Instance(world()).ShowTurn(state_, events);
    ShowClearPopup(outcome);

    if (effects) effects->OnClear(blockGrid, events);
    ++clearsRunning_;
    engine::Task breaking = BreakBlocks(outcome.breaking);
    co_await breaking;
    --clearsRunning_;

    ShowTray();
    // The last clear to end brings the ending found while cells were breaking.
    if (!IsClearing() && endingAfterClears_) {
        const TurnEvents held = std::move(*endingAfterClears_);
        endingAfterClears_.reset();
        PlayEnding(held);
    }
    co_await engine::nextFrame();

    if (state_.mode == GameMode::TUTORIAL) {
        InputManager& input = InputManager::Instance(world());
        input.DisableTouch();
        GamePlayUI::Instance(world()).CloseTutorialAlert();
        co_await engine::wait(1.0f);
        ++tutorialStep;
        SetTutorial();
        input.EnableTouch();
    }
    CheckBestScore();
}

engine::Task GamePlay::BreakBlocks(std::vector<int> cells) {
    EffectPool bursts(actionPanels, breakEffectObjs);
    for (int i : cells) {
        Block* cell = blockGrid[i];
        // Overlapping clears can share cells: the first to reach one breaks it. A block placed there
        // since, or a new bomb, is in the state again, and no clear takes it away.
        if (!cell->isFilled || state_.boardState.cells[i].isFilled) continue;
        if (cell->blockType != BlockType::NONE && cell->blockImage)
            bursts.Show(static_cast<int>(cell->blockType), cell->blockImage->node().worldPosition());
        if (effects) effects->OnCellBreaks(*cell, i);
        cell->BreakBlock();
        co_await engine::wait(0.02f);
    }
    co_await engine::nextFrame();
}

void GamePlay::CheckBestScore() {
    const ScoreManager& score = ScoreManager::Instance(world());
    if (isCheckBestScore || score.bestScore <= 0 || state_.score <= score.bestScore) return;
    AudioManager::Instance(world()).PlaySound(newBestClip);
    GamePlayUI::Instance(world()).ShowBestScore();
    if (effects) effects->OnNewBest();
    isCheckBestScore = true;
}

// --- exchange, countdown and rescue ---

void GamePlay::Exchange() {
    const TurnEvents events = Play(move::Exchange{});
    if (!events.accepted) {
        world().log(engine::LogLevel::Error, "The tray cannot be exchanged while the rescue offer is up.");
        return;
    }
    BlockShapeSpawner::Instance(world()).BurstShapes();
    ShowTray();
    // An exchange is not a move; a hopeless new tray still ends the game.
    PlayEnding(events);
}

void GamePlay::Tick() {
    const TurnEvents events = Play(move::Tick{});
    if (timeSlider) timeSlider->Show(state_);
    PlayEnding(events);
}

void GamePlay::OnRescueDone(bool isFreeRescue) {
    AnalyticsManager::Report(world(), "GameContinue");
    const TurnEvents events = Play(move::Rescue{isFreeRescue});
    if (!events.accepted) return;
    // The rescue screen closes meanwhile, so the player sees the board cleared rather than behind it.
    invoke("ExecuteRescue", kRescueDelay, [this, events] { ExecuteRescue(events); });
}

void GamePlay::ExecuteRescue(const TurnEvents& events) {
    // The offer is answered, whether or not its screen has finished closing.
    ending.OfferClosed();
    const bool clears = !events.clear.breaking.empty();
    if (clears) startCoroutine(PlayOutClear(events));
    for (int i = 0; i < static_cast<int>(blockGrid.size()); ++i)
        if (const BoardCell& kept = state_.boardState.cells[i]; kept.isBomb && blockGrid[i]->isBomb)
            blockGrid[i]->SetCounter(kept.bombCounter);
    // A time-over stopped the countdown; whatever the reason, it runs on from here.
    if (timeSlider && Timer::RunsIn(state_.mode)) {
        timeSlider->Show(state_);
        timeSlider->ResumeTimer();
    }
    // An ending held back while the offer was up comes now (a bomb already at 0, or a board without
    // moves); a countdown at 0 ends again at its next tick.
    if (!clears) ShowTray();
    PlayEnding(events);
}

bool GamePlay::isFreeRescueAvailable() const {
    return state_.TotalFreeRescueDone < rules.MaxAllowedVideoWatchRescue || rules.MaxAllowedVideoWatchRescue < 0;
}

void GamePlay::OnRescueDiscarded() {
    if (!Play(move::Decline{}).accepted) return;
    world().log(engine::LogLevel::Debug, "GameOver Called..");
    OnGameOver();
}

void GamePlay::OnGameOver() {
    if (!ending.BeginEnd()) return;
    startCoroutine(GameOverDelay(Const::GAMEOVER_FADE_TIME));
    AnalyticsManager::Report(world(), "GameOver");
}

FinishedGame GamePlay::FiguresSoFar() const {
    FinishedGame figures = gameFigures;
    figures.score = state_.score;
    figures.moves = state_.MoveCount;
    return figures;
}

engine::Task GamePlay::GameOverDelay(float delayTime) {
    // A level-up earned by the last move is shown before the game ends, as the rescue offer waits for
    // it. A move that completed nothing scores after the move check, so the flag is read at the end
    // of the frame.
    co_await engine::endOfFrame();
    while (ending.LevelUpShowing()) co_await engine::physicsStep();
    // Counted as soon as its score is final, so a game ended during the fade is not lost.
    if (const GameMode mode = GameController::gameMode(world()); mode != GameMode::TUTORIAL) {
        const FinishedGame figures = FiguresSoFar();
        if (DailyGame::KeepsRecords(world())) RecordFinishedGame(world(), ModeName(mode), figures);
        if (DailyGame* daily = DailyGame::Find(world())) daily->Finish(figures.score);
    }
    engine::Task fade = FadeSwitch(world(), delayTime);
    co_await fade;
    StackManager& stack = StackManager::Instance(world());
    // This screen is removed at the end of this frame, so what follows runs in this same resume.
    AudioManager::Instance(world()).PlaySound(gameOverClip);
    // A game saved when the application last went to the background is over now.
    if (GameProgressManager* progress = GameProgressManager::Find(world())) progress->ClearProgress();
    stack.DeactivateGamePlay();
    // A screen opened over the game in its last moments (a pause during the last clear) would stay
    // on the stack, hidden behind the game-over screen and taking the next game's back key.
    stack.CloseScreensAboveGamePlay();
    if (stack.gameOverScreen) ExtentionMethods::Activate(*stack.gameOverScreen);
}

// --- tutorial and help ---

void GamePlay::SetTutorial() {
    std::vector<BoardCell>& cells = state_.boardState.cells;
    if (tutorialStep >= tutorial::kStepCount) {
        for (BoardCell& cell : cells) cell = BoardCell{};
        ShowCells();
        if (tutorialStep == tutorial::kStepCount) {
            if (engine::Node* complete = StackManager::Instance(world()).tutorialCompleteScreen)
                ExtentionMethods::Activate(*complete);
            return;
        }
        GamePlayUI::Instance(world()).ShowTutorialAlert();
        return;
    }
    tutorial::TutorialBoardShape shape;
    shape.columns = state_.boardState.columns;
    shape.rows = state_.boardState.rows;
    shape.areaNumbers.reserve(blockGrid.size());
    for (const Block* cell : blockGrid) shape.areaNumbers.push_back(cell->areaNumber());
    // A step only adds blocks: what the last clear left (the decoration) stays.
    for (const tutorial::TutorialCell& placed : tutorial::StepCells(shape, tutorialStep))
        cells[placed.index] = BoardCell{tutorial::kBlockID, placed.blockType, true, false, 0};
    ShowCells();
    fitNowhere_ = FitNowhere(rules, state_);
    ShowTray();
    GamePlayUI::Instance(world()).ShowTutorialAlert();
}

void GamePlay::BlockPlaceDisable() {
    const int target = tutorial::DropTargetIndex(static_cast<int>(blockGrid.size()));
    for (int i = 0; i < static_cast<int>(blockGrid.size()); ++i)
        if (auto* hit = blockGrid[i]->node().get<engine::HitArea>()) hit->enabled = i == target;
}

void GamePlay::OnHelpPopupClosed() {
    if (timeSlider && GameController::gameMode(world()) == GameMode::TIMED) timeSlider->ResumeTimer();
    ShowBasicHelp();
}

void GamePlay::ShowBasicHelp() {
    if (ReadFlag(world().prefs(), StoredFlag::BasicHelpShown) || node().get<InGameHelp>()) return;
    node().add<InGameHelp>();
}

}  // namespace game
