// Speed and strength of the tray planner: one whole tray planned on boards of real games, the tray
// strategy against greedy over the same seeded games, each capped at 150 trays, and the day's par.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/bot/BotRun.h"
#include "game/plan/DailyPar.h"

namespace {

constexpr int kTrayCap = 150;

struct Position {
    game::BoardState board;
    std::vector<std::optional<game::DropShape>> tray;
};

// The board and the full tray at the start of every tray of a few games the tray strategy played.
std::vector<Position> TrayStarts(const bot::Rules& rules) {
    std::vector<Position> positions;
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        bot::Strategy planner(bot::StrategyKind::Tray, seed);
        bot::Game game(rules, seed, 1);
        int tray = 0;
        while (!game.over() && game.trays() <= 60) {
            if (game.trays() != tray) {
                tray = game.trays();
                positions.push_back({game.board(), game.tray()});
            }
            const auto choice = planner.Choose(game);
            if (!choice) break;
            game.Drop(choice->slot, choice->anchor);
        }
    }
    return positions;
}

void BM_TrayPlan(benchmark::State& state) {
    const bot::Rules rules = bot::Rules::Classic();
    const std::vector<Position> positions = TrayStarts(rules);
    game::plan::TrayPlanner planner = bot::MakeTrayPlanner(rules);
    std::size_t next = 0;
    long long nodes = 0;
    for (auto _ : state) {
        const Position& p = positions[next];
        const game::plan::TrayPlan plan = planner.Plan(p.board, p.tray, false);
        benchmark::DoNotOptimize(plan.points);
        nodes += plan.nodes;
        if (++next == positions.size()) next = 0;
    }
    state.counters["nodesPerTray"] = benchmark::Counter(static_cast<double>(nodes) / state.iterations());
}
BENCHMARK(BM_TrayPlan)->Unit(benchmark::kMillisecond);

// Mean score of each strategy over the same seeds; the ratio is the tray strategy's advantage.
void BM_TrayAgainstGreedy(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    bot::Options options;
    options.games = games;
    options.seed = 1;
    options.maxTrays = kTrayCap;
    double greedy = 0, tray = 0, trayMsPerTray = 0;
    for (auto _ : state) {
        options.strategy = bot::StrategyKind::Greedy;
        greedy = bot::Run(options, nullptr).meanScore;
        options.strategy = bot::StrategyKind::Tray;
        const bot::RunFigures figures = bot::Run(options, nullptr);
        tray = figures.meanScore;
        trayMsPerTray = figures.seconds * 1000.0 / static_cast<double>(figures.trays);
    }
    state.counters["greedyMean"] = greedy;
    state.counters["trayMean"] = tray;
    state.counters["ratio"] = greedy > 0 ? tray / greedy : 0;
    state.counters["trayMsPerTray"] = trayMsPerTray;
}
BENCHMARK(BM_TrayAgainstGreedy)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// The day's par: the planner over the day's whole deal.
void BM_DailyPar(benchmark::State& state) {
    const game::TurnRules rules = bot::Rules::Classic().turn;
    int par = 0;
    for (auto _ : state) {
        par = game::daily::Par(rules, "2026-12-25").value_or(-1);
        benchmark::DoNotOptimize(par);
    }
    state.counters["par"] = par;
}
BENCHMARK(BM_DailyPar)->Unit(benchmark::kMillisecond);

}  // namespace
