// Speed of the bot: one candidate drop tested on a mid-game board as the greedy bot tests it (its inner
// loop), and one whole greedy game.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/bot/BotRun.h"
#include "game/plan/DropProbe.h"

namespace {

// A game the greedy bot has played for a while: a board with blocks spread over it and a full tray.
bot::Game MidGame(const bot::Rules& rules) {
    bot::Strategy greedy(bot::StrategyKind::Greedy, 1);
    bot::Game game(rules, 1, 1);
    for (int move = 0; move < 20 && !game.over(); ++move) {
        auto choice = greedy.Choose(game);
        if (!choice) break;
        game.Drop(choice->slot, choice->anchor);
    }
    return game;
}

void BM_BotPlacement(benchmark::State& state) {
    const bot::Rules rules = bot::Rules::Classic();
    const bot::Game game = MidGame(rules);
    const game::BoardState& board = game.board();
    // Every shape of the tray at every cell, fitting or not, as the greedy bot tries them.
    struct Candidate {
        const game::DropShape* shape;
        game::placement::Cell anchor;
    };
    std::vector<Candidate> candidates;
    for (const auto& shape : game.tray())
        if (shape)
            for (int row = 0; row < board.rows; ++row)
                for (int column = 0; column < board.columns; ++column)
                    if (!board.cells[board.Index(row, column)].isFilled) candidates.push_back({&*shape, {row, column}});
    if (candidates.empty()) {
        state.SkipWithError("no candidate drop on the board");
        return;
    }
    // As the bot does it: the fit read off the row's bits, and a drop that fits resolved with the holes
    // it leaves.
    game::plan::DropProbe probe;
    probe.Reset(board);
    const game::DropShape* shape = nullptr;
    std::size_t next = 0;
    for (auto _ : state) {
        const Candidate& c = candidates[next];
        if (c.shape != shape) probe.SetShape(*(shape = c.shape));
        if (probe.FitsInRow(c.anchor.row) >> c.anchor.column & 1u) {
            probe.Resolve(c.anchor);
            benchmark::DoNotOptimize(probe.HolesAfter());
        }
        if (++next == candidates.size()) next = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BotPlacement);

void BM_BotGreedyGame(benchmark::State& state) {
    const bot::Rules rules = bot::Rules::Classic();
    std::uint32_t seed = 1;
    long long moves = 0;
    for (auto _ : state) {
        bot::Strategy greedy(bot::StrategyKind::Greedy, seed);
        const bot::Game game = bot::PlayGame(rules, seed++, 1, greedy);
        moves += game.moves();
    }
    state.counters["movesPerGame"] = benchmark::Counter(static_cast<double>(moves) / state.iterations());
}
BENCHMARK(BM_BotGreedyGame)->Unit(benchmark::kMillisecond);

}  // namespace
