// BotRun.h: the bot's command line and a run of many games: each game i plays from seed S + i, and the
// figures of the run (scores, levels, moves, speed) come out as one JSON line.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/BotGame.h"
#include "app/bot/BotStrategy.h"

namespace bot {

struct Options {
    int games = 1;
    std::uint32_t seed = 0;
    std::string mode = "CLASSIC";  // CLASSIC, BLAST or CHALLENGE
    StrategyKind strategy = StrategyKind::Greedy;
    int startLevel = 1;
    int maxTrays = 0;        // each game ends once its last shape of this tray is placed; 0: no cap
    std::string daily;       // the date whose deal is played ("YYYY-MM-DD"); none when empty
    std::string scriptPath;  // where to write the driver script of the games; none when empty
};

// The options from the command line; none for a bad or missing argument, with the reason in `why` for a
// mode the bot does not play.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* why = nullptr);
const char* UsageLine();

// Called after every drop with the game as it stands then.
using DropObserver = std::function<void(const Choice&, const Game&)>;

// The rules the games of `options` are played with: the mode's, capped, or the day's deal.
Rules RulesFor(const Options& options);

// Plays one whole game from `seed` and returns it as it ended.
Game PlayGame(const Rules& rules, std::uint32_t seed, int startLevel, Strategy& chooser,
              const DropObserver& observer = {});

struct RunFigures {
    int games = 0;
    long long moves = 0;
    long long trays = 0;
    double meanScore = 0;
    double medianScore = 0;
    int bestScore = 0;
    double meanLevel = 0;
    long long placements = 0;
    double seconds = 0;
};

// Plays the games of `options`, writing their driver script to `script` when given.
RunFigures Run(const Options& options, std::ostream* script);

// The figures as one JSON object.
std::string FiguresJson(const Options& options, const RunFigures& figures);

// The whole command: arguments, the run, the JSON line; 2 with a usage line for bad arguments.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace bot
