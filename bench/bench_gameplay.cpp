// Speed of the game-play screen: the move check on a crowded board, a drop that clears two lines, and
// one frame of the game-play screen while a clear and its tweens run.
#include <benchmark/benchmark.h>

#include "engine/Scheduler.h"
#include "play/PlayGame.h"

using namespace play_testing;
using game::BlockType;

namespace {

constexpr BlockType A = BlockType::A, B = BlockType::B;

// Empty cells only where row and column are both even: no shape longer than one cell fits.
std::vector<std::string> CrowdedBoard() {
    std::vector<std::string> board(9, std::string(9, 'A'));
    for (int r = 0; r < 9; r += 2)
        for (int c = 0; c < 9; c += 2) board[r][c] = '.';
    return board;
}

// A three-cell column dropped at (0, 8) completes rows 0 and 1.
const std::vector<std::string> kTwoRows = {"ABABABAB.", "BABABABA.", "A.BABA.A."};

bool Clearing(PlayGame& g) { return g.h.world.scheduler().runningCount(*g.view) > 0; }

// The board of two nearly full rows and a column shape for slot 0. The experience is taken back each
// round, so that no level-up screen comes up over the board however long the benchmark runs.
game::ShapeInfo* PrepareTwoLines(PlayGame& g) {
    g.change([](game::GameState& s) { s.progress.exp = 0; });
    g.fill(kTwoRows);
    return g.give(0, kColumn3, {A, B, A});
}

void BM_MoveCheck(benchmark::State& state) {
    PlayGame g;
    g.fill(CrowdedBoard());
    g.give(0, kRow3, {A, B, A});
    g.give(1, kColumn3, {A, B, A});
    g.give(2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {A, B, A, B});
    for (auto _ : state) g.play->CheckMoves();
    if (!g.play->State().rescueOffer) state.SkipWithError("a shape fits");
}
BENCHMARK(BM_MoveCheck);

void BM_DropTwoLines(benchmark::State& state) {
    PlayGame g;
    for (auto _ : state) {
        state.PauseTiming();
        game::ShapeInfo* shape = PrepareTwoLines(g);
        state.ResumeTiming();
        g.drop(*shape, 0, 8);
        while (Clearing(g)) g.h.step();
        state.PauseTiming();
        if (g.row(0) != "........." || g.row(1) != ".........") {
            state.SkipWithError("the rows did not clear");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DropTwoLines)->Unit(benchmark::kMicrosecond);

void BM_GamePlayFrame(benchmark::State& state) {
    PlayGame g;
    for (auto _ : state) {
        if (!Clearing(g)) {
            state.PauseTiming();
            g.drop(*PrepareTwoLines(g), 0, 8);
            if (!Clearing(g)) {
                state.SkipWithError("the drop started no clear");
                break;
            }
            state.ResumeTiming();
        }
        g.h.step();
    }
}
BENCHMARK(BM_GamePlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
