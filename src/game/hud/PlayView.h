// PlayView.h: the game-play screen's board and tray as the player touches and sees them: picking a
// shape up, dragging it with its preview and break marks, the drop handed to the game's flow, and the
// flow's events played on the cells, the tray and the effects: the placed pictures, the clear's sounds,
// pop-up and bursts with its cells breaking one by one, the bomb turn, the refill once the clear's cells
// are broken, the greyed shapes, the exchange's burst, the tutorial's boards, guides and alerts, the
// rescue offer and the new best. The cells and the tray's shapes show the flow's state; what depends
// on the animation's timing (a clear still breaking, the tutorial's pause) it tells the flow.
#pragma once

#include <optional>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "game/core/PlacementRule.h"
#include "game/core/Turn.h"
#include "game/frame/Singleton.h"

namespace game {

class Block;
class GameBoardGenerator;
class GamePlay;
class PlayEffects;
class ShapeInfo;

class PlayView : public Singleton<PlayView>, public engine::PointerHandler {
public:
    // cells, row-major: entry r * TotalColumns + c is row r, column c; as the board generator laid them out
    std::vector<Block*> blockGrid;

    // dragging and placing
    engine::Ref<ShapeInfo> currentShape;
    std::vector<Block*> highlightingBlocks;
    const engine::AudioClip* blockSelectSound = nullptr;
    const engine::AudioClip* blockPlaceSound = nullptr;
    const engine::AudioClip* blockNotPlacedSound = nullptr;

    // completion and clearing
    std::vector<Block*> breakMarkBlocks;
    std::vector<engine::Node*> actionPanels;      // one effect container per colour class
    std::vector<engine::Prefab> breakEffectObjs;  // one burst template per colour class
    const engine::AudioClip* lineClear1 = nullptr;
    const engine::AudioClip* newBestClip = nullptr;
    const engine::AudioClip* failedClip = nullptr;  // the rescue offer begins
    const engine::Picture* BombSprite = nullptr;
    PlayEffects* effects = nullptr;  // how drags, drops and clears look and feel; set by the layout

    // Lays the board out, fills in the flow's rules from the board and the tray, and begins the game.
    void start() override;
    void onEnable() override;
    void onDisable() override;

    // pointer events of the play area
    void onPointerDown(const engine::PointerEvent& eventData) override;
    void onDrag(const engine::PointerEvent& eventData) override;
    void onPointerUp(const engine::PointerEvent& eventData) override;
    // The touch was taken away (a screen opened over the game, the back key, the background, a lost
    // focus): the shape goes home as on a miss and nothing is placed.
    void onPointerCancel(const engine::PointerEvent& eventData) override;

    bool CanPlaceShape(Block& currentHittingBlock);
    void SetHighLightImage();
    void StopHighlighting();
    void SetImageToPlacingBlocks();

    void SetBreakMark();
    void StopBreakMark();

    // Leaves the centre cell as the only one a drag can drop on (the tutorial).
    void BlockPlaceDisable();

    // The cell at (row, column), or null off the board.
    Block* CellAt(int row, int column) const;

private:
    // Puts the state on screen: the cells (a bomb only where it differs, so an undo leaves bombs as they
    // are), the tray with its classes and the shapes' look. The resume shows the saved game so, its tray
    // sliding in (`animateTray`).
    void Show(bool animateTray);
    void ShowCells();
    // A drop's events: the placed blocks, the clear or the refill and the bomb turn.
    void PlayDrop(const TurnEvents& events);
    // The bomb turn's counters and its new bomb, as the state has them.
    void ShowBombTurn(const TurnEvents& events);
    // The tray as the state has it after a move (packed, new shapes sliding in), greyed where the last
    // move check says.
    void ShowTray();
    // The shapes on screen greyed where the last move check says, and the exchange button's call for
    // attention while half the tray or more fits nowhere.
    void ShowMoveCheck();
    // The rescue's clear and bombs.
    void PlayRescue(const TurnEvents& events);
    // The exchanged tray bursts, and the new one slides in.
    void PlayExchange();
    // The tutorial step's board, tray and explanation.
    void PlayTutorialStep();
    void PlayNewBest();
    // The score pop-up of a clear that placed blocks, in the form its outcome names.
    void ShowClearPopup(const DropOutcome& outcome);
    // Plays a clear out: sounds, score and pop-up, then breaking its cells, the refill, the flow told the
    // clear has ended, and the tutorial's step.
    engine::Task PlayOutClear(TurnEvents events);
    engine::Task BreakBlocks(std::vector<int> cells);
    void SendShapeBack(ShapeInfo& shape);
    // Ends the touch that set isTouching, when it is this pointer's; false for any other pointer.
    bool EndTouch(int pointerId);
    // The tray slot of the state that the shape on screen in `shape` is: while a clear breaks its cells
    // the tray on screen is not packed yet, and its shapes are the state's in the same order.
    int StateSlot(const ShapeInfo& shape) const;

    engine::Ref<GameBoardGenerator> boardGenerator_;
    engine::Ref<GamePlay> play_;    // the flow on this screen, whose events this view plays
    placement::Cell dropAnchor_;    // the cell under the held shape's first block, where it fits
    int touchPointerId_ = -1;       // the finger whose touch set isTouching
    bool holdAlertShown_ = false;   // the pick-up of a greyed shape opened the no-room alert
    std::optional<bool> exchangeAttention_;  // what the move check last told the exchange button
};

}  // namespace game
