// BotStrategy.cpp: the greedy, the random and the planned choice of a drop.
#include "app/bot/BotStrategy.h"

#include <bit>

namespace bot {

namespace {

// Keeps the bot's own draws apart from the seed's meaning in the game.
constexpr std::uint32_t kStrategySalt = 0x5BD1E995u;

}  // namespace

std::optional<StrategyKind> StrategyNamed(std::string_view name) {
    if (name == "greedy") return StrategyKind::Greedy;
    if (name == "random") return StrategyKind::Random;
    if (name == "tray") return StrategyKind::Tray;
    return std::nullopt;
}

const char* StrategyName(StrategyKind kind) {
    switch (kind) {
        case StrategyKind::Greedy: return "greedy";
        case StrategyKind::Random: return "random";
        case StrategyKind::Tray: return "tray";
    }
    return "greedy";
}

game::plan::TrayPlanner MakeTrayPlanner(const Rules& rules) { return game::plan::TrayPlanner(rules.turn.catalogue); }

Strategy::Strategy(StrategyKind kind, std::uint32_t seed) : kind_(kind), random_(seed ^ kStrategySalt) {}

std::optional<Choice> Strategy::Choose(const Game& game) {
    switch (kind_) {
        case StrategyKind::Greedy: return Greedy(game);
        case StrategyKind::Random: return Random(game);
        case StrategyKind::Tray: return Tray(game);
    }
    return std::nullopt;
}

std::optional<Choice> Strategy::Greedy(const Game& game) {
    const game::BoardState& board = game.board();
    if (!game::plan::BoardMask::Holds(board)) return std::nullopt;
    probe_.Reset(board);
    struct Best {
        int slot;
        game::placement::Cell anchor;
        int points;
        int holes;
    };
    std::optional<Best> best;
    for (int slot = 0; slot < static_cast<int>(game.tray().size()); ++slot) {
        const auto& shape = game.tray()[slot];
        if (!shape) continue;
        probe_.SetShape(*shape);
        for (int row = 0; row < board.rows; ++row) {
            // Every empty cell of the row is a candidate anchor, tested at once; the first block covers
            // the anchor, so a filled one never fits.
            placements_ += game::plan::CountBits(probe_.mask().EmptyIn(row));
            for (std::uint32_t fits = probe_.FitsInRow(row); fits; fits &= fits - 1) {
                const game::placement::Cell anchor{row, std::countr_zero(fits)};
                const game::plan::DropProbe::Drop& drop = probe_.Resolve(anchor);
                if (best && drop.points < best->points) continue;
                const int holes = probe_.HolesAfter();
                if (best && drop.points == best->points && holes >= best->holes) continue;
                best = Best{slot, anchor, drop.points, holes};
            }
        }
    }
    if (!best) return std::nullopt;
    return Choice{best->slot, best->anchor, game::ResolveDrop(board, *game.tray()[best->slot], best->anchor)};
}

std::optional<Choice> Strategy::Random(const Game& game) {
    const game::BoardState& board = game.board();
    struct Candidate {
        int slot;
        game::placement::Cell anchor;
    };
    std::vector<Candidate> fitting;
    for (int slot = 0; slot < static_cast<int>(game.tray().size()); ++slot) {
        const auto& shape = game.tray()[slot];
        if (!shape) continue;
        for (int row = 0; row < board.rows; ++row)
            for (int column = 0; column < board.columns; ++column) {
                if (board.cells[board.Index(row, column)].isFilled) continue;
                ++placements_;
                if (game::placement::FitsAt(board, shape->blocks, {row, column})) fitting.push_back({slot, {row, column}});
            }
    }
    if (fitting.empty()) return std::nullopt;
    const Candidate pick = fitting[game::RandomStreams::Range(random_, 0, static_cast<int>(fitting.size()))];
    return Choice{pick.slot, pick.anchor, game::ResolveDrop(board, *game.tray()[pick.slot], pick.anchor)};
}

std::optional<Choice> Strategy::Tray(const Game& game) {
    if (!planner_) planner_.emplace(MakeTrayPlanner(game.rules()));
    // The shapes left are planned again at each drop, as the day's par plays them: a fresh search from
    // the board as it stands costs less than the tray's first.
    const game::plan::TrayPlan plan = planner_->Plan(game.board(), game.tray(), false);
    placements_ += plan.nodes;
    const std::optional<game::plan::PlanStep> first = plan.First();
    if (!first) return std::nullopt;
    return Choice{first->slot, first->anchor, game::ResolveDrop(game.board(), *game.tray()[first->slot], first->anchor)};
}

}  // namespace bot
