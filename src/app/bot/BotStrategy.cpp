// BotStrategy.cpp: the greedy and the random choice of a drop.
#include "app/bot/BotStrategy.h"

namespace bot {

namespace {

// Keeps the bot's own draws apart from the seed's meaning in the game.
constexpr std::uint32_t kStrategySalt = 0x5BD1E995u;

}  // namespace

std::optional<StrategyKind> StrategyNamed(std::string_view name) {
    if (name == "greedy") return StrategyKind::Greedy;
    if (name == "random") return StrategyKind::Random;
    return std::nullopt;
}

const char* StrategyName(StrategyKind kind) { return kind == StrategyKind::Greedy ? "greedy" : "random"; }

int CountHoles(const game::BoardState& board) {
    auto filledOrOff = [&](int row, int column) {
        if (row < 0 || column < 0 || row >= board.rows || column >= board.columns) return true;
        return board.cells[board.Index(row, column)].isFilled;
    };
    int holes = 0;
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            if (!board.cells[board.Index(row, column)].isFilled && filledOrOff(row - 1, column) &&
                filledOrOff(row + 1, column) && filledOrOff(row, column - 1) && filledOrOff(row, column + 1))
                ++holes;
    return holes;
}

Strategy::Strategy(StrategyKind kind, std::uint32_t seed) : kind_(kind), random_(seed ^ kStrategySalt) {}

std::optional<Choice> Strategy::Choose(const Game& game) {
    return kind_ == StrategyKind::Greedy ? Greedy(game) : Random(game);
}

std::optional<Choice> Strategy::Greedy(const Game& game) {
    const game::BoardState& board = game.board();
    std::optional<Choice> best;
    int bestHoles = 0;
    for (int slot = 0; slot < static_cast<int>(game.tray().size()); ++slot) {
        const auto& shape = game.tray()[slot];
        if (!shape) continue;
        for (int row = 0; row < board.rows; ++row)
            for (int column = 0; column < board.columns; ++column) {
                // The first block covers the anchor, so a filled anchor never fits.
                if (board.cells[board.Index(row, column)].isFilled) continue;
                game::ResolveDrop(board, *shape, {row, column}, candidate_);
                ++placements_;
                if (!candidate_.fits) continue;
                const int points = candidate_.score.points;
                if (best && points < best->outcome.score.points) continue;
                scratch_ = board;
                game::ApplyDrop(scratch_, *shape, candidate_);
                const int holes = CountHoles(scratch_);
                if (best && points == best->outcome.score.points && holes >= bestHoles) continue;
                if (!best) best.emplace();
                best->slot = slot;
                best->anchor = {row, column};
                best->outcome = candidate_;
                bestHoles = holes;
            }
    }
    return best;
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

}  // namespace bot
