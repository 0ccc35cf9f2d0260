// GamePlay.cpp: the flow of a game: its beginning, the drop, the exchange, the countdown and the rescue
// sent to the rules and their events told, the ending decided and played out to the game-over screen,
// the new best, and the tutorial's steps and help.
#include "game/play/GamePlay.h"

#include "engine/World.h"
#include "game/Const.h"
#include "game/StoredValues.h"
#include "game/core/TutorialBoard.h"
#include "game/daily/DailyGame.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/frame/StackManager.h"
#include "game/play/InGameHelp.h"
#include "game/play/ScreenChange.h"
#include "game/play/Timer.h"
#include "game/save/GameProgressManager.h"
#include "game/save/SavedGameDocument.h"
#include "game/score/ScoreManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameInfo.h"
#include "game/settings/AudioManager.h"

namespace game {

namespace {

constexpr float kRescueDelay = 0.5f;

}  // namespace

void GamePlay::Begin(const PreviousSessionData* saved) {
    const GameMode mode = GameController::gameMode(world());
    const ScoreManager* score = ScoreManager::Find(world());
    GameState game = EmptyGame(rules, mode, GameRandom::Streams(world()), score ? score->Level : 1);
    // A resumed deal goes on with the bag it had; any other game draws from a fresh one.
    if (saved) game = savedgame::Resumed(*saved, std::move(game));
    TurnResult begun = game::Begin(rules, std::move(game), saved && saved->deal);
    state_ = std::move(begun.state);
    GameRandom::Streams(world()) = state_.random;
    fitNowhere_ = begun.events.fitNowhere;
    // The first tray, new or resumed, slides in.
    Show(true);

    if (mode == GameMode::TUTORIAL) {
        tutorialStep = 0;
        SetTutorial();
    } else {
        GameInfo::Instance(world()).CheckLogin();
        // The program was closed while a rescue was on offer, or on a board without moves: the offer is
        // made again.
        PlayEnding(begun.events);
    }

    isCheckBestScore = score && (score->bestScore == 0 || state_.score > score->bestScore);
}

void GamePlay::onDisable() {
    // The clearing sequences stop with the screen.
    clearsRunning_ = 0;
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

// --- the drop ---

TurnEvents GamePlay::Drop(int slot, placement::Cell anchor) {
    // The state before the drop is what an undo goes back to; the shape being dropped is still in it.
    GameState before = state_;
    TurnEvents events = Play(move::Drop{slot, anchor});
    // The rules refuse a drop while the rescue offer is up.
    if (!events.accepted) return events;
    gameStateData = std::move(before);
    undoCount = 1;
    CheckUndoCount();
    if (events.clear.clears()) gameFigures.CountClear(events.clear.counts);
    OnDropped.raise(events);
    PlayEnding(events);
    // A clear scores as the view begins playing it, and checks the best once its cells are broken.
    if (events.clear.clears()) return events;
    ScoreManager::Instance(world()).ShowTurn(state_, events);
    CheckBestScore();
    return events;
}

void GamePlay::ClearEnded() {
    if (clearsRunning_ > 0) --clearsRunning_;
    // The last clear to end brings the ending found while cells were breaking.
    if (IsClearing() || !endingAfterClears_) return;
    const TurnEvents held = std::move(*endingAfterClears_);
    endingAfterClears_.reset();
    PlayEnding(held);
}

void GamePlay::CheckBestScore() {
    const ScoreManager& score = ScoreManager::Instance(world());
    if (isCheckBestScore || score.bestScore <= 0 || state_.score <= score.bestScore) return;
    isCheckBestScore = true;
    OnNewBest.raise();
}

// --- the ending ---

void GamePlay::PlayEnding(const TurnEvents& events) {
    if (!events.ending) return;
    if (*events.ending == GameOverReason::OUT_OF_MOVES && IsClearing()) {
        endingAfterClears_ = events;
        return;
    }
    switch (ending.Decide(*events.ending, events.rescueOffered.has_value())) {
        // The rescue looks for an ending held back while its offer is up.
        case GameEnding::Verdict::Held: return;
        case GameEnding::Verdict::Rescue: OnRescueOffered.raise(); return;
        case GameEnding::Verdict::GameOver:
            world().log(engine::LogLevel::Debug, "GameOver Called..");
            OnGameOver();
            return;
    }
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

// --- exchange, countdown and rescue ---

void GamePlay::Exchange() {
    const TurnEvents events = Play(move::Exchange{});
    if (!events.accepted) {
        world().log(engine::LogLevel::Error, "The tray cannot be exchanged while the rescue offer is up.");
        return;
    }
    OnExchanged.raise();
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
    if (!events.clear.breaking.empty()) gameFigures.CountClear(events.clear.counts);
    OnRescued.raise(events);
    // A time-over stopped the countdown; whatever the reason, it runs on from here.
    if (timeSlider && Timer::RunsIn(state_.mode)) {
        timeSlider->Show(state_);
        timeSlider->ResumeTimer();
    }
    // An ending held back while the offer was up comes now (a bomb already at 0, or a board without
    // moves); a countdown at 0 ends again at its next tick.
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

// --- tutorial and help ---

void GamePlay::SetTutorial() {
    std::vector<BoardCell>& cells = state_.boardState.cells;
    if (tutorialStep >= tutorial::kStepCount) {
        for (BoardCell& cell : cells) cell = BoardCell{};
        OnTutorialStep.raise();
        if (tutorialStep == tutorial::kStepCount)
            if (engine::Node* complete = StackManager::Instance(world()).tutorialCompleteScreen)
                ExtentionMethods::Activate(*complete);
        return;
    }
    const BoardState& board = state_.boardState;
    tutorial::TutorialBoardShape shape;
    shape.columns = board.columns;
    shape.rows = board.rows;
    shape.areaNumbers.reserve(cells.size());
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) shape.areaNumbers.push_back(board.AreaOf(i));
    // A step only adds blocks: what the last clear left (the decoration) stays.
    for (const tutorial::TutorialCell& placed : tutorial::StepCells(shape, tutorialStep))
        cells[placed.index] = BoardCell{tutorial::kBlockID, placed.blockType, true, false, 0};
    fitNowhere_ = FitNowhere(rules, state_);
    OnTutorialStep.raise();
}

void GamePlay::NextTutorialStep() {
    ++tutorialStep;
    SetTutorial();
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
