// The day's puzzle on the real scene: the deal comes from the date alone (not from the game's own random
// state), a resumed day goes on with the trays an unbroken game deals, the day's first game is its result
// and a later one is practice, kept across a restart, the first game left from home reaches the day's
// leaderboard, a killed first game comes back, and the medal thresholds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/LocalGameServices.h"
#include "engine/OutsideServices.h"
#include "game/StoredValues.h"
#include "game/core/PlacementRule.h"
#include "game/daily/DailyGame.h"
#include "game/economy/DailyResults.h"
#include "game/plan/DailyDeal.h"
#include "game/save/GameProgressManager.h"
#include "play/PlayGame.h"

namespace {

using game::GameMode;
using game::daily::Medal;
using play_testing::PlayGame;

constexpr engine::LocalDateTime kChristmas{2026, 12, 25, 10, 0, 0};

// A shape as dealt: its catalogue ID and the class of each block.
using Dealt = std::pair<int, std::vector<game::BlockType>>;
using Tray = std::vector<Dealt>;

Tray TrayOf(const PlayGame& g) {
    Tray tray;
    for (engine::Node* slot : g.tray->ShapeContainers)
        if (const game::ShapeInfo* shape = g.tray->ShapeInSlot(*slot)) {
            Dealt dealt{shape->ShapeID, {}};
            for (const auto& b : shape->ShapeBlocks) dealt.second.push_back(b.blockType);
            tray.push_back(dealt);
        }
    return tray;
}

// Drops the first tray shape that fits at the first cell where it fits, and lets any clear play out;
// false when nothing fits.
bool DropFirstFit(PlayGame& g) {
    if (game::GamePlay::Find(g.h.world) != g.play) return false;  // the game is over
    const game::BoardState board = g.play->State().boardState;
    for (engine::Node* slot : g.tray->ShapeContainers) {
        game::ShapeInfo* shape = g.tray->ShapeInSlot(*slot);
        if (!shape) continue;
        std::vector<game::placement::Cell> cells;
        for (const auto& b : shape->ShapeBlocks) cells.push_back({b.rowID, b.columnID});
        for (int r = 0; r < board.rows; ++r)
            for (int c = 0; c < board.columns; ++c)
                if (game::placement::FitsAt(board, cells, {r, c})) {
                    g.drop(*shape, r, c);
                    g.h.advance(1.0f);
                    return true;
                }
    }
    return false;
}

// Every new tray of `drops` first-fit drops, the one on screen first.
std::vector<Tray> PlayTrays(PlayGame& g, int drops) {
    std::vector<Tray> trays{TrayOf(g)};
    for (int i = 0, dealt = g.play->State().traysDealt; i < drops && DropFirstFit(g); ++i)
        if (g.play->State().traysDealt != dealt) {
            dealt = g.play->State().traysDealt;
            trays.push_back(TrayOf(g));
        }
    return trays;
}

testing_support::HarnessOptions OnDay(engine::LocalDateTime day, std::string storePath = ":memory:") {
    testing_support::HarnessOptions options;
    options.now = day;
    options.storePath = std::move(storePath);
    return options;
}

// A store file that outlives one harness, as the game's store outlives a run.
struct StoreFile {
    std::filesystem::path dir;
    StoreFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-daily-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    ~StoreFile() { std::filesystem::remove_all(dir); }
    std::string path() const { return (dir / "store.db").string(); }
};

TEST(DailyPuzzle, TheDealComesFromTheDateAloneNotFromTheGamesOwnRandomState) {
    auto trays = [](std::uint32_t worldSeed, engine::LocalDateTime day) {
        PlayGame g(OnDay(day), GameMode::CLASSIC);
        // A CLASSIC game first draws from the World's sources; the day's puzzle must not care.
        game::GameRandom::Seed(g.h.world, worldSeed);
        game::StackManager& stack = game::StackManager::Instance(g.h.world);
        stack.DeactivateGamePlay();
        g.h.step();
        game::GameController::gameMode(g.h.world) = GameMode::DAILY;
        stack.ActivateGamePlay();
        g.h.step();
        g.h.step();
        g.findGame();
        return PlayTrays(g, 12);
    };
    const std::vector<Tray> first = trays(1, kChristmas);
    ASSERT_GE(first.size(), 3u);
    // The first tray of 2026-12-25, as the bot's day deals it.
    EXPECT_EQ(first[0], (Tray{{24, {game::BlockType::C, game::BlockType::C, game::BlockType::C, game::BlockType::C}},
                              {14, {game::BlockType::A, game::BlockType::B, game::BlockType::B}},
                              {6, {game::BlockType::B, game::BlockType::B, game::BlockType::B, game::BlockType::B}}}));
    EXPECT_EQ(trays(987654321, kChristmas), first);
    EXPECT_NE(trays(1, {2026, 12, 26, 10, 0, 0})[0], first[0]) << "another day deals another game";
}

TEST(DailyPuzzle, AResumedDayGoesOnWithTheTraysOfAnUnbrokenGame) {
    std::vector<Tray> unbroken;
    {
        PlayGame g(OnDay(kChristmas), GameMode::DAILY);
        unbroken = PlayTrays(g, 12);
    }
    ASSERT_GE(unbroken.size(), 4u);

    StoreFile store;
    std::vector<Tray> resumed;
    {
        PlayGame g(OnDay(kChristmas, store.path()), GameMode::DAILY);
        // Mid-tray, so the saved tray's classes and the pool left matter.
        resumed = PlayTrays(g, 5);
        g.h.pauseApp(true);
        ASSERT_TRUE(g.h.prefs.hasKey(game::GameProgressManager::Key(GameMode::DAILY)));
    }
    {
        // Past midnight, and on another World seed: the game goes on with its own day.
        PlayGame g(OnDay({2026, 12, 26, 0, 5, 0}, store.path()), GameMode::DAILY);
        const game::DailyGame* daily = game::DailyGame::Find(g.h.world);
        ASSERT_TRUE(daily);
        EXPECT_EQ(daily->date, "2026-12-25");
        EXPECT_FALSE(daily->practice);
        EXPECT_EQ(TrayOf(g), [&] {
            // What the tray held when it was saved: the rest of the tray on screen then.
            PlayGame replay(OnDay(kChristmas), GameMode::DAILY);
            PlayTrays(replay, 5);
            return TrayOf(replay);
        }());
        std::vector<Tray> rest = PlayTrays(g, 7);
        resumed.insert(resumed.end(), rest.begin() + 1, rest.end());
    }
    EXPECT_EQ(resumed, unbroken);
}

TEST(DailyPuzzle, TheDaysFirstGameIsItsResultAndLaterGamesArePractice) {
    StoreFile store;
    int firstScore = -1;
    {
        PlayGame g(OnDay(kChristmas, store.path()), GameMode::DAILY);
        const game::DailyGame* daily = game::DailyGame::Find(g.h.world);
        ASSERT_TRUE(daily);
        EXPECT_FALSE(daily->practice);
        EXPECT_TRUE(g.h.find("PracticeMark") && !g.h.find("PracticeMark")->activeSelf());
        EXPECT_FALSE(g.h.find("btn-undo-block")->activeInHierarchy()) << "no undo in the day's puzzle";
        EXPECT_FALSE(g.h.find("btn-change-block-container")->activeInHierarchy()) << "no exchange either";
        g.h.advance(1.0f);
        ASSERT_TRUE(daily->par.has_value()) << "the par is ready within a second";
        for (int i = 0; i < 6; ++i) DropFirstFit(g);
        firstScore = g.score->Score;
        ASSERT_GT(firstScore, 0);
        const int par = *daily->par;
        // The head-up display's home leaves the game unsaved: that ends the day's result where it stands.
        ASSERT_TRUE(g.h.tap("TopPanel/btn-home"));
        g.h.advance(0.5f);
        ASSERT_TRUE(g.h.tap("Leave-Confirm-Game/btn-leave"));
        g.h.advance(1.5f);
        const auto result = game::daily::StoredResult(g.h.prefs, "2026-12-25");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->score, firstScore);
        EXPECT_EQ(result->par, par);
        EXPECT_EQ(game::StoredBestScore(g.h.prefs, "DAILY"), firstScore);
    }
    {
        // After a restart the day's next game is a practice, and nothing of it replaces the result.
        PlayGame g(OnDay({2026, 12, 25, 18, 0, 0}, store.path()), GameMode::DAILY);
        const game::DailyGame* daily = game::DailyGame::Find(g.h.world);
        ASSERT_TRUE(daily);
        EXPECT_TRUE(daily->practice);
        EXPECT_TRUE(g.h.find("PracticeMark")->activeSelf());
        for (int i = 0; i < 40 && g.score->Score <= firstScore; ++i) ASSERT_TRUE(DropFirstFit(g));
        ASSERT_GT(g.score->Score, firstScore);
        ASSERT_TRUE(g.h.tap("TopPanel/btn-home"));
        g.h.advance(0.5f);
        ASSERT_TRUE(g.h.tap("Leave-Confirm-Game/btn-leave"));
        g.h.advance(1.5f);
        EXPECT_EQ(game::daily::StoredResult(g.h.prefs, "2026-12-25")->score, firstScore);
        EXPECT_EQ(game::StoredBestScore(g.h.prefs, "DAILY"), firstScore);
        EXPECT_EQ(game::daily::StoredTries(g.h.prefs, "2026-12-25"), 2);
    }
}

// Leaving the day's first game from the head-up display's home reports its best to the day's table, as
// an ending does; the practice after it reports nothing.
TEST(DailyPuzzle, TheDaysFirstGameLeftFromHomeReachesTheDaysLeaderboard) {
    StoreFile store;
    auto leave = [](PlayGame& g) {
        auto& services = dynamic_cast<engine::LocalGameServices&>(*g.h.world.state<engine::OutsideServices>().gameServices);
        services.signIn({});
        g.h.advance(1.5f);
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(DropFirstFit(g));
        const int score = g.score->Score;
        EXPECT_TRUE(g.h.tap("TopPanel/btn-home"));
        g.h.advance(0.5f);
        EXPECT_TRUE(g.h.tap("Leave-Confirm-Game/btn-leave"));
        g.h.advance(1.5f);
        return std::make_pair(score, services.entries("leaderboard_daily_puzzle"));
    };
    int first = 0;
    {
        PlayGame g(OnDay(kChristmas, store.path()), GameMode::DAILY);
        const auto [score, table] = leave(g);
        ASSERT_GT(score, 0);
        first = score;
        EXPECT_EQ(table, (std::vector<engine::LeaderboardEntry>{{"Player", score}}));
    }
    {
        PlayGame g(OnDay({2026, 12, 25, 18, 0, 0}, store.path()), GameMode::DAILY);
        const auto [score, table] = leave(g);
        EXPECT_EQ(table, (std::vector<engine::LeaderboardEntry>{{"Player", first}})) << "a practice of " << score;
    }
}

TEST(DailyPuzzle, AKilledFirstGameComesBackWithItsDropsAndStaysTheDaysResult) {
    StoreFile store;
    game::BoardState board;
    int moves = 0, score = 0;
    {
        PlayGame g(OnDay(kChristmas, store.path()), GameMode::DAILY);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(DropFirstFit(g));
        board = g.play->State().boardState;
        moves = g.play->State().MoveCount;
        score = g.score->Score;
        // The process dies here: no pause, no going home, nothing saved on the way out.
    }
    PlayGame g(OnDay(kChristmas, store.path()), GameMode::DAILY);
    const game::DailyGame* daily = game::DailyGame::Find(g.h.world);
    ASSERT_TRUE(daily);
    EXPECT_FALSE(daily->practice) << "the killed game is still the day's first";
    EXPECT_EQ(g.play->State().MoveCount, moves);
    EXPECT_EQ(g.score->Score, score);
    EXPECT_EQ(g.play->State().boardState, board);
    EXPECT_EQ(game::daily::StoredTries(g.h.prefs, "2026-12-25"), 1);
}

TEST(DailyPuzzle, TheGameEndsWithTheLastShapeOfTheTwentiethTray) {
    PlayGame g(OnDay(kChristmas), GameMode::DAILY);
    g.change([](game::GameState& s) { s.traysDealt = game::daily::kTrayCount; });
    for (int slot = 0; slot < 3; ++slot)
        ASSERT_TRUE(g.give(slot, play_testing::kOne, {game::BlockType::A}));
    g.h.advance(0.5f);
    int score = 0;
    for (int slot = 0; slot < 3; ++slot) {
        game::ShapeInfo* shape = g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]);
        ASSERT_TRUE(shape) << "the last tray brings no new shape";
        g.drop(*shape, 0, 2 * slot);
        score = g.score->Score;
        if (slot < 2) g.h.advance(0.2f);
    }
    g.h.advance(3.0f);
    EXPECT_TRUE(game::StackManager::Instance(g.h.world).gameOverScreen->activeSelf());
    const auto result = game::daily::StoredResult(g.h.prefs, "2026-12-25");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, score);
}

TEST(DailyPuzzle, MedalsAtParSeventyFiveAndFiftyPercent) {
    const struct {
        int score, par;
        Medal medal;
    } cases[] = {
        {604, 604, Medal::Gold},   {900, 604, Medal::Gold},   {603, 604, Medal::Silver}, {453, 604, Medal::Silver},
        {452, 604, Medal::Bronze}, {302, 604, Medal::Bronze}, {301, 604, Medal::None},   {0, 604, Medal::None},
        {0, 0, Medal::Gold},       {75, 100, Medal::Silver},  {50, 100, Medal::Bronze},  {49, 100, Medal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::daily::MedalFor(c.score, c.par), c.medal) << c.score << " against " << c.par;
}

TEST(DailyPuzzle, TheStreakCountsDaysInARowWithAResult) {
    PlayGame g(OnDay(kChristmas), GameMode::CLASSIC);
    engine::Preferences& prefs = g.h.prefs;
    for (const char* day : {"2026-12-22", "2026-12-23", "2026-12-24", "2026-12-20"})
        game::daily::StoreResult(prefs, day, {100, 200});
    EXPECT_EQ(game::daily::Streak(prefs, "2026-12-25"), 3) << "today still to be played keeps yesterday's run";
    game::daily::StoreResult(prefs, "2026-12-25", {100, 200});
    EXPECT_EQ(game::daily::Streak(prefs, "2026-12-25"), 4);
    EXPECT_EQ(game::daily::Streak(prefs, "2026-12-27"), 0);
    EXPECT_EQ(game::daily::PreviousDate("2028-03-01"), "2028-02-29");
    EXPECT_EQ(game::daily::PreviousDate("2027-01-01"), "2026-12-31");
}

}  // namespace
