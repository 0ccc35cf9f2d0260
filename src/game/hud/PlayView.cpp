// PlayView.cpp: the board and tray of the game-play screen: picking up, dragging and dropping shapes,
// the preview and its break marks, and the game's events played: the clearing sequence with its pop-up
// and bursts, the bomb turn, the refill and the greyed shapes, the exchange, the tutorial's steps, the
// rescue offer and the new best; and the state shown whole on the cells and the tray.
#include "game/hud/PlayView.h"

#include <algorithm>

#include "engine/HitArea.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/board/Block.h"
#include "game/board/GameBoardGenerator.h"
#include "game/board/ShapeInfo.h"
#include "game/core/TutorialBoard.h"
#include "game/effects/EffectPool.h"
#include "game/effects/PlayEffects.h"
#include "game/frame/GameController.h"
#include "game/frame/InputManager.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/GamePlay.h"
#include "game/score/ScoreManager.h"
#include "game/settings/AudioManager.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

namespace {

constexpr engine::Color kBreakMarkDim{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kShapeGreyed{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kBreakMarkPulse = 1.0f;
constexpr float kTutorialStepPause = 1.0f;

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

void PlayView::onEnable() {
    play_ = node().get<GamePlay>();
    GamePlay* play = play_.get();
    if (!play) return;
    play->OnShown.subscribe(this, [this](bool animateTray) { Show(animateTray); });
    play->OnDropped.subscribe(this, [this](const TurnEvents& events) {
        SetImageToPlacingBlocks();
        StopBreakMark();
        PlayDrop(events);
    });
    play->OnRescued.subscribe(this, [this](const TurnEvents& events) { PlayRescue(events); });
    play->OnExchanged.subscribe(this, [this] { PlayExchange(); });
    play->OnMovesChecked.subscribe(this, [this] { ShowMoveCheck(); });
    play->OnRescueOffered.subscribe(this, [this] { GamePlayUI::Instance(world()).ShowRescueOffer(); });
    play->OnNewBest.subscribe(this, [this] { PlayNewBest(); });
    play->OnTutorialStep.subscribe(this, [this] { PlayTutorialStep(); });
}

void PlayView::start() {
    boardGenerator_ = node().getInChildren<GameBoardGenerator>(true);
    BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    GamePlay* play = play_.get();
    if (!boardGenerator_ || !tray || !play) return;
    // The cells show the tray's class pictures and this view's bomb.
    BlockPictures cellPictures = tray->ClassPictures();
    cellPictures.bomb = BombSprite;
    blockGrid = boardGenerator_->GenerateBoard(cellPictures);

    // The tray deals by its catalogue and settings, on the board as the generator laid it out.
    TurnRules& rules = play->rules;
    tray->DealRules(rules);
    rules.rows = boardGenerator_->TotalRows;
    rules.columns = boardGenerator_->TotalColumns;
    rules.areaSize = boardGenerator_->AreaSize;

    play->Begin(boardGenerator_->previousSessionData.get());
    if (play->State().mode == GameMode::TUTORIAL) BlockPlaceDisable();
}

void PlayView::onDisable() {
    if (GamePlay* play = play_.get()) {
        play->OnShown.unsubscribe(this);
        play->OnDropped.unsubscribe(this);
        play->OnRescued.unsubscribe(this);
        play->OnExchanged.unsubscribe(this);
        play->OnMovesChecked.unsubscribe(this);
        play->OnRescueOffered.unsubscribe(this);
        play->OnNewBest.unsubscribe(this);
        play->OnTutorialStep.unsubscribe(this);
    }
    // A game removed in the middle of a drag never sees its pointer-up; the next game must still
    // be able to start one.
    if (touchPointerId_ < 0) return;
    if (auto* input = InputManager::Find(world())) input->isTouching = false;
    touchPointerId_ = -1;
}

Block* PlayView::CellAt(int row, int column) const {
    if (!boardGenerator_) return nullptr;
    const int columns = boardGenerator_->TotalColumns;
    if (row < 0 || column < 0 || column >= columns) return nullptr;
    const std::size_t index = static_cast<std::size_t>(row) * columns + column;
    return index < blockGrid.size() ? blockGrid[index] : nullptr;
}

// --- dragging and placing ---

void PlayView::onPointerDown(const engine::PointerEvent& eventData) {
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

void PlayView::onDrag(const engine::PointerEvent& eventData) {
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

void PlayView::onPointerUp(const engine::PointerEvent& eventData) {
    if (!EndTouch(eventData.pointerId)) return;
    ShapeInfo* shape = currentShape.get();
    if (!shape) return;
    GamePlay* play = play_.get();
    if (highlightingBlocks.empty() || !play) {
        SendShapeBack(*shape);
        return;
    }
    // An accepted drop comes back as the flow's OnDropped, played before its ending is decided.
    if (play->Drop(StateSlot(*shape), dropAnchor_).accepted) return;
    // The rules refuse a drop while the rescue offer is up: the shape goes home.
    StopHighlighting();
    StopBreakMark();
    SendShapeBack(*shape);
}

void PlayView::onPointerCancel(const engine::PointerEvent& eventData) {
    if (!EndTouch(eventData.pointerId)) return;
    StopHighlighting();
    StopBreakMark();
    if (ShapeInfo* shape = currentShape.get()) SendShapeBack(*shape);
}

bool PlayView::EndTouch(int pointerId) {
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

void PlayView::SendShapeBack(ShapeInfo& shape) {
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

bool PlayView::CanPlaceShape(Block& currentHittingBlock) {
    StopHighlighting();
    StopBreakMark();
    const ShapeInfo* shape = currentShape.get();
    if (!shape || !play_) return false;
    const std::vector<placement::Cell> blocks = shape->Cells();
    const placement::Cell anchor{currentHittingBlock.rowID, currentHittingBlock.columnID};
    // A cell still breaking is free already: the clear that empties it has been played in the state.
    if (!placement::FitsAt(play_->State().boardState, blocks, anchor)) return false;
    dropAnchor_ = anchor;
    for (placement::Cell at : placement::CoveredCells(blocks, anchor)) {
        Block* cell = CellAt(at.row, at.column);
        if (!Contains(highlightingBlocks, cell)) highlightingBlocks.push_back(cell);
    }
    return true;
}

void PlayView::SetHighLightImage() {
    const ShapeInfo* shape = currentShape.get();
    if (!shape || highlightingBlocks.size() != shape->ShapeBlocks.size()) return;
    for (std::size_t i = 0; i < highlightingBlocks.size(); ++i)
        highlightingBlocks[i]->SetHighlightImage(shape->ShapeID, shape->ShapeBlocks[i].blockType);
}

void PlayView::StopHighlighting() {
    for (Block* cell : highlightingBlocks) cell->StopHighlighting();
    highlightingBlocks.clear();
}

void PlayView::SetImageToPlacingBlocks() {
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

int PlayView::StateSlot(const ShapeInfo& shape) const {
    const BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    if (!tray || !play_) return -1;
    int before = 0;
    for (const engine::Node* slot : tray->ShapeContainers) {
        const ShapeInfo* held = tray->ShapeInSlot(*slot);
        if (held == &shape) break;
        if (held) ++before;
    }
    const std::vector<ContainerState>& slots = play_->State().containerState;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
        if (!slots[slot].empty() && before-- == 0) return slot;
    return -1;
}

void PlayView::SetBreakMark() {
    StopBreakMark();
    const ShapeInfo* shape = currentShape.get();
    if (!shape || highlightingBlocks.empty() || !play_) return;
    // The marks are the cells the drop here would break.
    const Block& anchor = *highlightingBlocks.front();
    const DropOutcome drop = ResolveDrop(play_->State().boardState, shape->Drop(), {anchor.rowID, anchor.columnID});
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

void PlayView::StopBreakMark() {
    if (effects) effects->HideDropPreview();
    for (Block* cell : breakMarkBlocks) {
        if (!cell->blockImage) continue;
        engine::tween::kill(cell->blockImage->node());
        Tint(*cell->blockImage, engine::Color::white());
    }
    breakMarkBlocks.clear();
}

void PlayView::BlockPlaceDisable() {
    const int target = tutorial::DropTargetIndex(static_cast<int>(blockGrid.size()));
    for (int i = 0; i < static_cast<int>(blockGrid.size()); ++i)
        if (auto* hit = blockGrid[i]->node().get<engine::HitArea>()) hit->enabled = i == target;
}

// --- the game's events ---

void PlayView::PlayDrop(const TurnEvents& events) {
    if (effects) effects->OnDropped(events);
    // The clear refills once its cells are broken.
    if (events.clear.clears()) startCoroutine(PlayOutClear(events));
    ShowBombTurn(events);
    if (!events.clear.clears()) ShowTray();
}

void PlayView::ShowBombTurn(const TurnEvents& events) {
    const std::vector<BoardCell>& cells = play_->State().boardState.cells;
    for (int i : events.bombsCounted) blockGrid[i]->SetCounter(cells[i].bombCounter);
    // A cell the clear has still to break is free already: the bomb takes it now and the clear passes it by.
    if (events.newBomb) blockGrid[*events.newBomb]->ConvertToBomb(cells[*events.newBomb].bombCounter);
}

void PlayView::ShowTray() {
    BlockShapeSpawner::Instance(world()).ShowDeal(play_->State(), currentShape.get());
    ShowMoveCheck();
}

void PlayView::ShowMoveCheck() {
    BlockShapeSpawner& tray = BlockShapeSpawner::Instance(world());
    const GamePlay& play = *play_;
    const std::vector<ContainerState>& slots = play.State().containerState;
    const std::vector<int>& fitNowhere = play.fitNowhere();
    // The verdicts are the rules'; the scene is touched only where one changed. A tray that looks the same
    // must cost nothing, as the check runs after every refill, undo and exchange.
    // The shapes on screen are the state's in the same order, the tray packed or not.
    int can = 0, cannot = 0, held = -1;
    for (engine::Node* slot : tray.ShapeContainers) {
        ShapeInfo* shape = tray.ShapeInSlot(*slot);
        if (!shape) continue;
        do ++held;
        while (held < static_cast<int>(slots.size()) && slots[held].empty());
        const bool fits = std::find(fitNowhere.begin(), fitNowhere.end(), held) == fitNowhere.end();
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

void PlayView::PlayRescue(const TurnEvents& events) {
    const bool clears = !events.clear.breaking.empty();
    if (clears) startCoroutine(PlayOutClear(events));
    const std::vector<BoardCell>& cells = play_->State().boardState.cells;
    for (int i = 0; i < static_cast<int>(blockGrid.size()); ++i)
        if (const BoardCell& kept = cells[i]; kept.isBomb && blockGrid[i]->isBomb)
            blockGrid[i]->SetCounter(kept.bombCounter);
    if (!clears) ShowTray();
}

void PlayView::PlayExchange() {
    EffectPool bursts(actionPanels, breakEffectObjs);
    BlockShapeSpawner::Instance(world()).BurstShapes(bursts);
    ShowTray();
}

void PlayView::PlayTutorialStep() {
    ShowCells();
    const int step = play_->tutorialStep;
    // The step past the last is the tutorial complete screen, which the flow opens.
    if (step < tutorial::kStepCount) ShowTray();
    if (step != tutorial::kStepCount) GamePlayUI::Instance(world()).ShowTutorialAlert();
}

void PlayView::PlayNewBest() {
    AudioManager::Instance(world()).PlaySound(newBestClip);
    GamePlayUI::Instance(world()).ShowBestScore();
    if (effects) effects->OnNewBest();
}

// --- clearing ---

void PlayView::ShowClearPopup(const DropOutcome& outcome) {
    if (outcome.counts.placedCount == 0) return;
    ScoreManager& score = ScoreManager::Instance(world());
    const int points = outcome.score.points;
    // The tutorial shows what a clear is worth but keeps no score.
    if (points == 0 && play_->State().mode != GameMode::TUTORIAL) return;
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

engine::Task PlayView::PlayOutClear(TurnEvents events) {
    // The flow is on this screen with this view; the sequence stops with the view.
    GamePlay& play = *play_;
    const DropOutcome& outcome = events.clear;
    AudioManager& audio = AudioManager::Instance(world());
    for (int i = 0; i < outcome.score.clearSounds; ++i) audio.PlaySound(lineClear1);
    for (int i = 0; i < outcome.score.vibrations; ++i) audio.PlayVibes();
    ScoreManager::Instance(world()).ShowTurn(play.State(), events);
    ShowClearPopup(outcome);

    if (effects) effects->OnClear(blockGrid, events);
    play.ClearBegan();
    engine::Task breaking = BreakBlocks(outcome.breaking);
    co_await breaking;

    ShowTray();
    play.ClearEnded();
    co_await engine::nextFrame();

    if (play.State().mode == GameMode::TUTORIAL) {
        InputManager& input = InputManager::Instance(world());
        input.DisableTouch();
        GamePlayUI::Instance(world()).CloseTutorialAlert();
        co_await engine::wait(kTutorialStepPause);
        play.NextTutorialStep();
        input.EnableTouch();
    }
    play.CheckBestScore();
}

engine::Task PlayView::BreakBlocks(std::vector<int> cells) {
    EffectPool bursts(actionPanels, breakEffectObjs);
    for (int i : cells) {
        Block* cell = blockGrid[i];
        // Overlapping clears can share cells: the first to reach one breaks it. A block placed there
        // since, or a new bomb, is in the state again, and no clear takes it away.
        if (!cell->isFilled || play_->State().boardState.cells[i].isFilled) continue;
        if (cell->blockType != BlockType::NONE && cell->blockImage)
            bursts.Show(static_cast<int>(cell->blockType), cell->blockImage->node().worldPosition());
        if (effects) effects->OnCellBreaks(*cell, i);
        cell->BreakBlock();
        co_await engine::wait(0.02f);
    }
    co_await engine::nextFrame();
}

// --- the state shown whole ---

void PlayView::ShowCells() {
    const std::vector<BoardCell>& cells = play_->State().boardState.cells;
    for (std::size_t i = 0; i < cells.size() && i < blockGrid.size(); ++i) {
        const BoardCell& kept = cells[i];
        Block& cell = *blockGrid[i];
        if (kept.isBomb) {
            if (!cell.isBomb || cell.bombCounter != kept.bombCounter) cell.ConvertToBomb(kept.bombCounter);
            continue;
        }
        if (!kept.isFilled) {
            // A cell still showing a block, or a clear's picture on its way out, is emptied at once.
            if (cell.isFilled || (cell.blockImage && cell.blockImage->picture)) cell.BreakBlock();
            continue;
        }
        if (cell.isBomb) cell.BreakBlock();
        if (cell.blockImage) {
            // A break mark may still pulse on the cell, and a burst may have moved its picture.
            engine::tween::kill(cell.blockImage->node());
            cell.blockImage->node().setLocalPosition({0, 0});
        }
        if (kept.blockType != BlockType::NONE)
            cell.SetBlockImage(kept.blockID, kept.blockType);
        else
            cell.ConvertToFilledBlock(kept.blockID);
    }
}

void PlayView::Show(bool animateTray) {
    ShowCells();
    if (BlockShapeSpawner* tray = BlockShapeSpawner::Find(world())) tray->Show(play_->State(), animateTray);
    ShowMoveCheck();
}

}  // namespace game
