// Bombs in a running BLAST game: they come on schedule, count down once per placed shape, end the
// game when one reaches zero, and go with the row that clears them.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayGame.h"
#include "game/frame/StackManager.h"

using namespace play_testing;

namespace {

// Cells that never complete a row, column or area between them.
std::vector<std::pair<int, int>> SparseCells() {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if ((r + 2 * c) % 4 == 0) cells.emplace_back(r, c);
    return cells;
}

std::vector<game::Block*> Bombs(PlayGame& g) {
    std::vector<game::Block*> out;
    for (game::Block* b : g.view->blockGrid)
        if (b->isBomb) out.push_back(b);
    return out;
}

bool GameOverShown(PlayGame& g) { return game::StackManager::Instance(g.h.world).Peek() == "GameOver"; }

TEST(Bombs, ComeOnScheduleCountDownAndEndTheGameAtZero) {
    PlayGame g({}, game::GameMode::BLAST);
    g.play->rules.MaxAllowedRescuePerGame = 0;  // no rescue left to offer
    const auto cells = SparseCells();
    std::size_t next = 0;
    game::Block* first = nullptr;
    for (int shape = 1; shape <= 14; ++shape) {
        while (g.cell(cells[next].first, cells[next].second).isFilled) ++next;  // a bomb may sit there
        game::ShapeInfo* one = g.give(0, kOne, {BlockType::A});
        ASSERT_TRUE(one);
        g.drop(*one, cells[next].first, cells[next].second);
        ASSERT_EQ(g.play->State().MoveCount, shape);

        const auto bombs = Bombs(g);
        if (shape < 5) {
            EXPECT_TRUE(bombs.empty()) << "after shape " << shape;
        } else {
            if (!first) first = bombs.front();
            ASSERT_EQ(bombs.size(), shape < 10 ? 1u : shape < 14 ? 2u : 3u) << "after shape " << shape;
            EXPECT_EQ(first->bombCounter, 14 - shape) << "after shape " << shape;
            EXPECT_EQ(first->txtCounter->text, std::to_string(14 - shape));
        }
        g.h.advance(0.5f);
        EXPECT_EQ(GameOverShown(g), shape == 14) << "after shape " << shape;
    }
    // The ending runs once although a fourth bomb was due with the 14th shape.
    EXPECT_EQ(std::count(g.h.platform.logs.begin(), g.h.platform.logs.end(),
                         std::pair{engine::LogLevel::Debug, std::string("GameOver Called..")}),
              1);
}

TEST(Bombs, ARowThatClearsTakesItsBombAndTheBombDoesNotGoOff) {
    PlayGame g({}, game::GameMode::BLAST);
    g.fill({"AA*AAA.AA", ".........", ".........", "A...*...."});
    g.change([](game::GameState& s) {
        s.boardState.cells[2].bombCounter = 1;  // one shape from going off, but this shape clears its row
        s.boardState.cells[3 * 9 + 4].bombCounter = 5;
    });
    game::ShapeInfo* one = g.give(0, kOne, {BlockType::B});
    ASSERT_TRUE(one);
    g.drop(*one, 0, 6);
    g.h.advance(1.0f);

    const game::Block& cleared = g.cell(0, 2);
    EXPECT_FALSE(cleared.isBomb);
    EXPECT_FALSE(cleared.isFilled);
    EXPECT_FALSE(cleared.txtCounter->node().activeSelf());
    EXPECT_EQ(g.row(0), ".........");
    EXPECT_EQ(g.cell(3, 4).bombCounter, 4);  // the bomb left on the board counted down
    EXPECT_FALSE(GameOverShown(g));
}

TEST(Bombs, NoBombsOutsideTheBombModes) {
    for (game::GameMode mode : {game::GameMode::CLASSIC, game::GameMode::TIMED, game::GameMode::ADVANCE}) {
        PlayGame g({}, mode);
        const auto cells = SparseCells();
        for (int shape = 0; shape < 5; ++shape) {
            game::ShapeInfo* one = g.give(0, kOne, {BlockType::A});
            ASSERT_TRUE(one);
            g.drop(*one, cells[shape].first, cells[shape].second);
        }
        EXPECT_TRUE(Bombs(g).empty()) << game::ModeName(mode);
    }
}

}  // namespace
