// A shape still held when the game is covered or left (the back key, a screen opened by another finger,
// the application going to the background) flies back to its slot: nothing lands behind the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "play/PlayGame.h"
#include "game/frame/InputManager.h"
#include "game/frame/StackManager.h"

using namespace play_testing;
using game::BlockType;

namespace {

constexpr BlockType A = BlockType::A, B = BlockType::B;

}  // namespace

TEST(CoveredDrag, TheHeldShapeGoesBackAndNothingIsPlaced) {
    struct Case {
        const char* name;
        std::function<void(PlayGame&)> cover;
        bool pausedScreen;  // the pause screen is what covers the game
    } cases[] = {
        {"back key", [](PlayGame& g) { g.h.back(); }, true},
        {"pause button pressed by another finger", [](PlayGame& g) { ASSERT_TRUE(g.h.tap("GamePlay/btn-pause")); }, true},
        {"application to the background",
         [](PlayGame& g) {
             g.h.pauseApp(true);
             g.h.pauseApp(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame g;
        g.fill({"ABABAB..."});
        game::ShapeInfo* shape = g.give(0, kRow3, {A, B, A});
        ASSERT_TRUE(shape);
        game::StackManager& stack = game::StackManager::Instance(g.h.world);
        game::InputManager& input = *game::InputManager::Find(g.h.world);
        const auto notPlaced = [&] {
            const auto& played = g.h.world.playedClips();
            return std::count(played.begin(), played.end(), g.view->blockNotPlacedSound->name);
        };

        g.hold(*shape, 0, 6, 1);  // would complete row 0: previewed and marked
        ASSERT_EQ(g.view->highlightingBlocks.size(), 3u);
        ASSERT_FALSE(g.view->breakMarkBlocks.empty());

        c.cover(g);
        EXPECT_EQ(stack.Peek() == "Paused", c.pausedScreen);
        EXPECT_FALSE(g.view->currentShape);
        EXPECT_FALSE(input.isTouching);
        EXPECT_TRUE(g.view->highlightingBlocks.empty());
        EXPECT_TRUE(g.view->breakMarkBlocks.empty());
        EXPECT_EQ(g.cell(0, 6).blockType, BlockType::NONE) << "the preview is gone";
        EXPECT_EQ(notPlaced(), 1);

        g.release(1);  // over the place it was previewed at
        g.h.advance(0.3f);
        EXPECT_EQ(g.play->State().MoveCount, 0);
        EXPECT_EQ(g.row(0), "ABABAB...");
        EXPECT_EQ(shape->node().localPosition(), engine::Vec2(0, 0)) << "home in its slot";
        EXPECT_FLOAT_EQ(shape->node().localScale().x, game::Const::CONTAINER_SHAPE_SCALE);

        // Back in the game, the same shape is picked up and placed as usual.
        if (c.pausedScreen) {
            ASSERT_TRUE(g.h.tap("Paused/btn-close"));
        }
        g.h.advance(0.3f);
        g.drop(*shape, 0, 6);
        EXPECT_EQ(g.play->State().MoveCount, 1);
        g.h.advance(0.5f);
        EXPECT_EQ(g.row(0), ".........");
    }
}
