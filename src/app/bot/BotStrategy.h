// BotStrategy.h: how the bot picks its next drop. Greedy takes the drop worth the most points and,
// among equal ones, the one that leaves the fewest holes; random takes any drop that fits, with a
// generator of its own so that it never disturbs the game's draws; tray plays the first drop of the
// tray planner's best plan for the shapes left in the tray.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "app/bot/BotGame.h"
#include "game/plan/DropProbe.h"
#include "game/plan/TrayPlanner.h"

namespace bot {

enum class StrategyKind { Greedy, Random, Tray };

std::optional<StrategyKind> StrategyNamed(std::string_view name);
const char* StrategyName(StrategyKind kind);

// A chosen drop and what the rules said it does.
struct Choice {
    int slot = 0;
    game::placement::Cell anchor;
    game::DropOutcome outcome;
};

// The tray planner over the catalogue the bot's games deal from.
game::plan::TrayPlanner MakeTrayPlanner(const Rules& rules);

class Strategy {
public:
    Strategy(StrategyKind kind, std::uint32_t seed);

    // The next drop; none when no tray shape fits (the game is then over).
    std::optional<Choice> Choose(const Game& game);

    // Candidate drops (a tray shape over an empty cell) examined so far: greedy and the tray planner
    // test each one on the bit-board, a row of anchors at once, and have the rules resolve those that
    // fit and may clear; random runs the fit test alone and resolves only the drop it picks.
    long long placements() const { return placements_; }

private:
    std::optional<Choice> Greedy(const Game& game);
    std::optional<Choice> Random(const Game& game);
    std::optional<Choice> Tray(const Game& game);

    StrategyKind kind_;
    std::mt19937 random_;
    game::plan::DropProbe probe_;  // reused for every board, so that testing a candidate allocates nothing
    std::optional<game::plan::TrayPlanner> planner_;
    long long placements_ = 0;
};

}  // namespace bot
