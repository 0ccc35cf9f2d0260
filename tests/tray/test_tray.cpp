// The tray: the pool as a shuffled bag of weighted IDs, drawing and rebuilding, new shapes sliding in,
// packing to the left, the two refill policies, the tray as text, and the tutorial's single slot.
#include <gtest/gtest.h>

#include "game/core/Turn.h"

#include <algorithm>
#include <map>
#include <random>

#include "game/Const.h"
#include "game/core/ShapePool.h"
#include "game/effects/EffectPool.h"
#include "layout/Catalogue.h"
#include "play/PlayGame.h"

using namespace play_testing;
using game::BlockType;
namespace shapepool = game::shapepool;

namespace {

// A catalogue of the normal shapes 1 and 2 with the given weights.
game::ShapeBlockList TwoShapes(int weight1, int weight2) {
    // Borrows the real templates, so only the weights are made up. IDs 1 and 2 must exist in the
    // normal catalogue, because the search result is dereferenced directly.
    const auto& normal = layout::NormalCatalogue().ShapeBlocks;
    auto templateOf = [&](int id) {
        return std::find_if(normal.begin(), normal.end(), [id](const auto& e) { return e.BlockID == id; })->shapeBlock;
    };
    return {{{1, templateOf(1), weight1, {}}, {2, templateOf(2), weight2, {}}}};
}

// Puts a shape into a slot by changing the game state and then reads it back from the tray, so
// state and tray agree before the test goes on. Returns null if the tray could not make the shape,
// as for an unknown ID.
game::ShapeInfo* Give(PlayGame& g, int slot, int id) {
    g.change([&](game::GameState& s) { s.containerState[slot] = {id, g.plain(id)}; });
    return g.tray->ShapeInSlot(*g.tray->ShapeContainers[slot]);
}

game::ShapeInfo* InSlot(PlayGame& g, int slot) { return g.tray->ShapeInSlot(*g.tray->ShapeContainers[slot]); }

}  // namespace

TEST(ShapePool, EachEntryWeightTimesPoolCount) {
    struct Case {
        int weight1, weight2, poolCount;
        // Count is weight times poolCount: weights 2 and 1 with a count of 3 give 6 ones and 3
        // twos. A negative weight counts as zero and takes nothing from the others, so -2 and 3
        // give 0 and 3. Two zero weights give an empty pool.
        int ones, twos;
    } cases[] = {{2, 1, 1, 2, 1}, {2, 1, 3, 6, 3}, {0, 1, 1, 0, 1}, {-2, 3, 1, 0, 3}, {0, 0, 1, 0, 0}};
    for (const auto& c : cases) {
        std::mt19937 random(3);
        const std::vector<int> pool = shapepool::Build(TwoShapes(c.weight1, c.weight2).ShapeBlocks, c.poolCount, random);
        EXPECT_EQ(std::count(pool.begin(), pool.end(), 1), c.ones) << c.weight1 << " " << c.weight2 << " x" << c.poolCount;
        EXPECT_EQ(std::count(pool.begin(), pool.end(), 2), c.twos) << c.weight1 << " " << c.weight2 << " x" << c.poolCount;
        // The two counts alone would not notice a foreign ID in the pool; the size does.
        EXPECT_EQ(pool.size(), static_cast<std::size_t>(c.ones + c.twos));
    }
}

// Every order of a three-entry bag comes out about equally often: a shuffle that drew from too small
// a range would never leave an element in place, or never move one.
TEST(ShapePool, ShuffleGivesEveryOrderAlike) {
    // The fixed seed makes the counts below the same on every run with the same library.
    std::mt19937 random(11);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        // Starts from the same order each time. Shuffling the last result again would mix the
        // rounds and could hide a bias.
        std::vector<int> pool = {1, 2, 3};
        shapepool::Shuffle(pool, random);
        ++seen[pool];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // 6000 shuffles over 6 orders give 1000 each on average, with a standard deviation of
        // about 29, so the limits of 850 and 1150 lie some five deviations away.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(ShapePool, TheTrayDrawsTheBagEmptyThenRebuildsIt) {
    PlayGame g;
    // A copy, so the running game keeps its own rules.
    game::TurnRules rules = g.play->rules;
    // Weights 2 and 1 make a bag of exactly three, one entry for each slot of the tray.
    rules.catalogue = {{1, 2, {{0, 0}}}, {2, 1, {{0, 0}}}};
    // The first tray empties the first bag of three; the game goes on with a fresh one.
    game::TurnResult begun = game::Begin(rules, game::EmptyGame(rules, game::GameMode::CLASSIC, game::RandomStreams(3), 1), false);
    std::map<int, int> drawn;
    for (const game::ContainerState& slot : begun.state.containerState) ++drawn[slot.ShapeID];
    // Two of shape 1 and one of shape 2 is the whole bag, which shows that entries are taken out
    // and not drawn with replacement.
    EXPECT_EQ(drawn, (std::map<int, int>{{1, 2}, {2, 1}}));
    EXPECT_EQ(begun.state.containerPoolState.size(), 3u);

    // A draw from an empty bag builds the next one first.
    rules.keepFilledAlways = true;
    game::GameState s = begun.state;
    s.containerPoolState.clear();
    s.containerState[0] = {};
    // Slots 1 and 2 still hold their shapes, so only slot 0 draws: a new bag of 3 less 1 leaves
    // the 2 expected below.
    s = game::Begin(rules, std::move(s), true).state;
    EXPECT_FALSE(s.containerState[0].empty());
    EXPECT_EQ(s.containerPoolState.size(), 2u) << "rebuilt, then one taken";
}

TEST(ShapePool, ANewGameStartsWithAFullFreshBag) {
    PlayGame g;
    int total = 0;
    // Negative weights are raised to zero, as the pool does, so the sum is the size of one full
    // bag.
    for (const auto& e : g.tray->ActiveShapeBlockModule->ShapeBlocks) total += std::max(e.spawnProbability, 0);
    EXPECT_EQ(g.play->State().containerPoolState.size(), static_cast<std::size_t>(total))
        << "the bag of the first tray is dropped";
    EXPECT_EQ(std::count(g.play->State().containerPoolState.begin(), g.play->State().containerPoolState.end(),
                         game::Const::EXCHANGE_SHAPE_ID),
              0);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(InSlot(g, slot)) << slot;
}

TEST(Tray, NewShapesSlideInFromTheRightAtTrayScale) {
    PlayGame g;
    // The slots are emptied so that ShowDeal has to put in new shapes, which are then seen at the
    // very start of their slide.
    for (int slot = 0; slot < 3; ++slot) g.clearSlot(*g.tray->ShapeContainers[slot]);
    g.tray->ShowDeal(g.play->State(), nullptr);
    game::ShapeInfo* shape = InSlot(g, 1);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->node().localPosition(), engine::Vec2(720, 0));
    EXPECT_FLOAT_EQ(shape->node().localScale().x, 0.6f);
    g.h.advance(0.1f);
    EXPECT_GT(shape->node().localPosition().x, 0.0f);
    EXPECT_LT(shape->node().localPosition().x, 720.0f);
    // Together with the 0.1 above this makes a quarter of a second, by which time the slide must
    // have ended.
    g.h.advance(0.15f);
    EXPECT_EQ(shape->node().localPosition(), engine::Vec2(0, 0));
}

TEST(Tray, PlacingTheLeftmostShapeSlidesTheOthersLeft) {
    PlayGame g;
    game::ShapeInfo* placed = Give(g, 0, 1);
    game::ShapeInfo* middle = Give(g, 1, 2);
    game::ShapeInfo* right = Give(g, 2, 3);
    // Taken in world coordinates, because the shape changes slots and its local position is then
    // measured from another container.
    const engine::Vec2 middleWas = middle->node().worldPosition();
    g.drop(*placed, 4, 4);

    // The slots change hands at once; only the picture still has to travel. Game logic may
    // therefore read the new order before the slide is over.
    EXPECT_EQ(InSlot(g, 0), middle);
    EXPECT_EQ(InSlot(g, 1), right);
    EXPECT_EQ(InSlot(g, 2), nullptr) << "a partly used tray is not topped up";
    EXPECT_GT(middle->node().worldPosition().x, g.tray->ShapeContainers[0]->worldPosition().x + 100)
        << "it starts from where it was";
    // Together with the check above this bounds the start of the slide: well to the right of slot
    // 0, but no further right than where the shape stood.
    EXPECT_LE(middle->node().worldPosition().x, middleWas.x);
    g.h.advance(0.3f);
    EXPECT_EQ(middle->node().localPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(right->node().localPosition(), engine::Vec2(0, 0));
}

TEST(Tray, PlacingTheRightmostShapeMovesNothing) {
    PlayGame g;
    game::ShapeInfo* left = Give(g, 0, 1);
    game::ShapeInfo* middle = Give(g, 1, 2);
    game::ShapeInfo* placed = Give(g, 2, 3);
    g.drop(*placed, 4, 4);
    EXPECT_EQ(InSlot(g, 0), left);
    EXPECT_EQ(InSlot(g, 1), middle);
    EXPECT_EQ(InSlot(g, 2), nullptr);
    // Looks for running tweens and not for positions, since a slide from a place to itself would
    // leave the position right.
    EXPECT_EQ(g.h.world.tweens().activeCount(left->node()), 0u);
    EXPECT_EQ(g.h.world.tweens().activeCount(middle->node()), 0u);
}

TEST(Tray, RefillPolicies) {
    struct Case {
        bool keepFilledAlways;
        // Without keepFilledAlways the tray runs down to 2 and 1, and the third drop empties it
        // and brings 3 new shapes. With it, each drop is made good at once.
        int shapesAfterEachDrop[3];
    } cases[] = {{false, {2, 1, 3}}, {true, {3, 3, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keepFilledAlways);
        PlayGame g;
        g.play->rules.keepFilledAlways = c.keepFilledAlways;
        // Packing keeps the order and new shapes come in behind, so slot 0 holds one of these
        // given shapes at each of the three drops, whatever is drawn meanwhile.
        for (int slot = 0; slot < 3; ++slot) Give(g, slot, 1);
        // The targets lie far apart so that no drop is blocked by an earlier one.
        const int targets[3][2] = {{0, 0}, {4, 4}, {8, 8}};
        for (int drop = 0; drop < 3; ++drop) {
            g.drop(*InSlot(g, 0), targets[drop][0], targets[drop][1]);
            int shapes = 0;
            for (int slot = 0; slot < 3; ++slot) shapes += InSlot(g, slot) != nullptr;
            EXPECT_EQ(shapes, c.shapesAfterEachDrop[drop]) << "after drop " << drop;
            // As many slots from the left are filled as there are shapes, so there can be no gap:
            // with 2 shapes, slots 0 and 1 must hold them.
            for (int slot = 0; slot < shapes; ++slot) EXPECT_TRUE(InSlot(g, slot)) << "packed to the left";
        }
        EXPECT_EQ(g.play->State().MoveCount, 3);
    }
}

TEST(Tray, AsTextForTheSavedGame) {
    PlayGame g;
    Give(g, 0, 12);
    Give(g, 1, 7);
    g.clearSlot(*g.tray->ShapeContainers[2]);
    // An empty slot is written as -1 and not left out, so the place in the list still tells the
    // slot.
    EXPECT_EQ(g.tray->GetAllOnBoardShapeNames(), "12,7,-1");
    for (int slot = 0; slot < 3; ++slot) g.clearSlot(*g.tray->ShapeContainers[slot]);
    EXPECT_EQ(g.tray->GetAllOnBoardShapeNames(), "-1,-1,-1");
}

TEST(Tray, AShapeTheCatalogueLacksLeavesItsSlotEmpty) {
    PlayGame g;
    EXPECT_EQ(Give(g, 0, 999), nullptr);
    EXPECT_EQ(InSlot(g, 0), nullptr);
    // Not even an empty node may stay behind in the container.
    EXPECT_EQ(g.tray->ShapeContainers[0]->childCount(), 0u);
}

TEST(Tray, TheTutorialUsesOnlyTheFirstSlot) {
    PlayGame g({}, game::GameMode::TUTORIAL);
    ASSERT_EQ(g.tray->ShapeContainers.size(), 1u);
    // Compares addresses: the tray must point at the shared catalogue itself, not at a copy of it.
    EXPECT_EQ(g.tray->ActiveShapeBlockModule, &layout::TutorialCatalogue());
    EXPECT_TRUE(InSlot(g, 0));
    // The other two slots still exist as nodes under the game but are switched off, and
    // ShapeContainers does not list them.
    EXPECT_FALSE(g.play->node().findDeep("Slot-1")->activeSelf());
    EXPECT_FALSE(g.play->node().findDeep("Slot-2")->activeSelf());
}

TEST(Tray, ADiscardedShapeBurstsPerBlockInItsClassPanel) {
    PlayGame g;
    game::ShapeInfo* shape = g.give(0, kRow3, {BlockType::A, BlockType::B, BlockType::A});
    ASSERT_TRUE(shape);
    // Gathers the places of the active children of one panel; inactive ones are passed over, as
    // they show nothing.
    auto shown = [&](int type) {
        std::vector<engine::Vec2> at;
        for (const auto& e : g.view->actionPanels[type]->children())
            if (e->activeSelf()) at.push_back(e->worldPosition());
        return at;
    };
    // Copied before the shape is broken, because the blocks must not be read once DiscardShape has
    // run.
    std::vector<engine::Vec2> blocks;
    for (const auto& b : shape->ShapeBlocks) blocks.push_back(b.block->worldPosition());

    game::EffectPool bursts(g.view->actionPanels, g.view->breakEffectObjs);
    g.tray->BreakShape(shape->node(), bursts);
    game::BlockShapeSpawner::DiscardShape(*shape);  // right after, as the exchange does
    g.h.step();
    // The panel index follows the block's class: the A blocks 0 and 2 burst in panel 0, the B
    // block in panel 1, and panel 2 stays empty. The places must match those of the blocks, in
    // block order.
    EXPECT_EQ(shown(0), (std::vector<engine::Vec2>{blocks[0], blocks[2]}));
    EXPECT_EQ(shown(1), (std::vector<engine::Vec2>{blocks[1]}));
    EXPECT_TRUE(shown(2).empty());
}

TEST(Tray, ReappliedBlockImagesFollowTheClassPictures) {
    PlayGame g;
    game::ShapeInfo* shape = g.give(0, kRow3, {BlockType::B, BlockType::A, BlockType::B});
    ASSERT_TRUE(shape);
    // Changes the picture of class B only. The blocks keep their class, so after the call below
    // blocks 0 and 2 show picture 3, while block 1, of class A, stays with picture 0.
    g.tray->blockTypeSprites[1] = g.tray->blockTypeSprites[3];
    g.tray->SetShapeContainerBlockImage();
    EXPECT_EQ(shape->ShapeBlocks[0].block->get<engine::Image>()->picture, g.tray->blockTypeSprites[3]);
    EXPECT_EQ(shape->ShapeBlocks[1].block->get<engine::Image>()->picture, g.tray->blockTypeSprites[0]);
    EXPECT_EQ(shape->ShapeBlocks[2].block->get<engine::Image>()->picture, g.tray->blockTypeSprites[3]);
}
