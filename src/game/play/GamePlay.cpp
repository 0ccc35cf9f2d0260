// GamePlay.cpp: the rules controller: picking up, dragging and dropping shapes, the preview and its
// break marks, collecting completions, the clearing sequence with its scoring and bursts, the move
// check over the tray and the ending of a game.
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
#include "game/core/BombRules.h"
#include "game/core/ClearScore.h"
#include "game/core/Completion.h"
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

// The shape's blocks as the placement rule takes them, into `cells` (its storage reused).
void ShapeCells(const ShapeInfo& shape, std::vector<placement::Cell>& cells) {
    cells.clear();
    for (const ShapeBlock& b : shape.ShapeBlocks) cells.push_back({b.rowID, b.columnID});
}

std::vector<placement::Cell> ShapeCells(const ShapeInfo& shape) {
    std::vector<placement::Cell> cells;
    cells.reserve(shape.ShapeBlocks.size());
    ShapeCells(shape, cells);
    return cells;
}

// A bomb at 0 still waiting for its ending: a counter goes off only on its step onto 0, so an ending held
// back (behind another offer, or in a game saved during its own) has to be brought back.
bool HasBombAtZero(const std::vector<Block*>& blockGrid) {
    return std::any_of(blockGrid.begin(), blockGrid.end(),
                       [](const Block* cell) { return cell->isBomb && cell->bombCounter <= 0; });
}

DropShape DropShapeOf(const ShapeInfo& shape) {
    DropShape drop{shape.ShapeID, ShapeCells(shape), {}};
    drop.classes.reserve(shape.ShapeBlocks.size());
    for (const ShapeBlock& b : shape.ShapeBlocks) drop.classes.push_back(b.blockType);
    return drop;
}

}  // namespace

void GamePlay::start() {
    boardGenerator_ = node().getInChildren<GameBoardGenerator>(true);
    if (!boardGenerator_) return;
    // The cells show the tray's class pictures and this controller's bomb.
    const BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    BlockPictures cellPictures = tray ? tray->ClassPictures() : BlockPictures{};
    cellPictures.bomb = BombSprite;
    blockGrid = boardGenerator_->GenerateBoard(cellPictures);

    highlightingBlocks.clear();
    breakMarkBlocks.clear();

    if (GameController::gameMode(world()) == GameMode::TUTORIAL) {
        tutorialStep = 0;
        SetTutorial();
        BlockPlaceDisable();
    } else {
        GameInfo::Instance(world()).CheckLogin();
        // The program was closed while this bomb's rescue was on offer: the offer is made again, as the
        // tray's move check makes it again for a board without moves.
        if (bombs::HasBombs(GameController::gameMode(world())) && HasBombAtZero(blockGrid)) OnBombCounterOver();
    }

    const ScoreManager& score = ScoreManager::Instance(world());
    isCheckBestScore = score.bestScore == 0 || score.Score > score.bestScore;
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
    SetCurrentState();
    SetImageToPlacingBlocks();
    StopBreakMark();
    ++MoveCount;
    CheckBoardStatus();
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
    const std::vector<placement::Cell> blocks = ShapeCells(*shape);
    const placement::Cell anchor{currentHittingBlock.rowID, currentHittingBlock.columnID};
    if (!placement::FitsAt(ReadBoard(), blocks, anchor)) return false;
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
    AudioManager::Instance(world()).PlaySound(blockPlaceSound);
    currentShape.reset();
    BlockShapeSpawner::DiscardShape(*shape);
}

// --- completion ---

BoardState GamePlay::ReadBoard() const {
    BoardState board;
    ReadBoard(board);
    return board;
}

void GamePlay::ReadBoard(BoardState& board) const {
    board.columns = boardGenerator_ ? boardGenerator_->TotalColumns : 0;
    board.rows = board.columns ? static_cast<int>(blockGrid.size()) / board.columns : 0;
    board.areaSize = boardGenerator_ ? boardGenerator_->AreaSize : 0;
    board.cells.resize(static_cast<std::size_t>(board.rows) * board.columns);
    for (std::size_t i = 0; i < board.cells.size(); ++i) {
        const Block& cell = *blockGrid[i];
        // A previewed cell carries the dragged block's class but holds nothing yet.
        board.cells[i] = cell.isFilled ? BoardCell{cell.blockID, cell.blockType, true, cell.isBomb, cell.bombCounter}
                                       : BoardCell{};
    }
}

BoardState GamePlay::SettledBoard() const {
    BoardState board = ReadBoard();
    for (const Block* cell : claimed_) board.cells[board.Index(cell->rowID, cell->columnID)] = {};
    return board;
}

std::vector<Block*> GamePlay::CellsAt(const std::vector<int>& indices) const {
    std::vector<Block*> cells;
    cells.reserve(indices.size());
    for (int i : indices) cells.push_back(blockGrid[i]);
    return cells;
}

std::vector<std::vector<int>> GamePlay::IndicesOf(const Lines& lines) const {
    const int columns = boardGenerator_ ? boardGenerator_->TotalColumns : 0;
    std::vector<std::vector<int>> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        std::vector<int>& indices = out.emplace_back();
        indices.reserve(line.size());
        for (const Block* cell : line) indices.push_back(cell->rowID * columns + cell->columnID);
    }
    return out;
}

std::vector<Block*> GamePlay::GetEntireType(BlockType blockType) const {
    return CellsAt(completion::CellsOfType(ReadBoard(), blockType));
}

void GamePlay::SetBreakMark() {
    StopBreakMark();
    const ShapeInfo* shape = currentShape.get();
    if (!shape || highlightingBlocks.empty()) return;
    // The marks are the cells the drop here would break.
    const Block& anchor = *highlightingBlocks.front();
    const DropOutcome drop = ResolveDrop(ReadBoard(), DropShapeOf(*shape), {anchor.rowID, anchor.columnID});
    breakMarkBlocks = CellsAt(drop.breaking);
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

void GamePlay::CheckBoardStatus() {
    std::vector<int> placed;
    placed.reserve(highlightingBlocks.size());
    for (const Block* cell : highlightingBlocks)
        placed.push_back(static_cast<int>(std::find(blockGrid.begin(), blockGrid.end(), cell) - blockGrid.begin()));
    highlightingBlocks.clear();

    DropOutcome outcome = ResolvePlaced(ReadBoard(), placed);
    if (effects) effects->OnDropped(outcome);
    // The bomb turn comes once the clear has claimed its cells, so that a bomb the drop clears does
    // not count down, and before the refill, so that the move check sees the new bomb.
    const bool bombTurn = bombs::HasBombs(GameController::gameMode(world()));
    if (outcome.clears()) {
        startCoroutine(PlayOutClear(std::move(outcome)));
        if (bombTurn) UpdateBlockCount();
        return;
    }
    if (bombTurn) UpdateBlockCount();
    BlockShapeSpawner::Instance(world()).FillShapeContainer(true);
    ScoreManager::Instance(world()).AddScore(outcome.score.points, false, -1, true);
    CheckBestScore();
}

// --- clearing ---

engine::Task GamePlay::BreakAllCompletedBlocks(Lines breakingRows, Lines breakingColumns, Lines breakingAreas,
                                               int placingShapeBlockCount) {
    return PlayOutClear(ResolveClear(ReadBoard(), IndicesOf(breakingRows), IndicesOf(breakingColumns),
                                     IndicesOf(breakingAreas), placingShapeBlockCount));
}

engine::Task GamePlay::PlayOutClear(DropOutcome outcome) {
    gameFigures.CountClear(outcome.counts);
    AudioManager& audio = AudioManager::Instance(world());
    for (int i = 0; i < outcome.score.clearSounds; ++i) audio.PlaySound(lineClear1);
    for (int i = 0; i < outcome.score.vibrations; ++i) audio.PlayVibes();

    if (outcome.counts.placedCount > 0) {
        ScoreManager& score = ScoreManager::Instance(world());
        switch (outcome.popup) {
            case ClearPopup::Colour: score.AddScore(outcome.score.points, true, 1, true); break;
            case ClearPopup::Multi: score.AddScore(outcome.score.points, true, 0, true); break;
            case ClearPopup::AtLine: {
                std::vector<engine::Vec2> positions;
                for (const Block* cell : CellsAt(outcome.PopupCells())) positions.push_back(cell->node().worldPosition());
                score.AddScore(outcome.score.points, PopupPosition(positions), true, true);
                break;
            }
        }
    }

    if (effects) effects->OnClear(blockGrid, outcome);
    ++clearsRunning_;
    engine::Task breaking = BreakBlocks(CellsAt(outcome.breaking));
    co_await breaking;
    --clearsRunning_;

    BlockShapeSpawner::Instance(world()).FillShapeContainer(true);
    co_await engine::nextFrame();

    if (GameController::gameMode(world()) == GameMode::TUTORIAL) {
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

engine::Task GamePlay::BreakBlocks(std::vector<Block*> blocks) {
    // Overlapping clears can share cells. Each cell is broken by the first clear that claimed it: a later
    // clear breaking it again could take away a block the player placed there in between.
    std::erase_if(blocks, [this](const Block* cell) { return Contains(claimed_, cell); });
    claimed_.insert(claimed_.end(), blocks.begin(), blocks.end());
    EffectPool bursts(actionPanels, breakEffectObjs);
    for (Block* cell : blocks) {
        // A new bomb may have taken the cell meanwhile.
        if (!Contains(claimed_, cell)) continue;
        if (cell->blockType != BlockType::NONE && cell->blockImage)
            bursts.Show(static_cast<int>(cell->blockType), cell->blockImage->node().worldPosition());
        if (effects) effects->OnCellBreaks(*cell, cell->rowID * boardGenerator_->TotalColumns + cell->columnID);
        cell->BreakBlock();
        std::erase(claimed_, cell);
        co_await engine::wait(0.02f);
    }
    co_await engine::nextFrame();
}

void GamePlay::CheckBestScore() {
    const ScoreManager& score = ScoreManager::Instance(world());
    if (isCheckBestScore || score.bestScore <= 0 || score.Score <= score.bestScore) return;
    AudioManager::Instance(world()).PlaySound(newBestClip);
    GamePlayUI::Instance(world()).ShowBestScore();
    if (effects) effects->OnNewBest();
    isCheckBestScore = true;
}

// --- bombs ---

void GamePlay::UpdateBlockCount() {
    // Board order; a bomb reaching 0 ends the game at once, and the bombs after it still count down.
    // Bombs a running clear is about to break are leaving the board and are passed over.
    for (Block* cell : blockGrid)
        if (cell->isBomb && !Contains(claimed_, cell)) cell->DecreaseCounter();
    // The new bomb is not lowered in the turn that brings it.
    if (bombs::IsBombDue(MoveCount)) PlaceAtRandomPlace();
}

void GamePlay::PlaceAtRandomPlace() {
    // The board as the running clears leave it, as the rules see it once the drop is played.
    const BoardState board = SettledBoard();
    const int row = bombs::ChooseBombRow(board, GameRandom::Play(world()));
    if (row < 0) return;
    const auto at = bombs::ChooseBombCell(board, row, GameRandom::Play(world()));
    if (!at) return;
    // A cell the clear has still to break is free already: the bomb takes it now and the clear passes it by.
    Block* cell = blockGrid[*at];
    std::erase(claimed_, cell);
    cell->ConvertToBomb(bombs::kNewBombCounter);
}

// --- move check and ending ---

bool GamePlay::CheckShapeCanPlace(const Block& placingBlock, const ShapeInfo* placingBlockShape) const {
    if (!placingBlockShape || placingBlockShape->ShapeBlocks.empty()) return true;
    return placement::FitsAt(ReadBoard(), ShapeCells(*placingBlockShape), {placingBlock.rowID, placingBlock.columnID});
}

bool GamePlay::CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& OnBoardBlockShapes) {
    // The verdicts first, on the rules' board; then the scene is touched only where one changed. The
    // check runs after every refill, undo and exchange, and a tray that looks the same must cost nothing.
    ReadBoard(moveCheckBoard_);
    int can = 0, cannot = 0;
    for (ShapeInfo* shape : OnBoardBlockShapes) {
        if (!shape) continue;
        ShapeCells(*shape, moveCheckCells_);
        const bool fits = placement::FitsAnywhere(moveCheckBoard_, moveCheckCells_);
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
    return can > 0;
}

void GamePlay::OnUnableToPlaceShape() { RescueOrEnd(GameOverReason::OUT_OF_MOVES); }

void GamePlay::OnBombCounterOver() { RescueOrEnd(GameOverReason::BOMB_COUNTER_ZERO); }

void GamePlay::RescueOrEnd(GameOverReason reason) {
    switch (ending.Decide(reason, OffersRescue(reason, TotalRescueDone, MaxAllowedRescuePerGame))) {
        // The rescue looks for an ending held back while its offer is up.
        case GameEnding::Verdict::Held: return;
        case GameEnding::Verdict::Rescue: GamePlayUI::Instance(world()).ShowRescueOffer(); return;
        case GameEnding::Verdict::GameOver:
            world().log(engine::LogLevel::Debug, "GameOver Called..");
            OnGameOver();
            return;
    }
}

// --- rescue ---

void GamePlay::OnRescueDone(bool isFreeRescue) {
    AnalyticsManager::Report(world(), "GameContinue");
    ++(isFreeRescue ? TotalFreeRescueDone : TotalRescueDone);
    // The rescue screen closes meanwhile, so the player sees the board cleared rather than behind it.
    invoke("ExecuteRescue", kRescueDelay, [this] { ExecuteRescue(); });
}

void GamePlay::ExecuteRescue() {
    const GameOverReason reason = ending.reason().value_or(GameOverReason::OUT_OF_MOVES);
    const GameMode mode = GameController::gameMode(world());
    // The offer is answered, whether or not its screen has finished closing.
    ending.OfferClosed();
    if (reason == GameOverReason::OUT_OF_MOVES && boardGenerator_) {
        const BoardState board = ReadBoard();
        RescueLines lines = MiddleLines(board);
        startCoroutine(PlayOutClear(ResolveClear(board, std::move(lines.rows), std::move(lines.columns), {}, 0)));
    }
    if (bombs::HasBombs(mode) && reason == GameOverReason::BOMB_COUNTER_ZERO)
        for (Block* cell : blockGrid)
            if (cell->isBomb) cell->SetCounter(WoundBackCounter(cell->bombCounter));
    // A time-over stopped the countdown; whatever the reason, it runs on from here.
    if (timeSlider && Timer::RunsIn(mode)) {
        if (reason == GameOverReason::TIME_OVER) timeSlider->AddSeconds(Const::RESCUE_TIME_SECONDS);
        timeSlider->ResumeTimer();
    }
    // An ending held back while the offer was up comes now: a bomb already at 0 (its counter reaches 0
    // only once), or a board without moves (the centre's clear runs the move check itself). A countdown at
    // 0 ends again at its next tick.
    if (bombs::HasBombs(mode) && HasBombAtZero(blockGrid)) return RescueOrEnd(GameOverReason::BOMB_COUNTER_ZERO);
    if (reason != GameOverReason::OUT_OF_MOVES) BlockShapeSpawner::Instance(world()).CheckOnBoardShapeStatus();
}

bool GamePlay::isFreeRescueAvailable() const {
    return TotalFreeRescueDone < MaxAllowedVideoWatchRescue || MaxAllowedVideoWatchRescue < 0;
}

void GamePlay::OnRescueDiscarded() {
    world().log(engine::LogLevel::Debug, "GameOver Called..");
    OnGameOver();
}

void GamePlay::OnGameOver() {
    if (!ending.BeginEnd()) return;
    startCoroutine(GameOverDelay(Const::GAMEOVER_FADE_TIME));
    AnalyticsManager::Report(world(), "GameOver");
}

engine::Task GamePlay::GameOverDelay(float delayTime) {
    // A level-up earned by the last move is shown before the game ends, as the rescue offer waits for
    // it. A move that completed nothing scores after the move check, so the flag is read at the end
    // of the frame.
    co_await engine::endOfFrame();
    while (ending.LevelUpShowing()) co_await engine::physicsStep();
    // Counted as soon as its score is final, so a game ended during the fade is not lost.
    if (const GameMode mode = GameController::gameMode(world()); mode != GameMode::TUTORIAL) {
        gameFigures.score = ScoreManager::Instance(world()).Score;
        gameFigures.moves = MoveCount;
        if (DailyGame::KeepsRecords(world())) RecordFinishedGame(world(), ModeName(mode), gameFigures);
        if (DailyGame* daily = DailyGame::Find(world())) daily->Finish(gameFigures.score);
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
    if (tutorialStep >= tutorial::kStepCount) {
        for (Block* cell : blockGrid)
            if (cell->isFilled) cell->BreakBlock();
        if (tutorialStep == tutorial::kStepCount) {
            if (engine::Node* complete = StackManager::Instance(world()).tutorialCompleteScreen)
                ExtentionMethods::Activate(*complete);
            return;
        }
        GamePlayUI::Instance(world()).ShowTutorialAlert();
        return;
    }
    tutorial::TutorialBoardShape shape;
    shape.columns = boardGenerator_ ? boardGenerator_->TotalColumns : 0;
    shape.rows = shape.columns ? static_cast<int>(blockGrid.size()) / shape.columns : 0;
    shape.areaNumbers.reserve(blockGrid.size());
    for (const Block* cell : blockGrid) shape.areaNumbers.push_back(cell->areaNumber());
    // A step only adds blocks: what the last clear left (the decoration) stays.
    for (const tutorial::TutorialCell& placed : tutorial::StepCells(shape, tutorialStep))
        blockGrid[placed.index]->SetBlockImage(tutorial::kBlockID, placed.blockType);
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
