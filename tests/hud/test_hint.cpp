// The hint: on a board where one drop alone is legal it shows that drop and charges its price, goes with
// the next drop, and when the balance is short opens the coin-shortage screen and shows nothing. On a
// clock that moves as the search works, the search stops at a tenth of a second and the hint still shows
// a drop the game takes.
#include <gtest/gtest.h>

#include "game/Const.h"
#include "game/economy/CurrencyManager.h"
#include "game/hud/Hint.h"
#include "play/PlayGame.h"

namespace {

using game::BlockType;
using play_testing::kColumn3;
using play_testing::kOne;
using play_testing::kRow3;
using play_testing::PlayGame;

// Every cell filled but the centre; the tray holds shapes of three cells, and one block in slot 1.
void OneLegalDrop(PlayGame& g) {
    std::vector<std::string> rows(9, "ABABABABA");
    rows[4] = "ABAB.BABA";
    g.fill(rows);
    ASSERT_TRUE(g.give(0, kRow3, {BlockType::A, BlockType::A, BlockType::A}));
    ASSERT_TRUE(g.give(1, kOne, {BlockType::B}));
    ASSERT_TRUE(g.give(2, kColumn3, {BlockType::A, BlockType::A, BlockType::A}));
}

int Coins(PlayGame& g) { return game::CurrencyManager::Instance(g.h.world).GetCoinBalance(); }

TEST(Hint, OnABoardWithOneLegalDropItShowsThatDropUntilItIsMade) {
    testing_support::HarnessOptions options;
    options.intPrefs = {{"coinBalance", 100}};
    PlayGame g(options);
    OneLegalDrop(g);
    const game::Hint* hint = game::Hint::Find(g.h.world);
    ASSERT_TRUE(hint);
    ASSERT_TRUE(g.h.tap("btn-hint"));
    ASSERT_TRUE(hint->shown());
    EXPECT_EQ(*hint->shown(), (game::Hint::Drop{1, 4, 4}));
    EXPECT_EQ(Coins(g), 100 - game::Const::HINT_COIN);
    EXPECT_TRUE(g.h.find("HintSlot")->activeSelf());
    EXPECT_EQ(g.h.find("HintGhost")->childCount(), 1u);

    g.h.advance(0.5f);  // past the button's input lock
    const int moves = g.play->State().MoveCount;
    g.drop(*g.tray->ShapeInSlot(*g.tray->ShapeContainers[1]), 4, 4);
    ASSERT_EQ(g.play->State().MoveCount, moves + 1);
    g.h.advance(1.0f);
    EXPECT_FALSE(hint->shown()) << "the hint goes with the drop it was for";
    EXPECT_FALSE(g.h.find("HintSlot")->activeSelf());
}

// Holes with no empty neighbour, and a tray whose first two shapes fit none of them: the single block in
// slot 2 is the first drop the search finds, well into it.
void IsolatedHoles(PlayGame& g) {
    std::vector<std::string> rows;
    for (int r = 0; r < 9; ++r) {
        std::string row;
        for (int c = 0; c < 9; ++c) row += (r + c) % 2 == 0 ? '.' : "AB"[(r / 2 + c / 2) % 2];
        rows.push_back(row);
    }
    g.fill(rows);
    ASSERT_TRUE(g.give(0, kRow3, {BlockType::A, BlockType::A, BlockType::A}));
    ASSERT_TRUE(g.give(1, kColumn3, {BlockType::B, BlockType::B, BlockType::B}));
    ASSERT_TRUE(g.give(2, kOne, {BlockType::C}));
}

TEST(Hint, OnAMovingClockTheSearchStopsAtATenthOfASecondWithADropTheGameTakes) {
    const struct {
        const char* name;
        void (*board)(PlayGame&);
        double step;  // what each reading of the steady clock costs
    } cases[] = {
        // Thousands of drops to try on the open board: the clock runs out long before them.
        {"the open board", [](PlayGame&) {}, 1.0 / 32},
        // The clock is past the deadline at its first reading, before any drop is found.
        {"a first drop found late", IsolatedHoles, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::HarnessOptions options;
        options.intPrefs = {{"coinBalance", 100}};
        PlayGame g(options);
        c.board(g);
        g.h.platform.steadyStep = c.step;
        const double before = g.h.platform.steady;
        ASSERT_TRUE(g.h.tap("btn-hint"));
        const double searched = g.h.platform.steady - before;
        g.h.platform.steadyStep = 0;
        EXPECT_GE(searched, game::Const::HINT_SEARCH_SECONDS) << "the search runs until its time is up";
        EXPECT_LE(searched, game::Const::HINT_SEARCH_SECONDS + 2 * c.step) << "and stops at the first reading past it";

        const game::Hint* hint = game::Hint::Find(g.h.world);
        ASSERT_TRUE(hint->shown());
        EXPECT_EQ(Coins(g), 100 - game::Const::HINT_COIN);
        EXPECT_TRUE(g.h.find("HintSlot")->activeSelf());
        const game::Hint::Drop drop = *hint->shown();
        g.h.advance(0.5f);  // past the button's input lock
        const int moves = g.play->State().MoveCount;
        g.drop(*g.tray->ShapeInSlot(*g.tray->ShapeContainers[drop.slot]), drop.row, drop.column);
        EXPECT_EQ(g.play->State().MoveCount, moves + 1) << "the hinted drop is legal: slot " << drop.slot << " at " << drop.row
                                                << ", " << drop.column;
    }
}

TEST(Hint, AShortBalanceOpensTheCoinShortageScreenAndShowsNothing) {
    testing_support::HarnessOptions options;
    options.intPrefs = {{"coinBalance", game::Const::HINT_COIN - 1}};
    PlayGame g(options);
    OneLegalDrop(g);
    ASSERT_TRUE(g.h.tap("btn-hint"));
    EXPECT_FALSE(game::Hint::Find(g.h.world)->shown());
    EXPECT_EQ(Coins(g), game::Const::HINT_COIN - 1);
    EXPECT_TRUE(game::StackManager::Instance(g.h.world).adsScreen->activeSelf());
}

TEST(Hint, NoHintInTheDailyPuzzle) {
    PlayGame g({}, game::GameMode::DAILY);
    EXPECT_FALSE(g.h.find("btn-hint")->activeInHierarchy());
}

}  // namespace
