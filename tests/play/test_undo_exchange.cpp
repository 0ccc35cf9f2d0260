// Undo of the last drop and the paid tray exchange, with their prices and the coin-shortage screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayGame.h"
#include "engine/Button.h"
#include "game/economy/CurrencyManager.h"
#include "game/hud/GamePlayUI.h"

using game::BlockType;
using play_testing::kColumn3;
using play_testing::kOne;
using play_testing::kRow3;
using play_testing::PlayGame;

namespace {

PlayGame WithCoins(int coins) {
    testing_support::HarnessOptions options;
    options.intPrefs = {{"coinBalance", coins}};
    return PlayGame(options);
}

int Coins(PlayGame& g) { return game::CurrencyManager::Instance(g.h.world).GetCoinBalance(); }

std::string Top(PlayGame& g) { return game::StackManager::Instance(g.h.world).Peek(); }

// Each slot's shape ID (-1 for an empty slot) and block classes.
struct Slot {
    int id;
    std::vector<BlockType> classes;
    bool operator==(const Slot&) const = default;
};
std::vector<Slot> Tray(PlayGame& g) {
    std::vector<Slot> slots;
    for (engine::Node* container : g.tray->ShapeContainers) {
        const game::ShapeInfo* shape = g.tray->ShapeInSlot(*container);
        Slot slot{shape ? shape->ShapeID : -1, {}};
        if (shape)
            for (const auto& b : shape->ShapeBlocks) slot.classes.push_back(b.blockType);
        slots.push_back(slot);
    }
    return slots;
}

// A press after the input lock of the last one has passed.
bool Press(PlayGame& g, const char* button) {
    g.h.advance(0.3f);
    return g.h.tap(button);
}

}  // namespace

TEST(Undo, LeavesBombsAsTheyAre) {
    testing_support::HarnessOptions options;
    options.intPrefs = {{"coinBalance", 100}};
    PlayGame g(options, game::GameMode::BLAST);
    g.fill({"AAAAAA..."});
    g.bomb(0, 0, 5);  // cleared by the drop below
    game::ShapeInfo* row = g.give(0, kRow3, {BlockType::B, BlockType::A, BlockType::B});
    ASSERT_TRUE(row);
    g.drop(*row, 0, 6);
    g.h.advance(1.0f);
    ASSERT_FALSE(g.cell(0, 0).isBomb) << "the row's clear took the bomb";
    g.bomb(5, 5, 7);  // as the bomb turn places one after the drop
    ASSERT_TRUE(Press(g, "btn-undo-block"));
    g.h.advance(0.5f);

    const game::Block& placed = g.cell(5, 5);
    EXPECT_TRUE(placed.isBomb && placed.isFilled) << "a bomb that came after the drop stays";
    EXPECT_EQ(placed.bombCounter, 7);
    EXPECT_EQ(placed.blockType, BlockType::NONE);
    const game::Block& cleared = g.cell(0, 0);
    EXPECT_FALSE(cleared.isBomb || cleared.isFilled) << "a bomb the clear removed is not brought back";
    EXPECT_EQ(g.row(0), ".AAAAA...");
}

TEST(Undo, TakesBackADropThatClearedARowButNotTheExperienceOrTheMove) {
    PlayGame g = WithCoins(100);
    g.fill({"AAAAAA..."});
    game::ShapeInfo* row = g.give(0, kRow3, {BlockType::B, BlockType::A, BlockType::B});
    ASSERT_TRUE(row);
    g.play->CheckMoves();
    const std::vector<Slot> trayBefore = Tray(g);
    const std::vector<int> poolBefore = g.play->State().containerPoolState;
    const int scoreBefore = g.score->Score;
    EXPECT_FALSE(game::GamePlayUI::Instance(g.h.world).btnUndo->interactable);

    g.drop(*row, 0, 6);
    g.h.advance(1.0f);
    ASSERT_EQ(g.row(0), ".........");
    const int expAfterClear = g.score->exp;
    ASSERT_GT(g.score->Score, scoreBefore);
    EXPECT_EQ(g.play->undoCount, 1);
    EXPECT_TRUE(game::GamePlayUI::Instance(g.h.world).btnUndo->interactable);

    ASSERT_TRUE(Press(g, "btn-undo-block"));
    EXPECT_EQ(g.row(0), "AAAAAA...");
    EXPECT_EQ(Tray(g), trayBefore);
    EXPECT_EQ(g.play->State().containerPoolState, poolBefore);
    EXPECT_EQ(g.score->Score, scoreBefore);
    EXPECT_EQ(g.score->exp, expAfterClear);
    EXPECT_EQ(g.play->State().MoveCount, 1);
    EXPECT_EQ(Coins(g), 70);
    EXPECT_EQ(g.h.prefs.getInt("coinBalance", -1), 70);

    // One step only: the button is inactive now and a second press takes nothing.
    EXPECT_EQ(g.play->undoCount, 0);
    EXPECT_FALSE(game::GamePlayUI::Instance(g.h.world).btnUndo->interactable);
    Press(g, "btn-undo-block");
    EXPECT_EQ(Coins(g), 70);

    // The restored shape can be dropped again, and that drop can be undone again.
    game::ShapeInfo* again = g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]);
    ASSERT_TRUE(again);
    g.drop(*again, 0, 6);
    g.h.advance(1.0f);
    EXPECT_EQ(g.play->undoCount, 1);
}

TEST(Undo, OfADropMadeDuringAClearBringsBackNothingTheClearTook) {
    PlayGame g = WithCoins(100);
    g.fill({"AAAAAA..."});
    game::ShapeInfo* row = g.give(0, kRow3, {BlockType::B, BlockType::A, BlockType::B});
    game::ShapeInfo* one = g.give(1, kOne, {BlockType::C});
    ASSERT_TRUE(row && one);
    g.drop(*row, 0, 6);
    const int scoreAfterClear = g.score->Score;

    // The next drop comes while row 0 is still breaking; the undo waits for the clears to end.
    g.drop(*one, 4, 4);
    ASSERT_NE(g.row(0), ".........") << "the drop came after the clear had ended";
    ASSERT_EQ(g.row(4), "....C....");
    g.h.advance(1.0f);
    ASSERT_FALSE(g.play->IsClearing());
    ASSERT_TRUE(Press(g, "btn-undo-block"));

    EXPECT_EQ(g.row(0), ".........") << "the cleared row stays cleared";
    EXPECT_EQ(g.row(4), ".........") << "the last drop is taken back";
    EXPECT_EQ(g.score->Score, scoreAfterClear);
    EXPECT_EQ(Coins(g), 70);
    for (int c = 0; c < 9; ++c) {
        const engine::Image& image = *g.cell(0, c).blockImage;
        EXPECT_TRUE(image.picture == nullptr && image.color.a == 0.0f) << "column " << c << " shows a block";
    }
    game::ShapeInfo* back = g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]);
    ASSERT_TRUE(back) << "the undone shape is back in the tray";
    EXPECT_EQ(back->ShapeBlocks.size(), 1u);
}

TEST(Undo, TooFewCoinsOpenTheCoinShortageScreenAndChangeNothing) {
    // 40 coins: the undo is paid (10 left), then the exchange cannot be.
    PlayGame g = WithCoins(40);
    game::ShapeInfo* one = g.give(0, kOne, {BlockType::A});
    g.drop(*one, 4, 4);
    g.h.advance(0.5f);
    ASSERT_TRUE(Press(g, "btn-undo-block"));
    EXPECT_EQ(Coins(g), 10);

    const std::vector<Slot> tray = Tray(g);
    ASSERT_TRUE(Press(g, "btn-change-block-container"));
    EXPECT_EQ(Top(g), "Ads");
    EXPECT_EQ(Coins(g), 10);
    EXPECT_EQ(Tray(g), tray);

    // And with 29 coins an undo is refused the same way, its drop staying on the board.
    PlayGame poor = WithCoins(29);
    game::ShapeInfo* single = poor.give(0, kOne, {BlockType::A});
    poor.drop(*single, 4, 4);
    poor.h.advance(0.5f);
    ASSERT_TRUE(Press(poor, "btn-undo-block"));
    EXPECT_EQ(Top(poor), "Ads");
    EXPECT_EQ(Coins(poor), 29);
    EXPECT_TRUE(poor.cell(4, 4).isFilled);
    EXPECT_EQ(poor.play->undoCount, 1);
}

TEST(Exchange, AlwaysDealsTheExchangeShape) {
    struct Case {
        const char* what;
        std::vector<int> pool;
        int replacedSlots;  // slots whose new shape is not the pool's next one
    };
    const Case cases[] = {
        {"the exchange shape comes next", {3, 100, 8, 5, 6}, 0},
        {"none among the next three", {3, 4, 8, 5, 6}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayGame g = WithCoins(60);
        g.change([&](game::GameState& s) { s.containerPoolState = c.pool; });
        const int moves = g.play->State().MoveCount;
        ASSERT_TRUE(Press(g, "btn-change-block-container"));
        EXPECT_EQ(Coins(g), 10);
        EXPECT_EQ(g.play->State().MoveCount, moves);

        const std::vector<Slot> tray = Tray(g);
        int exchangeShapes = 0, replaced = 0;
        for (std::size_t i = 0; i < tray.size(); ++i) {
            exchangeShapes += tray[i].id == 100;
            replaced += tray[i].id != c.pool[i];
        }
        EXPECT_EQ(exchangeShapes, 1);
        EXPECT_EQ(replaced, c.replacedSlots);
        EXPECT_EQ(g.play->State().containerPoolState, std::vector<int>(c.pool.begin() + 3, c.pool.end()));
    }
}

TEST(Exchange, TheButtonCallsForAttentionWhileHalfTheTrayFitsNowhere) {
    PlayGame g = WithCoins(100);
    engine::Node& button = *g.h.find("btn-change-block-container");
    // Every cell but the last is filled: only a single block fits.
    std::vector<std::string> board(9, "AAAAAAAAA");
    board.back() = "AAAAAAAA.";
    g.fill(board);
    g.give(0, kOne, {BlockType::A});
    g.give(1, kRow3, {BlockType::A, BlockType::A, BlockType::A});
    g.give(2, kColumn3, {BlockType::A, BlockType::A, BlockType::A});
    g.play->CheckMoves();
    g.h.advance(0.3f);
    EXPECT_GT(button.localScale().x, 1.01f);

    // A cleared board and a fresh tray: everything fits and the button rests.
    g.fill(std::vector<std::string>(9, "........."));
    ASSERT_TRUE(Press(g, "btn-change-block-container"));
    g.h.advance(0.3f);
    EXPECT_FLOAT_EQ(button.localScale().x, 1.0f);
}
