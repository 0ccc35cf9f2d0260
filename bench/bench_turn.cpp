// Speed of the turn function: a drop that completes two rows, resolved with its clear, score, refill,
// move check and events, from a copy of the state before it.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/bot/BotGame.h"
#include "game/core/Turn.h"

namespace {

using game::BlockType;

void BM_Turn(benchmark::State& state) {
    const game::TurnRules rules = bot::Rules::Classic().turn;
    const std::vector<game::placement::Cell> column3 = {{0, 0}, {1, 0}, {2, 0}};
    const auto column = std::find_if(rules.catalogue.begin(), rules.catalogue.end(),
                                     [&](const game::CatalogueShape& s) { return s.blocks == column3; });
    if (column == rules.catalogue.end()) {
        state.SkipWithError("no column of three in the catalogue");
        return;
    }
    // A column of three dropped at (0, 8) completes rows 0 and 1.
    game::GameState before = game::NewGame(rules, game::GameMode::CLASSIC, 1, 1);
    const char* rows[] = {"ABABABAB.", "BABABABA.", "A.BABA.A."};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
            if (rows[r][c] != '.')
                before.boardState.cells[before.boardState.Index(r, c)] = {1, static_cast<BlockType>(rows[r][c] - 'A'), true,
                                                                          false, 0};
    before.containerState[0] = {column->BlockID, {BlockType::A, BlockType::B, BlockType::A}};
    const game::Move drop = game::move::Drop{0, {0, 8}};
    for (auto _ : state) {
        game::TurnResult turn = game::Turn(rules, before, drop);
        benchmark::DoNotOptimize(turn);
    }
    const game::TurnResult turn = game::Turn(rules, before, drop);
    if (turn.events.clear.rows.size() != 2) state.SkipWithError("the drop did not complete two rows");
}
BENCHMARK(BM_Turn);

}  // namespace
