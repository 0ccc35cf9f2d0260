// DailyGame.h: the day's puzzle on the game-play screen: which day's deal is played (the day the game
// started, even past midnight) and on the day's own random sources, whether the game is the day's result
// or a practice, the par the bot makes on the same deal (worked out a tray a frame while the player
// plays), and the day's result once the first game ends or is left from the head-up display's home.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Text.h"
#include "engine/World.h"
#include "game/core/Turn.h"
#include "game/frame/Singleton.h"
#include "game/plan/DailyPar.h"
#include "game/save/SavedGameDocument.h"
#include "game/score/GameStatistics.h"

namespace game {

class DailyGame : public Singleton<DailyGame> {
public:
    TurnRules rules;                 // the game's own, over which the par's planner plays the deal; set by the layout
    engine::Text* txtPar = nullptr;  // beside the score: the par, or that it is being prepared
    engine::Node* practiceMark = nullptr;  // shown over a practice game
    engine::Text* txtMode = nullptr;       // the head-up display's mode name: the puzzle's own
    // The game this is the day's part of, handed over by the layout: the saved game it resumes (null
    // for a new one), read as it starts, and the game's figures so far, its score and drops among them.
    std::function<const PreviousSessionData*()> resumedGame;
    std::function<FinishedGame()> figuresSoFar;

    std::string date;      // "YYYY-MM-DD": the day whose deal this is
    bool practice = false;  // a later game of the day: no result, best score, leaderboard or statistics
    std::optional<int> par;

    // The day's random sources, from today's date, before the tray deals; a resumed game's replace them.
    void awake() override;
    // A resumed game keeps its day and practice flag; a new one is counted as the day's next game. The
    // par's search starts.
    void start() override;
    // The day's first game saved after each of its drops; a few drops of the par's game a frame, until
    // the par is known.
    void update() override;
    // The World's sources again for whatever comes next.
    void onDestroy() override;

    // The game is over with `score`, or left without being saved: the day's first game keeps its result
    // (with the par, worked out at once if it was still being prepared), its best score, statistics row
    // and leaderboard entry. Once per game.
    void Finish(int score);
    // The game is thrown away unsaved (the head-up display's home, a restart): the day's first game
    // ends with its score so far, kept as at an ending (a new best reported to the day's leaderboard),
    // and its saved copy goes.
    void Abandon();
    // The deal of `game` as the saved game keeps it: the day, whether it is a practice, the random
    // sources, the pool, the trays dealt and the classes of the tray's shapes.
    SavedDeal SaveDeal(const GameState& game) const;

    // Whether the game on screen keeps results, best score, statistics and leaderboard: every game but a
    // practice of the day's puzzle.
    static bool KeepsRecords(engine::World& world);

private:
    void ShowPar();

    std::unique_ptr<daily::ParGame> parGame_;
    bool finished_ = false;
};

}  // namespace game
