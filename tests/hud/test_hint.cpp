// The hint: on a board where one drop alone is legal it shows that drop and charges its price, goes with
// the next drop, and when the balance is short opens the coin-shortage screen and shows nothing.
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
    const int moves = g.play->MoveCount;
    g.drop(*g.tray->ShapeInSlot(*g.tray->ShapeContainers[1]), 4, 4);
    ASSERT_EQ(g.play->MoveCount, moves + 1);
    g.h.advance(1.0f);
    EXPECT_FALSE(hint->shown()) << "the hint goes with the drop it was for";
    EXPECT_FALSE(g.h.find("HintSlot")->activeSelf());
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
