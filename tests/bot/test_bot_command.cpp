// The bot's command line: bad arguments get the usage line and status 2; a run reports the figures of
// the very games it played; a tray cap ends each game with its last tray; the day's deal is played from
// the date's seed; and the script it writes for several games replays each one through the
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
        {"--games", "3", "--seed", "1", "--level", "0"},
        {"--games", "3", "--seed", "1", "--level"},
        {"--games", "3", "--seed", "1", "--fast", "yes"},
        {"--games", "3", "--seed", "1", "--max-trays", "0"},
        {"--games", "3", "--seed", "1", "--max-trays", "5", "--script", "capped.txt"},  // the game has no cap
        {"--daily", "2026-02-30"},
        {"--daily", "26-12-25"},
        {"--daily", "2026-12-25", "--games", "2"},  // the day has one deal
        {"--daily", "2026-12-25", "--seed", "2"},
        {"--daily", "2026-12-25", "--max-trays", "5"},
        {"--daily", "2026-12-25", "--script", "daily.txt"},
        {"--daily", "2026-12-25", "--mode", "BLAST"},  // the day's deal is a mode of its own
    };
    for (const auto& args : bad) {
        const Ran r = RunBot(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(r.err.rfind("usage: kestrune-bot", 0), 0u) << ::testing::PrintToString(args) << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << ::testing::PrintToString(args);
    }
}

// The bomb modes are played on their own rules; a mode the bot cannot play is named in the error.
TEST(BotCommand, TheBombModesArePlayedAndOtherModesRefusedByName) {
    for (const std::string mode : {"BLAST", "CHALLENGE"}) {
        const Ran r = RunBot({"--games", "3", "--seed", "11", "--mode", mode});
        ASSERT_EQ(r.status, 0) << r.err;
        const json figures = json::parse(r.out);
        EXPECT_EQ(figures["mode"], mode);
        bot::Rules rules = bot::Rules::Classic();
        ASSERT_TRUE(game::ParseModeName(mode, rules.mode));
        long long moves = 0;
        for (std::uint32_t seed = 11; seed < 14; ++seed) {
            bot::Strategy chooser(bot::StrategyKind::Greedy, seed);
            moves += bot::PlayGame(rules, seed, 1, chooser).moves();
        }
        EXPECT_EQ(figures["moves"].get<double>(), static_cast<double>(moves)) << mode;
    }
    for (const std::string mode : {"TIMED", "DAILY", "TUTORIAL", "classic"}) {
        const Ran r = RunBot({"--games", "3", "--seed", "1", "--mode", mode});
        EXPECT_EQ(r.status, 2) << mode;
        EXPECT_NE(r.err.find("kestrune-bot: the bot plays the modes CLASSIC, BLAST and CHALLENGE, not \"" + mode + "\""),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("usage: kestrune-bot"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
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

// A capped game is a longer one cut short where the last shape of its last tray is placed.
TEST(BotCommand, ACapEndsEachGameWithItsLastTray) {
    for (auto strategy : {bot::StrategyKind::Greedy, bot::StrategyKind::Tray}) {
        SCOPED_TRACE(bot::StrategyName(strategy));
        const Ran r = RunBot({"--games", "2", "--seed", "4", "--strategy", bot::StrategyName(strategy), "--max-trays", "5"});
        ASSERT_EQ(r.status, 0) << r.err;
        const json figures = json::parse(r.out);
        EXPECT_EQ(figures["trays"], 10);
        EXPECT_EQ(figures["moves"], 30);
        EXPECT_EQ(figures["maxTrays"], 5);
        EXPECT_GT(figures["msPerTray"].get<double>(), 0);

        bot::Options options;
        options.maxTrays = 5;
        bot::Strategy capped(strategy, 4), longer(strategy, 4);
        const bot::Game game = bot::PlayGame(bot::RulesFor(options), 4, 1, capped);
        EXPECT_TRUE(game.over());
        EXPECT_EQ(game.trays(), 5);
        for (const auto& shape : game.tray()) EXPECT_FALSE(shape) << "a tray after the last";
        options.maxTrays = 6;
        int scoreAt15 = -1;
        bot::PlayGame(bot::RulesFor(options), 4, 1, longer, [&](const bot::Choice&, const bot::Game& g) {
            if (g.moves() == 15) scoreAt15 = g.score();
        });
        EXPECT_EQ(game.score(), scoreAt15);
    }
}

TEST(BotCommand, TheDailyDealIsTwentyTraysOfTheDatesSeed) {
    const Ran r = RunBot({"--daily", "2026-12-25"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json figures = json::parse(r.out);
    EXPECT_EQ(figures["daily"], "2026-12-25");
    EXPECT_EQ(figures["seed"], 694932985u);
    EXPECT_EQ(figures["strategy"], "tray");
    EXPECT_EQ(figures["games"], 1);
    EXPECT_EQ(figures["maxTrays"], 20);
    EXPECT_EQ(figures["trays"], 20);
    EXPECT_EQ(figures["moves"], 60);
    bot::Options options;
    options.daily = "2026-12-25";
    bot::Strategy tray(bot::StrategyKind::Tray, 0);
    EXPECT_EQ(figures["best"], bot::PlayGame(bot::RulesFor(options), 694932985u, 1, tray).score());

    // Another strategy may play the same deal.
    const Ran greedy = RunBot({"--daily", "2026-12-25", "--strategy", "greedy"});
    ASSERT_EQ(greedy.status, 0) << greedy.err;
    EXPECT_EQ(json::parse(greedy.out)["strategy"], "greedy");
    EXPECT_EQ(json::parse(greedy.out)["seed"], 694932985u);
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
