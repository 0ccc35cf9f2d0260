// The rescue: when the offer is made and when the game simply ends, the offer waiting for the level-up
// screen, paying with coins at and below the price, a video earned or closed early, and what each
// reason's rescue undoes and what the screen says it will.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/StandInRewardedVideo.h"
#include "game/Const.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/StackManager.h"
#include "game/play/Timer.h"
#include "game/services/BaseAdManager.h"
#include "play/PlayGame.h"

using namespace play_testing;
using game::GameOverReason;

namespace {

using Rows = std::vector<std::string>;
constexpr BlockType A = BlockType::A, B = BlockType::B;

// The offer's sound, its alert, and a little more.
constexpr float kOfferTime = 2.2f;

// Empty cells only where row and column are both even: no shape longer than one cell fits. The two
// classes are mixed along every row and column, so that no line is single-coloured.
Rows Checkerboard() {
    Rows board(9, std::string(9, '.'));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r % 2 || c % 2) board[r][c] = (r / 2 + c / 2) % 2 ? 'B' : 'A';
    return board;
}

// Two classes in turn along every row and column.
Rows Mixed() {
    Rows board(9, std::string(9, 'A'));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) board[r][c] = (r + c) % 2 ? 'B' : 'A';
    return board;
}

// Brings about an ending for `reason` as the game meets it: a full board, a bomb at its last move, or
// the countdown's last tick.
void Offer(PlayGame& g, GameOverReason reason) {
    switch (reason) {
        case GameOverReason::OUT_OF_MOVES:
            g.fill(Mixed());
            g.play->CheckMoves();
            return;
        case GameOverReason::BOMB_COUNTER_ZERO:
            g.fill({"*"});
            g.play->CheckMoves();
            return;
        case GameOverReason::TIME_OVER:
            g.change([](game::GameState& s) { s.timeRemaining = 0.05f; });
            g.play->Tick();
            return;
    }
}

// The checkerboard with a tray of one single block and two longer shapes; dropping the single block
// at (0, 0) completes nothing and leaves no move.
struct NoMoveLeft : PlayGame {
    explicit NoMoveLeft(game::GameMode mode = game::GameMode::CLASSIC) : PlayGame({}, mode) {
        fill(Checkerboard());
        last = give(0, kOne, {B});
        give(1, kRow3, {A, B, A});
        give(2, kColumn3, {A, B, A});
    }
    game::StackManager& stack() { return game::StackManager::Instance(h.world); }
    game::CurrencyManager& coins() { return game::CurrencyManager::Instance(h.world); }
    engine::StandInRewardedVideo& videos() { return *engine::StandInRewardedVideo::Of(h.world); }
    void endIt() {
        drop(*last, 0, 0);
        h.advance(kOfferTime);
    }
    game::ShapeInfo* last = nullptr;
};

TEST(Rescue, TheOfferIsMadeWhileRescuesAreLeft) {
    struct Case {
        const char* name;
        int maxPaid, paidDone, freeDone;
        bool offered;
    } cases[] = {
        {"first time without a move", 1, 0, 0, true},
        {"the paid rescue used up", 1, 1, 0, false},
        {"video rescues use up nothing", 1, 0, 3, true},
        {"no limit", -1, 5, 0, true},
        {"no rescue at all", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NoMoveLeft g;
        g.play->rules.MaxAllowedRescuePerGame = c.maxPaid;
        g.change([&](game::GameState& s) {
            s.TotalRescueDone = c.paidDone;
            s.TotalFreeRescueDone = c.freeDone;
        });
        g.drop(*g.last, 0, 0);
        // Decided at the drop, and kept for an ending without an offer too.
        EXPECT_EQ(g.play->ending.reason(), GameOverReason::OUT_OF_MOVES);
        g.h.advance(kOfferTime);
        EXPECT_EQ(g.stack().Peek() == "Rescue", c.offered);
        EXPECT_EQ(g.stack().Peek() == "GameOver", !c.offered);
    }
}

TEST(Rescue, TimeOverIsOfferedWhateverTheAllowance) {
    PlayGame g({}, game::GameMode::TIMED);
    g.play->rules.MaxAllowedRescuePerGame = 0;
    Offer(g, GameOverReason::TIME_OVER);
    g.h.advance(kOfferTime);
    EXPECT_EQ(game::StackManager::Instance(g.h.world).Peek(), "Rescue");
    EXPECT_EQ(g.play->ending.reason(), GameOverReason::TIME_OVER);
}

// Out of time, a rescue adds 30 s to the rest left at zero and the countdown runs again.
TEST(Rescue, ATimeRescueRunsTheCountdownOnWithThirtySecondsMore) {
    PlayGame g({}, game::GameMode::TIMED);
    game::CurrencyManager::Instance(g.h.world).AddCoinBalance(game::Const::RESCUE_COIN);
    game::Timer& timer = *g.play->timeSlider;
    timer.PauseTimer();
    while (timer.timeRemaining > 0) timer.ElapseTimer();
    const float rest = timer.timeRemaining;
    g.h.advance(kOfferTime);
    ASSERT_EQ(game::StackManager::Instance(g.h.world).Peek(), "Rescue");
    ASSERT_TRUE(g.h.tap("Rescue/btn-rescue-using-coins"));
    g.h.advance(0.55f);
    EXPECT_TRUE(timer.IsTicking());
    EXPECT_GT(timer.timeRemaining, 29.8f);
    EXPECT_LE(timer.timeRemaining, 30.0f + rest);
    EXPECT_EQ(g.play->State().TotalRescueDone, 1);
}

TEST(Rescue, AnEndingFoundWhileTheOfferIsUpComesAfterTheRescue) {
    // No move left in a timed game, and the countdown runs out while the offer is being made: the offer
    // still rescues from the board, and time over is offered once that rescue is carried out.
    NoMoveLeft g(game::GameMode::TIMED);
    g.coins().AddCoinBalance(2 * game::Const::RESCUE_COIN);
    game::Timer& timer = *g.play->timeSlider;
    g.change([](game::GameState& s) { s.timeRemaining = 1; });
    g.endIt();
    ASSERT_EQ(g.stack().Peek(), "Rescue");
    EXPECT_EQ(g.play->ending.reason(), GameOverReason::OUT_OF_MOVES);
    EXPECT_LE(timer.timeRemaining, 0.0f) << "the countdown ran out during the offer";
    ASSERT_TRUE(g.h.tap("Rescue/btn-rescue-using-coins"));
    g.h.advance(3.0f);
    EXPECT_EQ(g.row(4), ".........") << "the board's rescue was carried out";
    g.h.advance(kOfferTime);
    EXPECT_EQ(g.stack().Peek(), "Rescue") << "then time over is offered";
    EXPECT_EQ(g.play->ending.reason(), GameOverReason::TIME_OVER);
}

TEST(Rescue, TheOfferWaitsForTheLevelUpScreen) {
    NoMoveLeft g;
    g.play->ending.LevelUpOpened();
    g.endIt();
    g.h.advance(3.0f);
    EXPECT_TRUE(g.h.platform.logged(engine::LogLevel::Debug, "Rescue LevelUp Wait!!"));
    EXPECT_NE(g.stack().Peek(), "Rescue");
    EXPECT_TRUE(g.play->ending.OfferUp());
    g.play->ending.LevelUpClosed();
    g.h.advance(kOfferTime);
    EXPECT_EQ(g.stack().Peek(), "Rescue");
}

TEST(Rescue, CoinsAtThePriceRescueAndBelowItOpenTheShortageScreen) {
    struct Case {
        int balance;
        bool rescued;
    } cases[] = {{game::Const::RESCUE_COIN, true}, {game::Const::RESCUE_COIN - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        NoMoveLeft g;
        g.coins().AddCoinBalance(c.balance);
        g.endIt();
        ASSERT_EQ(g.stack().Peek(), "Rescue");
        ASSERT_TRUE(g.h.tap("Rescue/btn-rescue-using-coins"));
        g.h.advance(0.1f);
        EXPECT_EQ(g.coins().GetCoinBalance(), c.rescued ? 0 : c.balance);
        EXPECT_EQ(g.h.prefs.getInt("coinBalance", -1), c.rescued ? 0 : c.balance);
        EXPECT_EQ(g.play->State().TotalRescueDone, c.rescued ? 1 : 0);
        const auto& open = g.stack().screenStack;
        const std::vector<std::string> top(open.end() - (c.rescued ? 1 : 3), open.end());
        const std::vector<std::string> expected =
            c.rescued ? std::vector<std::string>{"GamePlay"} : std::vector<std::string>{"GamePlay", "Rescue", "Ads"};
        EXPECT_EQ(top, expected);
    }
}

// The rescue for a lack of moves clears rows and columns 3 to 5 through the clearing sequence, after
// which the tray fits again and play goes on.
TEST(Rescue, PaidRescueClearsTheMiddleRowsAndColumns) {
    NoMoveLeft g;
    g.coins().AddCoinBalance(game::Const::RESCUE_COIN);
    g.endIt();
    ASSERT_TRUE(g.h.tap("Rescue/btn-rescue-using-coins"));
    g.h.advance(0.4f);
    EXPECT_EQ(g.row(3), Checkerboard()[3]) << "carried out half a second after the grant";
    g.h.advance(2.5f);
    Rows expected = Checkerboard();
    expected[0][0] = 'B';
    for (int i = 3; i <= 5; ++i)
        for (int j = 0; j < 9; ++j) expected[i][j] = expected[j][i] = '.';
    for (int r = 0; r < 9; ++r) EXPECT_EQ(g.row(r), expected[r]) << "row " << r;
    EXPECT_NE(g.stack().Peek(), "GameOver");
    int fitting = 0;
    for (engine::Node* slot : g.tray->ShapeContainers)
        if (game::ShapeInfo* shape = g.tray->ShapeInSlot(*slot)) fitting += shape->canPlace;
    EXPECT_GT(fitting, 0) << "the move check ran again on the opened board";
}

TEST(Rescue, AVideoRescuesOnlyWhenWatchedToTheEnd) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        NoMoveLeft g;
        g.endIt();
        g.videos().LoadAllNow();
        ASSERT_TRUE(g.h.tap("Rescue/btn-rescue-using-watch-video"));
        ASSERT_TRUE(g.videos().IsPlaying());
        if (watched) g.h.advance(engine::StandInRewardedVideo::kPlaySeconds);
        else g.videos().CloseEarly();
        g.h.advance(3.0f);
        EXPECT_FALSE(g.videos().IsPlaying());
        EXPECT_EQ(g.play->State().TotalFreeRescueDone, watched ? 1 : 0);
        EXPECT_EQ(g.play->State().TotalRescueDone, 0);
        EXPECT_EQ(g.stack().Peek(), watched ? "GamePlay" : "Rescue");
        EXPECT_EQ(g.row(3), watched ? "........." : Checkerboard()[3]);
        EXPECT_EQ(g.coins().GetCoinBalance(), 0) << "the rescue video pays no coins";
    }
}

TEST(Rescue, DecliningOrTheBackKeyEndsTheGame) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "close button");
        NoMoveLeft g;
        g.endIt();
        if (back) g.h.back();
        else ASSERT_TRUE(g.h.tap("Rescue/btn-close"));
        g.h.advance(1.0f);
        EXPECT_EQ(g.stack().Peek(), "GameOver");
        EXPECT_EQ(game::GamePlay::Find(g.h.world), nullptr);
    }
}

// Each reason's rescue undoes its own cause and nothing else; bombs are wound back only in the bomb modes.
TEST(Rescue, EachReasonUndoesItsOwnCause) {
    struct Case {
        const char* name;
        game::GameMode mode;
        GameOverReason reason;
        bool middleCleared;
        std::vector<int> counters;  // after the rescue, of the bombs set to kStartCounters
    } cases[] = {
        {"out of moves", game::GameMode::BLAST, GameOverReason::OUT_OF_MOVES, true, {0, 1, 2, 7}},
        {"a bomb at zero", game::GameMode::BLAST, GameOverReason::BOMB_COUNTER_ZERO, false, {3, 4, 1, 6}},
        {"a bomb at zero, challenge", game::GameMode::CHALLENGE, GameOverReason::BOMB_COUNTER_ZERO, false, {3, 4, 1, 6}},
        {"bomb reason outside the bomb modes", game::GameMode::CLASSIC, GameOverReason::BOMB_COUNTER_ZERO, false,
         {0, 1, 2, 7}},
        {"time over", game::GameMode::BLAST, GameOverReason::TIME_OVER, false, {0, 1, 2, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame g({}, c.mode);
        Rows board = Mixed();
        const int columns[] = {0, 1, 2, 8};
        const int kStartCounters[] = {0, 1, 2, 7};
        for (int column : columns) board[0][column] = '*';
        g.fill(board);
        g.change([&](game::GameState& s) {
            for (int i = 0; i < 4; ++i) s.boardState.cells[columns[i]].bombCounter = kStartCounters[i];
            s.rescueOffer = c.reason;
        });
        g.play->ending.Decide(c.reason, true);
        g.play->OnRescueDone(true);  // a video's: the paid rescue stays for the bomb at 0 it leaves
        g.h.advance(2.5f);
        EXPECT_EQ(g.row(4), c.middleCleared ? "........." : Mixed()[4]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(g.cell(0, columns[i]).bombCounter, c.counters[i]) << "bomb " << i;
    }
}

// The rescue screen says what this rescue does, for the reason of the ending, in either language; the
// extra seconds are the countdown's own allowance.
TEST(Rescue, TheMessageSaysWhatThisRescueDoes) {
    const std::string seconds = std::to_string(game::Const::RESCUE_TIME_SECONDS);
    struct Case {
        const char* lang;
        game::GameMode mode;
        GameOverReason reason;
        std::string message;
    } cases[] = {
        {"en", game::GameMode::CLASSIC, GameOverReason::OUT_OF_MOVES, "Clear the three middle rows\nand columns and play on."},
        {"en", game::GameMode::BLAST, GameOverReason::BOMB_COUNTER_ZERO,
         "Give the bombs about to go off\nmore moves and play on."},
        {"en", game::GameMode::TIMED, GameOverReason::TIME_OVER, "Get " + seconds + " more seconds\nand play on."},
        {"ko", game::GameMode::CLASSIC, GameOverReason::OUT_OF_MOVES,
         "가운데 가로 세 줄과 세로 세 줄을\n비우고 계속 플레이하세요."},
        {"ko", game::GameMode::BLAST, GameOverReason::BOMB_COUNTER_ZERO,
         "곧 터질 폭탄에 이동 횟수를 더 주고\n계속 플레이하세요."},
        {"ko", game::GameMode::TIMED, GameOverReason::TIME_OVER, seconds + "초를 더 받고\n계속 플레이하세요."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lang << " " << static_cast<int>(c.reason));
        PlayGame g({.textPrefs = {{"currentLangCode", c.lang}}}, c.mode);
        Offer(g, c.reason);
        g.h.advance(kOfferTime);
        game::StackManager& stack = game::StackManager::Instance(g.h.world);
        ASSERT_EQ(stack.Peek(), "Rescue");
        EXPECT_EQ(stack.rescueScreen->findDeep("Message")->get<engine::Text>()->text, c.message);
    }
}

}  // namespace
