// GamePlay.h: the rules controller of a game: the cell list, dragging and placing shapes, the break
// marks, the clearing sequence, the move check, the rescue and the end of the game (their order is
// GameEnding's). What a drop does (fit, completions, the colour rule, points) and where a bomb goes come
// from the rules over the board value it reads from its cells; this controller shows and plays out what
// they return. In the tutorial it also lays out each step's prepared board and leaves one cell to drop on.
#pragma once

#include <optional>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "game/GameTypes.h"
#include "game/core/BoardState.h"
#include "game/core/DropRules.h"
#include "game/core/GameState.h"
#include "game/core/PlacementRule.h"
#include "game/frame/Singleton.h"
#include "game/play/GameEnding.h"
#include "game/score/GameStatistics.h"

namespace game {

class Block;
class GameBoardGenerator;
class PlayEffects;
class ShapeInfo;
class Timer;

class GamePlay : public Singleton<GamePlay>, public engine::PointerHandler {
public:
    // cells, row-major: entry r * TotalColumns + c is row r, column c; as the board generator laid them out
    std::vector<Block*> blockGrid;

    // dragging and placing
    engine::Ref<ShapeInfo> currentShape;
    std::vector<Block*> highlightingBlocks;
    const engine::AudioClip* blockSelectSound = nullptr;
    const engine::AudioClip* blockPlaceSound = nullptr;
    const engine::AudioClip* blockNotPlacedSound = nullptr;
    int MoveCount = 0;

    // completion and clearing
    std::vector<Block*> breakMarkBlocks;
    std::vector<engine::Node*> actionPanels;   // one effect container per colour class
    std::vector<engine::Prefab> breakEffectObjs;  // one burst template per colour class
    const engine::AudioClip* lineClear1 = nullptr;
    const engine::AudioClip* newBestClip = nullptr;
    const engine::AudioClip* gameOverClip = nullptr;
    const engine::Picture* BombSprite = nullptr;
    bool isCheckBestScore = false;
    int tutorialStep = -1;

    // undo: the state kept at the last drop (none before the first) and whether it can still be taken
    // back (0 or 1)
    std::optional<GameState> gameStateData;
    int undoCount = 0;

    // end of game
    int MaxAllowedRescuePerGame = 0;     // paid rescues a game allows; negative: no limit
    int MaxAllowedVideoWatchRescue = 0;  // video rescues a game allows; negative: no limit
    int TotalFreeRescueDone = 0;         // video rescues taken in this game
    int TotalRescueDone = 0;             // paid rescues taken in this game
    GameEnding ending;                   // the rescue offer, the level-up's window and the end, in order
    Timer* timeSlider = nullptr;  // the countdown of the timed modes; set by the layout
    FinishedGame gameFigures;     // what this game has cleared so far, for its mode's statistics
    const engine::AudioClip* failedClip = nullptr;  // the rescue offer begins
    PlayEffects* effects = nullptr;  // how drags, drops and clears look and feel; set by the layout

    void start() override;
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

    std::vector<Block*> GetEntireType(BlockType blockType) const;
    void SetBreakMark();
    void StopBreakMark();
    void CheckBoardStatus();

    using Lines = std::vector<std::vector<Block*>>;
    engine::Task BreakAllCompletedBlocks(Lines breakingRows, Lines breakingColumns, Lines breakingAreas,
                                         int placingShapeBlockCount);
    engine::Task BreakBlocks(std::vector<Block*> blocks);
    void CheckBestScore();

    bool CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& OnBoardBlockShapes);
    bool CheckShapeCanPlace(const Block& placingBlock, const ShapeInfo* placingBlockShape) const;
    void OnUnableToPlaceShape();
    // The bomb turn of the bomb modes, once per placed shape: every bomb still on the board counts
    // down, then a new bomb comes when the schedule says so.
    void UpdateBlockCount();
    void PlaceAtRandomPlace();
    // A bomb reached 0: the same decision as having no move left.
    void OnBombCounterOver();
    // The end-of-game decision for `reason`: the rescue offer while rescues are left, the ending otherwise.
    void RescueOrEnd(GameOverReason reason);
    // A rescue was granted (a free one by a video): it is counted and carried out half a second later.
    void OnRescueDone(bool isFreeRescue);
    // Removes the cause of the ending the rescue was offered for.
    void ExecuteRescue();
    bool isFreeRescueAvailable() const;
    // The rescue was declined: the game ends.
    void OnRescueDiscarded();
    void OnGameOver();
    engine::Task GameOverDelay(float delayTime);

    // Undo (GamePlayUndo.cpp). The snapshot is taken as a drop is accepted, before its blocks land;
    // undoing returns board, tray, pool and score to it. Bombs, moves, the countdown, experience, level,
    // coins and rescues stay as they are.
    void SetCurrentState();
    void Undo();
    // The undo button is active exactly while an undo is available.
    void CheckUndoCount();

    // tutorial and help
    // Lays out the board of tutorialStep with its explanation; from step 4 on, empties the board, and at
    // 4 opens the tutorial-complete screen.
    void SetTutorial();
    // Leaves the centre cell as the only one a drag can drop on.
    void BlockPlaceDisable();
    // The help pop-up was closed during this game.
    void OnHelpPopupClosed();
    // Marks the game with the basic-help hook, once, while the basic help has not been shown.
    void ShowBasicHelp();

    // The game on screen as one value (GamePlayState.cpp): the board as the running clears leave it, the
    // tray, pool, score, level, moves, countdown, rescues, the offer up and the random sources.
    GameState State() const;

    // The cell at (row, column), or null off the board.
    Block* CellAt(int row, int column) const;
    // The board as the rules read it: filled cells with their blocks and bombs. A cell a running clear
    // is still to break is filled; a previewed cell is empty.
    BoardState ReadBoard() const;
    // The same into `board`, reusing its storage.
    void ReadBoard(BoardState& board) const;
    // The board as it will stand once the running clears have broken their cells: what a saved game
    // keeps, since those clears have scored already.
    BoardState SettledBoard() const;
    // Whether a clearing sequence is still breaking its cells.
    bool IsClearing() const { return clearsRunning_ > 0; }

private:
    std::vector<Block*> CellsAt(const std::vector<int>& indices) const;
    std::vector<std::vector<int>> IndicesOf(const Lines& lines) const;
    // Plays a resolved clear out: sounds, score and pop-up, then breaking its cells, the refill and
    // the tutorial's step.
    engine::Task PlayOutClear(DropOutcome outcome);
    void SendShapeBack(ShapeInfo& shape);
    // Ends the touch that set isTouching, when it is this pointer's; false for any other pointer.
    bool EndTouch(int pointerId);

    engine::Ref<GameBoardGenerator> boardGenerator_;
    int touchPointerId_ = -1;       // the finger whose touch set isTouching
    bool holdAlertShown_ = false;   // the pick-up of a greyed shape opened the no-room alert
    int clearsRunning_ = 0;         // clearing sequences still breaking their cells
    std::vector<Block*> claimed_;   // cells a running clear is yet to break
    std::optional<bool> exchangeAttention_;  // what the move check last told the exchange button
    // The move check's board and shape, kept so that a check allocates nothing.
    BoardState moveCheckBoard_;
    std::vector<placement::Cell> moveCheckCells_;
};

}  // namespace game
