// GamePlay.h: the rules controller of a game: it keeps the game as one GameState, sends the player's
// moves (a drop, a tick of the countdown, an answer to the rescue offer) to the turn function with the
// rules the screen plays by, keeps the state returned and plays its events on the cells and the tray:
// the placed blocks, the clearing sequence, the bomb turn, the refill once a clear has broken its cells,
// the greyed shapes and the ending (whose order is GameEnding's). The cells and the tray's shapes are a
// view of that state; a cell still breaking is already empty in it. In the tutorial it also lays out each
// step's prepared board and leaves one cell to drop on.
#pragma once

#include <optional>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "game/GameTypes.h"
#include "game/core/DropRules.h"
#include "game/core/GameState.h"
#include "game/core/Turn.h"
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
    // Whether an undo can be taken, each time that is checked. The head-up display of this screen
    // listens, for its undo button.
    engine::Event<bool> OnUndoChanged;

    // The rules the game is played by: the rescues and the countdown are layout data; the board, the tray
    // and its catalogue are filled in at the start from the board generator and the tray.
    TurnRules rules;

    // end of game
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

    void SetBreakMark();
    void StopBreakMark();
    void CheckBestScore();

    // The countdown's tenth of a second, as the rules take it (the countdown calls it while it ticks).
    void Tick();
    // A rescue was granted (a free one by a video): it is counted and carried out half a second later.
    void OnRescueDone(bool isFreeRescue);
    bool isFreeRescueAvailable() const;
    // The rescue was declined: the game ends.
    void OnRescueDiscarded();
    void OnGameOver();
    engine::Task GameOverDelay(float delayTime);

    // Undo (GamePlayUndo.cpp). The state is kept as a drop is accepted, before its blocks land; undoing
    // returns board, tray, pool and score to it. Bombs, moves, the countdown, experience, level, coins and
    // rescues stay as they are.
    void Undo();
    // Tells whether an undo is available: the undo button is active exactly then.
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

    // The game (GamePlayState.cpp): the board as the running clears leave it, the tray, pool, score,
    // level, moves, countdown, rescues, the offer up and the random sources.
    const GameState& State() const { return state_; }
    // The game becomes `state`, shown at once: what the driver and the tests set up.
    void SetState(GameState state);
    // The move check over the game as it stands, as after a refill: an ending it finds (no shape fits, a
    // bomb at 0) is decided and played.
    void CheckMoves();
    // The tray exchange was paid for: the rules' exchange, played on the tray.
    void Exchange();

    // The cell at (row, column), or null off the board.
    Block* CellAt(int row, int column) const;
    // Whether a clearing sequence is still breaking its cells.
    bool IsClearing() const { return clearsRunning_ > 0; }

private:
    // Sends `move` to the rules; an accepted one becomes the game, its random sources the World's.
    TurnEvents Play(const Move& move);
    // Puts the state on screen: the cells (a bomb only where it differs, so an undo leaves bombs as they
    // are), the tray with its classes and the shapes' look, the score, level and countdown. The resume
    // shows the saved game so, its tray sliding in (`animateTray`).
    void Show(bool animateTray);
    void ShowCells();
    // A drop's events: the placed blocks, the clear or the refill, the bomb turn, the score and the ending.
    void PlayDrop(const TurnEvents& events);
    // The bomb turn's counters and its new bomb, as the state has them.
    void ShowBombTurn(const TurnEvents& events);
    // The tray as the state has it after a move (packed, new shapes sliding in), greyed where the last
    // move check says.
    void ShowTray();
    // The shapes on screen greyed where the last move check says, and the exchange button's call for
    // attention while half the tray or more fits nowhere.
    void ShowMoveCheck();
    // The ending a move decided: the rescue offer or the end of the game. A board without moves waits for
    // the clears still breaking their cells, so that the offer comes over the board they leave.
    void PlayEnding(const TurnEvents& events);
    // The score pop-up of a clear that placed blocks, in the form its outcome names.
    void ShowClearPopup(const DropOutcome& outcome);
    // Plays a clear out: sounds, score and pop-up, then breaking its cells, the refill, a held ending and
    // the tutorial's step.
    engine::Task PlayOutClear(TurnEvents events);
    engine::Task BreakBlocks(std::vector<int> cells);
    // Carries out the rescue the rules granted: its clear, bombs and countdown.
    void ExecuteRescue(const TurnEvents& events);
    void SendShapeBack(ShapeInfo& shape);
    // Ends the touch that set isTouching, when it is this pointer's; false for any other pointer.
    bool EndTouch(int pointerId);
    // The tray slot of the state that the shape on screen in `shape` is: while a clear breaks its cells
    // the tray on screen is not packed yet, and its shapes are the state's in the same order.
    int StateSlot(const ShapeInfo& shape) const;

    engine::Ref<GameBoardGenerator> boardGenerator_;
    GameState state_;
    std::vector<int> fitNowhere_;   // the last move check: the state's slots whose shape fits nowhere
    std::optional<TurnEvents> endingAfterClears_;  // a board without moves, decided while cells break
    placement::Cell dropAnchor_;    // the cell under the held shape's first block, where it fits
    int touchPointerId_ = -1;       // the finger whose touch set isTouching
    bool holdAlertShown_ = false;   // the pick-up of a greyed shape opened the no-room alert
    int clearsRunning_ = 0;         // clearing sequences still breaking their cells
    std::optional<bool> exchangeAttention_;  // what the move check last told the exchange button
};

}  // namespace game
