// The tray planner on drawn boards: it finds the order that places the whole tray, its plan plays
// as planned and scores what it says, a stopped search still gives a drop, and in the modes with bombs
// it clears the bomb closest to zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/plan/TrayPlanner.h"

using namespace game;
using game::plan::PlanStep;
using game::plan::TrayPlan;
using game::plan::TrayPlanner;
using Tray = std::vector<std::optional<DropShape>>;

namespace {

const std::vector<placement::Cell> kSingle = {{0, 0}};
const std::vector<placement::Cell> kDomino = {{0, 0}, {1, 0}};
const std::vector<placement::Cell> kLine3 = {{0, 0}, {0, 1}, {0, 2}};
const std::vector<placement::Cell> kSquare3 = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};

// A 9 x 9 board of 3 x 3 areas: 'A'..'C' a block of that class, '1'..'9' a bomb with that counter, '.'
// an empty cell; missing rows are empty.
BoardState Board(const std::vector<std::string>& rows) {
    BoardState board = BoardState::Empty(9, 9, 3);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 9; ++c) {
            const char ch = rows[r][c];
            BoardCell& cell = board.cells[board.Index(r, c)];
            if (ch >= 'A' && ch <= 'C') cell = {1, static_cast<BlockType>(ch - 'A'), true, false, 0};
            if (ch >= '1' && ch <= '9') cell = {-1, BlockType::NONE, true, true, ch - '0'};
        }
    return board;
}

// Blocks of two classes in a chequer, so that no line or area is single-coloured.
std::vector<std::string> Chequer() {
    std::vector<std::string> rows(9, std::string(9, 'A'));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if ((r + c) % 2) rows[r][c] = 'B';
    return rows;
}

DropShape Shape(int id, const std::vector<placement::Cell>& blocks) {
    return {id, blocks, std::vector<BlockType>(blocks.size(), BlockType::C)};
}

TrayPlanner Planner() {
    return TrayPlanner({{1, 2, kSingle}, {3, 2, kDomino}, {4, 2, kLine3}, {11, 1, kSquare3}});
}

// Plays the plan's steps by the rules: every drop must fit, and the points must be the plan's.
::testing::AssertionResult PlaysAsPlanned(BoardState board, const Tray& tray, const TrayPlan& plan) {
    int points = 0;
    std::vector<bool> placed(tray.size());
    for (const PlanStep& step : plan.steps) {
        if (step.slot < 0 || step.slot >= static_cast<int>(tray.size()) || !tray[step.slot] || placed[step.slot])
            return ::testing::AssertionFailure() << "slot " << step.slot << " is not a shape left in the tray";
        placed[step.slot] = true;
        const DropOutcome outcome = ResolveDrop(board, *tray[step.slot], step.anchor);
        if (!outcome.fits)
            return ::testing::AssertionFailure() << "slot " << step.slot << " does not fit at (" << step.anchor.row
                                                 << ", " << step.anchor.column << ")";
        if (outcome.score.points != step.points)
            return ::testing::AssertionFailure() << "the step scores " << outcome.score.points << ", not " << step.points;
        points += outcome.score.points;
        ApplyDrop(board, *tray[step.slot], outcome);
    }
    if (points != plan.points) return ::testing::AssertionFailure() << "the plan scores " << points << ", not " << plan.points;
    return ::testing::AssertionSuccess();
}

// Full but for one cell: only the single block fits, and only there; its clear makes room for the
// other two, so the whole tray goes down in that order alone.
TEST(TrayPlanner, FindsTheOnlyOrderThatPlacesTheWholeTray) {
    std::vector<std::string> rows = Chequer();
    rows[3][5] = '.';
    const BoardState board = Board(rows);
    const Tray tray = {Shape(4, kLine3), Shape(1, kSingle), Shape(11, kSquare3)};
    TrayPlanner planner = Planner();
    const TrayPlan plan = planner.Plan(board, tray, false);
    ASSERT_EQ(plan.steps.size(), 3u);
    EXPECT_EQ(plan.First(), (PlanStep{1, {3, 5}, plan.steps[0].points}));
    EXPECT_TRUE(plan.complete);
    EXPECT_GT(plan.nodes, 0);
    EXPECT_TRUE(PlaysAsPlanned(board, tray, plan));
}

TEST(TrayPlanner, PlansWhatFitsAndNothingWhenNothingDoes) {
    TrayPlanner planner = Planner();
    // Empty slots are passed over; identical shapes are both placed.
    const Tray gaps = {std::nullopt, Shape(2, kDomino), std::nullopt, Shape(2, kDomino)};
    const BoardState empty = Board({});
    const TrayPlan both = planner.Plan(empty, gaps, false);
    ASSERT_EQ(both.steps.size(), 2u);
    EXPECT_NE(both.steps[0].slot, both.steps[1].slot);
    EXPECT_TRUE(PlaysAsPlanned(empty, gaps, both));

    // A gap of two by two in the chequer: the block completes nothing there, and the square never
    // fits, so the plan places the block and stops short.
    std::vector<std::string> rows = Chequer();
    for (int r : {0, 1})
        for (int c : {0, 1}) rows[r][c] = '.';
    const BoardState crowded = Board(rows);
    const Tray squareAndBlock = {Shape(11, kSquare3), Shape(1, kSingle)};
    const TrayPlan part = planner.Plan(crowded, squareAndBlock, false);
    ASSERT_EQ(part.steps.size(), 1u);
    EXPECT_EQ(part.steps[0].slot, 1);
    EXPECT_TRUE(PlaysAsPlanned(crowded, squareAndBlock, part));

    const TrayPlan none = planner.Plan(crowded, {Shape(11, kSquare3), std::nullopt}, false);
    EXPECT_TRUE(none.steps.empty());
    EXPECT_FALSE(none.First());
    EXPECT_TRUE(planner.Plan(empty, {}, false).steps.empty());
}

TEST(TrayPlanner, AStoppedSearchStillGivesAPlayableDrop) {
    const BoardState board = Board({"AB.BA.AB.", "BA.AB.BA.", "", "", "", "", "", "", "ABABAB..."});
    const Tray tray = {Shape(4, kLine3), Shape(2, kDomino), Shape(1, kSingle)};
    TrayPlanner planner = Planner();
    const TrayPlan full = planner.Plan(board, tray, false);
    EXPECT_TRUE(full.complete);
    int asked = 0;
    const struct {
        const char* name;
        game::plan::PlanLimits limits;
    } cases[] = {
        {"a budget of one drop", {1, {}}},
        {"a stop asked at once", {0, [&asked] { ++asked; return true; }}},
        {"a budget below the full search", {full.nodes / 2, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TrayPlan plan = planner.Plan(board, tray, false, c.limits);
        EXPECT_FALSE(plan.complete);
        EXPECT_LT(plan.nodes, full.nodes);
        ASSERT_TRUE(plan.First());
        EXPECT_TRUE(PlaysAsPlanned(board, tray, plan));
    }
    EXPECT_GT(asked, 0);
}

// A domino down column 8 completes rows 3 and 4 in the middle of the board, or the bomb's row 8 alone.
TEST(TrayPlanner, WeighsEachBombByItsCounter) {
    struct Case {
        char counter;
        bool bombs;
        placement::Cell expected;
    } cases[] = {
        {'9', true, {3, 8}},   // far from zero: the two lines are worth more
        {'2', true, {7, 8}},   // one more drop leaves it at one
        {'1', true, {7, 8}},   // left there it reaches zero with this drop
        {'1', false, {3, 8}},  // without the bomb turn the counter means nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("counter ") + c.counter + (c.bombs ? " with" : " without") + " bombs");
        const BoardState board =
            Board({"", "", "", "ABABABAB.", "BABABABA.", "", "", "", std::string(1, c.counter) + "BABABAB."});
        const Tray tray = {Shape(3, kDomino)};
        TrayPlanner planner = Planner();
        const TrayPlan plan = planner.Plan(board, tray, c.bombs);
        ASSERT_TRUE(plan.First());
        EXPECT_EQ(plan.First()->anchor, c.expected);
    }
    // Two bombs, one drop: the one closer to zero goes.
    for (const auto& [rows, expected] : std::vector<std::pair<std::vector<std::string>, placement::Cell>>{
             {{"", "", "2ABABABA.", "", "", "", "9BABABAB."}, {2, 8}},
             {{"", "", "9ABABABA.", "", "", "", "2BABABAB."}, {6, 8}},
         }) {
        TrayPlanner planner = Planner();
        const TrayPlan plan = planner.Plan(Board(rows), {Shape(1, kSingle)}, true);
        ASSERT_TRUE(plan.First());
        EXPECT_EQ(plan.First()->anchor, expected) << rows[2];
    }
}

}  // namespace
