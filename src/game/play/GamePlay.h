// GamePlay.h: the flow of a game: it keeps the game as one GameState with the rules it is played by,
// sends every move (a drop, the countdown's tick, an answer to the rescue offer, the tray exchange) to
// the turn function, keeps the state returned and tells what happened through its events: the screen's
// play view animates them. It keeps undo's state, decides the ending through GameEnding (the rescue
// offer, the wait for the level-up, the end of the game with its records and fade), counts the game's
// figures, and in the tutorial lays each step's prepared board into the state. What hangs on the
// animation's timing (a clear still breaking its cells, the tutorial's pause between steps) the view
// tells it by a call.
#pragma once

#include <optional>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "game/GameTypes.h"
#include "game/core/GameState.h"
#include "game/core/PlacementRule.h"
#include "game/core/Turn.h"
#include "game/frame/Singleton.h"
#include "game/play/GameEnding.h"
#include "game/score/GameStatistics.h"

namespace game {

struct PreviousSessionData;
class Timer;

class GamePlay : public Singleton<GamePlay> {
public:
    int tutorialStep = -1;
    bool isCheckBestScore = false;  // the best score was beaten already in this game, or there was none

    // undo: the state kept at the last drop (none before the first) and whether it can still be taken
    // back (0 or 1)
    std::optional<GameState> gameStateData;
    int undoCount = 0;

    // The rules the game is played by: the rescues and the countdown are layout data; the board, the tray
    // and its catalogue are filled in by the play view before the game begins.
    TurnRules rules;

    // end of game
    GameEnding ending;            // the rescue offer, the level-up's window and the end, in order
    Timer* timeSlider = nullptr;  // the countdown of the timed modes; set by the layout
    FinishedGame gameFigures;     // what this game has cleared so far, for its mode's statistics
    const engine::AudioClip* gameOverClip = nullptr;

    // What happened, for the screen to show. Each is raised once the state holds it.
    // Whether an undo can be taken, each time that is checked (the undo button).
    engine::Event<bool> OnUndoChanged;
    // The whole state is to be shown as it is: the game began (its first tray sliding in: true), or was
    // set or undone (false).
    engine::Event<bool> OnShown;
    // A drop was played: the placed blocks, the clear (cleared already in the state), the bomb turn and
    // the refill.
    engine::Event<const TurnEvents&> OnDropped;
    // A rescue is carried out: its clear and bombs.
    engine::Event<const TurnEvents&> OnRescued;
    // The tray was exchanged for a new one.
    engine::Event<> OnExchanged;
    // The move check changed which shapes fit nowhere (fitNowhere()).
    engine::Event<> OnMovesChecked;
    // The rescue offer is made (its reason is ending.reason()).
    engine::Event<> OnRescueOffered;
    // The score passed the best one; once a game.
    engine::Event<> OnNewBest;
    // The tutorial's step (tutorialStep) laid its board into the state.
    engine::Event<> OnTutorialStep;

    void onDisable() override;

    // Begins the game on the board and tray `rules` now describe: a fresh one, or the saved game
    // `saved`, shown with its tray sliding in; a resumed ending is offered again, the tutorial lays
    // its first step.
    void Begin(const PreviousSessionData* saved);

    // The player drops the shape of tray slot `slot` with its first block on `anchor`. An accepted drop
    // is kept for undo, played (OnDropped) and its ending decided; a refused one (the rescue offer is
    // up) changes nothing. Returns the turn's events.
    TurnEvents Drop(int slot, placement::Cell anchor);
    // The countdown's tenth of a second, as the rules take it (the countdown calls it while it ticks).
    void Tick();
    // A rescue was granted (a free one by a video): it is counted and carried out half a second later.
    void OnRescueDone(bool isFreeRescue);
    bool isFreeRescueAvailable() const;
    // The rescue was declined: the game ends.
    void OnRescueDiscarded();
    void OnGameOver();
    engine::Task GameOverDelay(float delayTime);
    // What this game has cleared so far, with its score and drops: its mode's statistics and the day's result.
    FinishedGame FiguresSoFar() const;
    // The score as shown has passed the best one: the new best, once a game (OnNewBest).
    void CheckBestScore();

    // A clear's cells begin and end breaking on screen. A board without moves found meanwhile waits for
    // the last clear to end, so that the offer comes over the board it leaves.
    void ClearBegan() { ++clearsRunning_; }
    void ClearEnded();
    // Whether a clearing sequence is still breaking its cells.
    bool IsClearing() const { return clearsRunning_ > 0; }

    // Undo (GamePlayUndo.cpp). The state is kept as a drop is accepted, before its blocks land; undoing
    // returns board, tray, pool and score to it. Bombs, moves, the countdown, experience, level, coins and
    // rescues stay as they are.
    void Undo();
    // Tells whether an undo is available: the undo button is active exactly then.
    void CheckUndoCount();

    // tutorial and help
    // Lays the board of tutorialStep into the state; from step 4 on, empties it, and at 4 opens the
    // tutorial-complete screen.
    void SetTutorial();
    // The last step's clear has been seen: the next step.
    void NextTutorialStep();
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
    // The state's tray slots whose shape fits nowhere, as the last move check found them.
    const std::vector<int>& fitNowhere() const { return fitNowhere_; }

private:
    // Sends `move` to the rules; an accepted one becomes the game, its random sources the World's.
    TurnEvents Play(const Move& move);
    // The state shown whole (OnShown), with its score, level and countdown.
    void Show(bool animateTray);
    // The ending a move decided: the rescue offer or the end of the game. A board without moves waits for
    // the clears still breaking their cells.
    void PlayEnding(const TurnEvents& events);
    // Carries out the rescue the rules granted: its clear, bombs and countdown.
    void ExecuteRescue(const TurnEvents& events);

    GameState state_;
    std::vector<int> fitNowhere_;   // the last move check: the state's slots whose shape fits nowhere
    std::optional<TurnEvents> endingAfterClears_;  // a board without moves, decided while cells break
    int clearsRunning_ = 0;         // clearing sequences still breaking their cells
};

}  // namespace game
