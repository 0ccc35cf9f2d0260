// Shapes: the colouring rule of new shapes, pairing blocks with their catalogue cells, rebuilding from
// a class list, and the placement rule for a shape whose first block is not its top-left one.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/Image.h"
#include "game/core/ColouringRule.h"
#include "game/core/PlacementRule.h"
#include "game/core/Turn.h"
#include "play/PlayGame.h"

using namespace play_testing;
using game::BlockType;
namespace colouring = game::colouring;
namespace placement = game::placement;

namespace {

constexpr BlockType A = BlockType::A, B = BlockType::B, C = BlockType::C;

// Draws played back from a script; records the size of every range drawn from.
struct ScriptedDraws {
    double value = 0.9;
    std::deque<int> picks;
    std::vector<int> rangeSizes;

    colouring::Draws draws() {
        return {[this] { return value; },
                [this](int lo, int hi) {
                    rangeSizes.push_back(hi - lo);
                    const int pick = picks.empty() ? 0 : picks.front();
                    if (!picks.empty()) picks.pop_front();
                    return lo + pick;
                }};
    }
};

}  // namespace

TEST(ColouringRule, OneClassAtLevelOneAndInTheTutorial) {
    struct Case {
        int level;
        bool tutorial;
        int count;
    } cases[] = {{1, false, 1}, {0, false, 1}, {1, true, 1}, {7, true, 1}, {2, false, 2}, {30, false, 2}};
    for (const auto& c : cases) EXPECT_EQ(colouring::ClassCount(c.level, c.tutorial, 2), c.count) << c.level;
}

TEST(ColouringRule, SingleRateIsTheWidenedSinglePrecisionValue) {
    struct Case {
        double d;
        bool single;
    } cases[] = {{0.0, true}, {0.3, true}, {0.30000001192092896, true}, {0.3000001, false}, {0.9999, false}};
    for (const auto& c : cases) EXPECT_EQ(colouring::IsSingleDraw(c.d), c.single) << c.d;
}

TEST(ColouringRule, SingleBranchGivesEveryBlockOneDrawnClass) {
    ScriptedDraws s;
    s.value = 0.1;
    s.picks = {1};
    EXPECT_EQ(colouring::ChooseClasses(4, 2, s.draws()), (std::vector<BlockType>{B, B, B, B}));
    EXPECT_EQ(s.rangeSizes, (std::vector<int>{2}));
}

// The candidate list is never emptied: each block adds the classes other than the previous block's.
TEST(ColouringRule, MixedCandidatesGrowFromBlockToBlock) {
    struct Case {
        int classCount;
        std::deque<int> picks;
        std::vector<BlockType> classes;
        std::vector<int> rangeSizes;
    } cases[] = {
        // [A B] -> A; [A B B] -> B (index 2); [A B B A] -> A (index 3)
        {2, {0, 2, 3}, {A, B, A}, {2, 3, 4}},
        // a repeat is possible: [A B] -> A; [A B B] -> A (index 0)
        {2, {0, 0}, {A, A}, {2, 3}},
        // [A B C] -> C; [A B C A B] -> B; [A B C A B A C] -> C (index 6)
        {3, {2, 4, 6}, {C, B, C}, {3, 5, 7}},
    };
    for (auto& c : cases) {
        ScriptedDraws s;
        s.picks = c.picks;
        EXPECT_EQ(colouring::ChooseClasses(static_cast<int>(c.classes.size()), c.classCount, s.draws()), c.classes);
        EXPECT_EQ(s.rangeSizes, c.rangeSizes);
    }
}

// The classes of the shapes a new game deals, game after game, as the game-play screen's rules colour them.
std::set<BlockType> ClassesDealt(const game::TurnRules& rules, game::GameMode mode, int level) {
    std::set<BlockType> seen;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const game::GameState s = game::NewGame(rules, mode, seed, level);
        for (const game::ContainerState& slot : s.containerState) seen.insert(slot.ShapeBlockTypes.begin(), slot.ShapeBlockTypes.end());
    }
    return seen;
}

TEST(ColouringRule, NewShapesAreAllClassAAtLevelOneAndMixedLater) {
    PlayGame g;
    EXPECT_EQ(ClassesDealt(g.play->rules, game::GameMode::CLASSIC, 1), std::set<BlockType>{A});
    EXPECT_EQ(ClassesDealt(g.play->rules, game::GameMode::CLASSIC, 2), (std::set<BlockType>{A, B}));
    // The tray shows the classes the game dealt, each with its picture.
    for (std::size_t slot = 0; slot < g.tray->ShapeContainers.size(); ++slot) {
        const game::ShapeInfo* shape = g.tray->ShapeInSlot(*g.tray->ShapeContainers[slot]);
        ASSERT_TRUE(shape);
        const game::ContainerState& dealt = g.play->State().containerState[slot];
        ASSERT_EQ(shape->ShapeBlocks.size(), dealt.ShapeBlockTypes.size());
        for (std::size_t i = 0; i < dealt.ShapeBlockTypes.size(); ++i) {
            EXPECT_EQ(shape->ShapeBlocks[i].blockType, dealt.ShapeBlockTypes[i]);
            EXPECT_EQ(shape->ShapeBlocks[i].block->get<engine::Image>()->picture,
                      g.tray->blockTypeSprites[static_cast<int>(dealt.ShapeBlockTypes[i])]);
        }
    }
}

TEST(ColouringRule, TutorialShapesAreClassAAtAnyLevel) {
    PlayGame g({}, game::GameMode::TUTORIAL);
    const game::TurnRules& rules = g.play->rules;
    ASSERT_EQ(rules.slotCount, 1);
    EXPECT_EQ(ClassesDealt(rules, game::GameMode::TUTORIAL, 5), std::set<BlockType>{A});
    for (std::uint32_t seed = 0; seed < 20; ++seed)
        EXPECT_EQ(game::NewGame(rules, game::GameMode::TUTORIAL, seed, 5).containerState[0].ShapeBlockTypes.size(), 1u)
            << "the tutorial's one-cell shape";
}

// A shape object built by hand: each child takes the cell of its place in the list, whatever its name
// says; a class list too short leaves the rest class A.
TEST(ShapeBlocks, TakeTheirPlacesFromTheCellsInChildOrder) {
    PlayGame g;
    engine::Node& root = g.tray->ShapeContainers[0]->addChild("Handmade");
    auto& shape = root.add<game::ShapeInfo>();
    for (const char* name : {"Block-7-7", "Label", "Block-0-0"}) root.addChild(name).add<engine::Image>();

    shape.CreateBlockList({{1, 2}, {0, 3}, {2, 0}}, {C, B}, g.tray->ClassPictures());
    ASSERT_EQ(shape.ShapeBlocks.size(), 3u);
    struct Expect {
        int row, column;
        BlockType type;
    } expected[] = {{1, 2, C}, {0, 3, B}, {2, 0, A}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shape.ShapeBlocks[i].block, root.children()[i].get()) << i;
        EXPECT_EQ(shape.ShapeBlocks[i].rowID, expected[i].row) << i;
        EXPECT_EQ(shape.ShapeBlocks[i].columnID, expected[i].column) << i;
        EXPECT_EQ(shape.ShapeBlocks[i].blockType, expected[i].type) << i;
    }
    EXPECT_EQ(shape.startOffsetX, 1);
    EXPECT_EQ(shape.startOffsetY, 2);
    EXPECT_EQ(shape.blockImage, g.tray->blockTypeSprites[2]);
}

TEST(ShapeBlocks, RebuildingFromItsOwnClassesGivesTheSameShape) {
    PlayGame g;
    engine::Node& slot = *g.tray->ShapeContainers[0];
    g.clearSlot(slot);
    game::ShapeInfo* shape = g.tray->CreateShapeWithID(slot, 28, false, {A, C, B, C});  // T
    ASSERT_TRUE(shape);
    std::vector<BlockType> classes;
    for (const auto& b : shape->ShapeBlocks) classes.push_back(b.blockType);
    const auto before = shape->ShapeBlocks;

    const std::vector<placement::Cell>& cells = g.tray->ActiveShapeBlockModule->ShapeBlocks[27].cells;
    ASSERT_EQ(g.tray->ActiveShapeBlockModule->ShapeBlocks[27].BlockID, 28);
    shape->CreateBlockList(cells, classes, g.tray->ClassPictures());
    ASSERT_EQ(shape->ShapeBlocks.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(shape->ShapeBlocks[i].block, before[i].block);
        EXPECT_EQ(shape->ShapeBlocks[i].rowID, before[i].rowID);
        EXPECT_EQ(shape->ShapeBlocks[i].columnID, before[i].columnID);
        EXPECT_EQ(shape->ShapeBlocks[i].blockType, before[i].blockType);
    }
}

TEST(PlacementRule, TheFirstBlockCoversTheAnchor) {
    // An L listed from the left end of its bottom row: its first block is at (1, 0) of the shape.
    const std::vector<placement::Cell> shape = {{1, 0}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_EQ(placement::CoveredCells(shape, {4, 4}),
              (std::vector<placement::Cell>{{4, 4}, {4, 5}, {4, 6}, {3, 6}}));

    game::BoardState grid = game::BoardState::Empty(9, 9, 3);
    struct Case {
        placement::Cell anchor;
        bool fits;
    } cases[] = {{{4, 4}, true}, {{0, 0}, false} /* the top block leaves the board */, {{1, 0}, true}, {{8, 6}, true},
                 {{8, 7}, false}};
    for (const auto& c : cases) EXPECT_EQ(placement::FitsAt(grid, shape, c.anchor), c.fits) << c.anchor.row << "," << c.anchor.column;
    grid.cells[grid.Index(3, 6)].isFilled = true;
    EXPECT_FALSE(placement::FitsAt(grid, shape, {4, 4}));
    EXPECT_FALSE(placement::FitsAt(grid, {}, {4, 4})) << "a shape without blocks fits nowhere";
}

TEST(PlacementRule, APreviewLiesExactlyUnderTheDraggedBlocks) {
    PlayGame g;
    engine::Node& slot = *g.tray->ShapeContainers[0];
    g.clearSlot(slot);
    game::ShapeInfo* shape = g.tray->CreateShapeWithID(slot, 23, false, g.plain(23));
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->startOffsetX, 1);
    ASSERT_EQ(shape->startOffsetY, 0);

    g.hold(*shape, 4, 4);
    ASSERT_EQ(g.view->highlightingBlocks.size(), 4u);
    const std::pair<int, int> expected[] = {{4, 4}, {4, 5}, {4, 6}, {3, 6}};
    for (std::size_t i = 0; i < 4; ++i) {
        const game::Block& cell = *g.view->highlightingBlocks[i];
        EXPECT_EQ(std::make_pair(cell.rowID, cell.columnID), expected[i]);
        const engine::Vec2 block = shape->ShapeBlocks[i].block->worldPosition();
        EXPECT_NEAR(block.x, cell.node().worldPosition().x, 0.01) << i;
        EXPECT_NEAR(block.y, cell.node().worldPosition().y, 0.01) << i;
    }
    g.release();
    EXPECT_EQ(g.row(3), "......A..");
    EXPECT_EQ(g.row(4), "....AAA..");
    EXPECT_EQ(g.cell(3, 6).blockID, 23);
}
