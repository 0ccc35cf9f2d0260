// The bot plays by the game's rules: seeded games played by the bot are replayed through the real game
// with the driver script the bot writes, and after every drop the game shows the same score, level,
// experience, board (ids, classes and bombs) and tray (ids, classes and which shapes fit) as the bot.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/bot/BotRun.h"
#include "app/bot/BotScript.h"
#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;

namespace {

// What the driver's dump says of a game, as the bot sees it.
json Expected(const bot::Game& game) {
    const game::BoardState& board = game.board();
    json ids = json::array(), types = json::array(), bombs = json::array();
    for (int row = 0; row < board.rows; ++row) {
        json idRow = json::array(), typeRow = json::array(), bombRow = json::array();
        for (int column = 0; column < board.columns; ++column) {
            const game::BoardCell& cell = board.cells[board.Index(row, column)];
            idRow.push_back(cell.blockID);
            typeRow.push_back(static_cast<int>(cell.blockType));
            bombRow.push_back(cell.isBomb ? cell.bombCounter : 0);
        }
        ids.push_back(idRow);
        types.push_back(typeRow);
        bombs.push_back(bombRow);
    }
    json tray = json::array();
    for (const auto& shape : game.tray()) {
        if (!shape) {
            tray.push_back(nullptr);
            continue;
        }
        json classes = json::array();
        for (game::BlockType t : shape->classes) classes.push_back(static_cast<int>(t));
        tray.push_back({{"id", shape->shapeID}, {"types", classes}, {"canPlace", game.CanPlace(*shape)}});
    }
    return {{"ids", ids}, {"types", types}, {"bombs", bombs}, {"tray", tray}, {"score", game.score()},
            {"level", game.level()}, {"exp", game.exp()}, {"moves", game.moves()}};
}

json Shown(const json& dump) {
    return {{"ids", dump["game"]["ids"]}, {"types", dump["game"]["types"]}, {"bombs", dump["game"]["bombs"]},
            {"tray", dump["tray"]},
            {"score", dump["score"]}, {"level", dump["level"]}, {"exp", dump["exp"]}, {"moves", dump["moves"]}};
}

struct Replayed {
    std::vector<json> expected;  // the start of the game, then after every drop
    std::vector<json> shown;
    json last;                   // the driver's last dump, after the game ended
    std::string err;
    int status = -1;
};

// The game of `seed` in `mode`, replayed up to `maxDrops` drops (the countdown of CHALLENGE, which the
// bot does not play, would end it on screen) or, with 0, to its end.
Replayed PlayAndReplay(game::GameMode mode, std::uint32_t seed, bot::StrategyKind strategy, int startLevel,
                       std::size_t maxDrops) {
    bot::Rules rules = bot::Rules::Classic();
    rules.mode = mode;
    std::ostringstream script;
    bot::ScriptWriter writer(script, mode);
    writer.BeginGame(0, 1, seed, strategy, startLevel);
    Replayed r;
    r.expected.push_back(Expected(bot::Game(rules, seed, startLevel)));
    bot::Strategy chooser(strategy, seed);
    bot::PlayGame(rules, seed, startLevel, chooser, [&](const bot::Choice& choice, const bot::Game& game) {
        if (maxDrops > 0 && r.expected.size() > maxDrops) return;
        writer.Drop(choice, game);
        r.expected.push_back(Expected(game));
    });

    const auto run = RunDriver(script.str());
    r.status = run.status;
    r.err = run.err;
    const std::vector<json> dumps = run.dumps();
    if (dumps.empty()) return r;
    // One dump at the start and after each drop but the last, which is followed by a dump under the
    // rescue offer and one after the game is gone: the last one with a game is the board it ended on.
    for (std::size_t i = 0; i < dumps.size() && r.shown.size() + 1 < r.expected.size(); ++i)
        r.shown.push_back(Shown(dumps[i]));
    for (auto it = dumps.rbegin(); it != dumps.rend(); ++it)
        if (!(*it)["game"].is_null()) {
            r.shown.push_back(Shown(*it));
            break;
        }
    r.last = dumps.back();
    return r;
}

TEST(BotAgreesWithGame, EveryDropOfSeededGamesShowsTheSameInTheGame) {
    using game::GameMode;
    struct Case {
        GameMode mode;
        std::uint32_t seed;
        bot::StrategyKind strategy;
        int startLevel;
        std::size_t maxDrops = 0;
    } cases[] = {
        // These leave the first level by a drop that completes nothing and empties the tray: the new
        // tray is dealt before the points, so it still has the first level's single class.
        {GameMode::CLASSIC, 16, bot::StrategyKind::Greedy, 1},
        {GameMode::CLASSIC, 32, bot::StrategyKind::Random, 1},
        // This one leaves it by a clear that empties the tray: the points come first, the new tray
        // after the clear has two classes.
        {GameMode::CLASSIC, 2, bot::StrategyKind::Greedy, 1},
        {GameMode::CLASSIC, 3, bot::StrategyKind::Greedy, 4},  // into the hard fifth level and its longer requirement
        {GameMode::CLASSIC, 5, bot::StrategyKind::Greedy, 9},  // into the very hard tenth level
        // Bombs counting down until one goes off; at drop 10 of these a new bomb comes while a clear
        // breaks, and goes where the clear leaves room.
        {GameMode::BLAST, 20, bot::StrategyKind::Greedy, 1},
        {GameMode::BLAST, 11, bot::StrategyKind::Random, 3},
        {GameMode::CHALLENGE, 25, bot::StrategyKind::Greedy, 1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(game::ModeName(c.mode)) + " seed " + std::to_string(c.seed) + ", " +
                     bot::StrategyName(c.strategy) + " from level " + std::to_string(c.startLevel));
        const Replayed r = PlayAndReplay(c.mode, c.seed, c.strategy, c.startLevel, c.maxDrops);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_GE(r.expected.size(), 2u) << "the bot made no drop";
        ASSERT_EQ(r.shown.size(), r.expected.size());
        for (std::size_t drop = 0; drop < r.expected.size(); ++drop) {
            // The first difference says all; the drops after it follow from it.
            ASSERT_EQ(r.shown[drop], r.expected[drop]) << "after drop " << drop;
        }
        if (c.maxDrops > 0) continue;
        EXPECT_TRUE(r.last["game"].is_null()) << "the game did not end where the bot's did";
        EXPECT_EQ(r.last["best"], r.expected.back()["score"]) << "the stored best is the final score";
    }
}

}  // namespace
