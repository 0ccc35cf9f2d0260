// The bot's command line: bad arguments get the usage line and status 2; a run reports the figures of
// the very games it played; and the script it writes for several games replays each one through the
// driver, from the game-over screen's replay button, to the bot's final score.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "app/bot/BotRun.h"
#include "e2e/DriverRun.h"

using nlohmann::json;

namespace {

struct Ran {
    int status;
    std::string out, err;
};

Ran RunBot(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = bot::Main(args, out, err);
    return {status, out.str(), err.str()};
}

// Each game's final score, played from seed + i.
std::vector<int> FinalScores(std::uint32_t seed, int games, bot::StrategyKind strategy) {
    const bot::Rules rules = bot::Rules::Classic();
    std::vector<int> scores;
    for (int i = 0; i < games; ++i) {
        bot::Strategy chooser(strategy, seed + i);
        scores.push_back(bot::PlayGame(rules, seed + i, 1, chooser).score());
    }
    return scores;
}

TEST(BotCommand, BadArgumentsGetTheUsageLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--games", "3"},                                  // no seed
        {"--seed", "1"},                                   // no game count
        {"--games", "0", "--seed", "1"},
        {"--games", "x", "--seed", "1"},
        {"--games", "3", "--seed", "-1"},
        {"--games", "3", "--seed", "1", "--strategy", "clever"},
        {"--games", "3", "--seed", "1", "--mode", "BLAST"},  // bombs and countdowns are not played
        {"--games", "3", "--seed", "1", "--level", "0"},
        {"--games", "3", "--seed", "1", "--level"},
        {"--games", "3", "--seed", "1", "--fast", "yes"},
    };
    for (const auto& args : bad) {
        const Ran r = RunBot(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(r.err.rfind("usage: kestrune-bot", 0), 0u) << ::testing::PrintToString(args) << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << ::testing::PrintToString(args);
    }
}

TEST(BotCommand, TheFiguresAreThoseOfTheGamesPlayed) {
    for (auto strategy : {bot::StrategyKind::Greedy, bot::StrategyKind::Random}) {
        SCOPED_TRACE(bot::StrategyName(strategy));
        const Ran r = RunBot({"--games", "4", "--seed", "7", "--strategy", bot::StrategyName(strategy)});
        ASSERT_EQ(r.status, 0) << r.err;
        const json figures = json::parse(r.out);
        std::vector<int> scores = FinalScores(7, 4, strategy);
        std::sort(scores.begin(), scores.end());
        EXPECT_EQ(figures["games"], 4);
        EXPECT_DOUBLE_EQ(figures["mean"].get<double>(), (scores[0] + scores[1] + scores[2] + scores[3]) / 4.0);
        EXPECT_DOUBLE_EQ(figures["median"].get<double>(), (scores[1] + scores[2]) / 2.0);
        EXPECT_EQ(figures["best"], scores[3]);
        EXPECT_GE(figures["meanLevel"].get<double>(), 1.0);
        EXPECT_GT(figures["moves"].get<double>(), 0);
        EXPECT_GT(figures["placementsPerSecond"].get<double>(), 0);
        EXPECT_GT(figures["gamesPerSecond"].get<double>(), 0);
    }
}

TEST(BotCommand, AScriptOfSeveralGamesReplaysEachToTheBotsScore) {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / ("kestrune-bot-script-" + std::to_string(::getpid()) + ".txt");
    const Ran r = RunBot({"--games", "3", "--seed", "20", "--strategy", "random", "--script", path.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::stringstream script;
    script << std::ifstream(path).rdbuf();
    fs::remove(path);

    const auto replay = testing_support::RunDriver(script.str());
    ASSERT_EQ(replay.status, 0) << replay.err;
    // The dump that first finds the game-play screen gone follows each game's end; the game-over
    // screen has stored that game's score as the best.
    std::vector<int> ended;
    const auto dumps = replay.dumps();
    for (std::size_t i = 1; i < dumps.size(); ++i)
        if (dumps[i]["game"].is_null() && !dumps[i - 1]["game"].is_null()) ended.push_back(dumps[i]["best"]);
    EXPECT_EQ(ended, FinalScores(20, 3, bot::StrategyKind::Random));
}

}  // namespace
