// The game-play screen's effects on the real scene: what a held shape's drop would complete and take
// lit on the board, the combo of clearing drops in a row, the vibrations of a drop and a clear, the new
// best celebrated once, and every effect over once its time is up, so that the screen sleeps again.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/ParticleEmitter.h"
#include "game/effects/PlayEffects.h"
#include "play/PlayGame.h"

using namespace play_testing;
using game::BlockType;
using Rows = std::vector<std::string>;

namespace {

constexpr BlockType A = BlockType::A, B = BlockType::B;

// Needs the play scene already running in g, since the pointer from Find is dereferenced as it is.
game::PlayEffects& Effects(PlayGame& g) { return *game::PlayEffects::Find(g.h.world); }

// Board indices as (row, column) pairs, sorted.
std::vector<std::pair<int, int>> Cells(const game::CellOverlay& overlay) {
    std::vector<std::pair<int, int>> cells;
    // A board index is row * 9 + column, so index 17 becomes (1, 8).
    for (int i : overlay.shown()) cells.emplace_back(i / 9, i % 9);
    // Sorting makes the comparison independent of the order in which the overlay shows its cells;
    // expected lists must therefore be in row, then column order.
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<std::pair<int, int>> Row(int r) {
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < 9; ++c) cells.emplace_back(r, c);
    return cells;
}

// A shape without a CanvasGroup counts as fully opaque, so the same check serves before, during
// and after a hold.
float Opacity(const game::ShapeInfo& shape) {
    const auto* group = shape.node().get<engine::CanvasGroup>();
    return group ? group->alpha : 1.0f;
}

}  // namespace

// Each case holds a three-block shape over row 0, columns 6 to 8, and reads the overlays mid-drag.
// It then takes the touch off the board and back before releasing it, so the hints are checked
// through a whole cycle of showing, hiding, showing and ending.
TEST(DropHints, LightWhatTheDropWouldCompleteAndTake) {
    struct Case {
        const char* name;
        Rows board;
        std::vector<BlockType> classes;
        std::vector<std::pair<int, int>> lit, taken;
    };
    // In the second board the shape makes row 0 all A, so the A blocks at (1, 0) and (2, 8) are
    // taken from outside the row while the B at (1, 3) stays. In the last board columns 4 and 5
    // stay empty after the drop, so no line is lit, yet the landing cells still are.
    const Case cases[] = {
        {"a mixed row", {"ABABAB..."}, {A, B, A}, Row(0), {}},
        {"a row of A takes the other A blocks", {"AAAAAA...", "A...B....", "........A"}, {A, A, A}, Row(0),
         {{1, 0}, {2, 8}}},
        {"a row and the area it fills",
         {"ABABAB...", "......BAB", "......ABA"}, {A, B, A}, [] {
             auto cells = Row(0);
             // Row(0) already holds the top three cells of the area, so only rows 1 and 2 are
             // added: 9 + 6 = 15 cells, each listed once.
             for (int r = 1; r < 3; ++r)
                 for (int c = 6; c < 9; ++c) cells.emplace_back(r, c);
             std::sort(cells.begin(), cells.end());
             return cells;
         }(),
         {}},
        {"nothing completes", {"ABAB....."}, {A, B, A}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame g;
        g.fill(c.board);
        game::ShapeInfo* shape = g.give(0, kRow3, c.classes);
        ASSERT_TRUE(shape);
        // The touch stays down after this call, and the hints exist only while it does.
        g.hold(*shape, 0, 6);
        game::PlayEffects& fx = Effects(g);
        EXPECT_EQ(Cells(fx.hints.lines), c.lit);
        EXPECT_EQ(Cells(fx.hints.taken), c.taken);
        EXPECT_EQ(Cells(fx.hints.landing), (std::vector<std::pair<int, int>>{{0, 6}, {0, 7}, {0, 8}}));
        EXPECT_LT(Opacity(*shape), 1.0f) << "the landing place reads through the held shape";
        if (!c.lit.empty()) {
            // Lit in the colour of the shape, over the cells, under the tray.
            const engine::Node* glow = g.h.find("GamePlay/DropLines/Cell-0-0");
            ASSERT_TRUE(glow && glow->activeInHierarchy());
            // The alpha is set to 1 before comparing, so the glow may be translucent and only its
            // colour has to match.
            EXPECT_EQ(glow->get<engine::Image>()->color.withAlpha(1), fx.classColours[0]);
            EXPECT_EQ(glow->worldPosition().x, g.cell(0, 0).node().worldPosition().x);
        }

        // Off the board: nothing lit, the shape opaque again; back over the place: lit again.
        g.h.pointerMove({0, 600});
        g.h.step();
        EXPECT_TRUE(fx.hints.lines.shown().empty());
        EXPECT_TRUE(fx.hints.taken.shown().empty());
        EXPECT_TRUE(fx.hints.landing.shown().empty());
        EXPECT_EQ(Opacity(*shape), 1.0f);
        // The touch has not ended, so the hints must come back from a move alone, without a new
        // press.
        g.h.pointerMove(g.target);
        g.h.step();
        EXPECT_EQ(Cells(fx.hints.lines), c.lit);
        g.release();
        EXPECT_TRUE(fx.hints.lines.shown().empty()) << "the drop ends the hints";
        EXPECT_TRUE(fx.hints.landing.shown().empty());
    }
}

TEST(DragShadow, EasesOutUnderTheLiftedShapeAndGoesWithTheTouch) {
    PlayGame g;
    game::ShapeInfo* shape = g.give(0, kRow3, {A, B, A});
    ASSERT_TRUE(shape);
    g.hold(*shape, 6, 0);
    const engine::Node* layer = g.h.find("GamePlay/DragShadow");
    ASSERT_TRUE(layer && layer->activeInHierarchy());
    // The shadow eases out over time, so its offset is read after 0.3 s and not in the first
    // frame.
    g.h.advance(0.3f);
    const engine::Node* first = g.h.find("GamePlay/DragShadow/Block-0");
    ASSERT_TRUE(first && first->activeInHierarchy());
    const engine::Vec2 under = shape->firstBlock.block->worldPosition();
    EXPECT_GT(first->worldPosition().x, under.x) << "the shadow falls beside the lifted block";
    EXPECT_LT(first->worldPosition().y, under.y);
    g.release();
    // activeSelf asks about the layer's own switch, so a hidden parent could not make this pass.
    EXPECT_FALSE(layer->activeSelf());
    EXPECT_EQ(g.cell(6, 0).blockType, A) << "the shape lands under its picture";
}

// Two clearing drops raise the count to 2 and a third drop that completes nothing resets it. The
// whole run is played once per language, because the words are translated.
TEST(Combo, CountsClearingDropsInARowAndEndsWithADropThatClearsNothing) {
    for (const char* lang : {"en", "ko"}) {
        SCOPED_TRACE(lang);
        PlayGame g({.textPrefs = {{"currentLangCode", lang}}});
        // Both rows lack only columns 6 to 8. The shapes below fill them with mixed colours, so
        // the first clear takes nothing from the row that the second drop needs.
        g.fill({"ABABAB...", "BABABA..."});
        game::ShapeInfo* first = g.give(0, kRow3, {A, B, A});
        game::ShapeInfo* second = g.give(1, kRow3, {B, A, B});
        game::ShapeInfo* third = g.give(2, kOne, {A});
        ASSERT_TRUE(first && second && third);
        game::PlayEffects& fx = Effects(g);
        const engine::Node* words = g.h.find("GamePlay/Combo");
        ASSERT_TRUE(words);

        g.drop(*first, 0, 6);
        EXPECT_EQ(fx.combo.count(), 1);
        EXPECT_FALSE(words->activeSelf()) << "one clear is no combo yet";
        // The pause between two drops does not break the run; the next drop still counts as the
        // second.
        g.h.advance(0.5f);
        g.drop(*second, 1, 6);
        EXPECT_EQ(fx.combo.count(), 2);
        ASSERT_TRUE(words->activeInHierarchy());
        EXPECT_EQ(words->get<engine::Text>()->text, std::string(lang) == "ko" ? "콤보 x2" : "COMBO x2");
        // The run is for show: each mixed row still scores its 3 + 18.
        EXPECT_EQ(g.score->Score, 2 * 21);
        // Time alone hides the words here, before any further drop is made.
        g.h.advance(2.0f);
        EXPECT_FALSE(words->activeSelf()) << "the words go after their moment";

        g.drop(*third, 5, 0);
        EXPECT_EQ(fx.combo.count(), 0);
        EXPECT_FALSE(words->activeSelf());
    }
}

TEST(Combo, GrowsWithTheRun) {
    PlayGame g;
    // Each row lacks only column 8, so every single block dropped there clears one row and
    // lengthens the run by one.
    g.fill({"ABABABAB.", "BABABABA.", "ABABABAB.", "BABABABA."});
    game::PlayEffects& fx = Effects(g);
    const engine::Node* words = g.h.find("GamePlay/Combo");
    float lastScale = 0;
    for (int run = 1; run <= 4; ++run) {
        // Alternating the class keeps every row mixed. The colour rule would otherwise take blocks
        // out of the rows still waiting for their turn.
        game::ShapeInfo* one = g.give(0, kOne, {run % 2 ? A : B});
        ASSERT_TRUE(one);
        g.drop(*one, run - 1, 8);
        EXPECT_EQ(fx.combo.count(), run);
        g.h.advance(0.5f);
        // A run of one shows no words, so measuring begins at run 2. There lastScale is still 0
        // and any positive scale passes; runs 3 and 4 make the real comparisons.
        if (run < 2) continue;
        EXPECT_GT(words->localScale().x, lastScale) << "run " << run;
        lastScale = words->localScale().x;
    }
}

TEST(Vibration, ATickOnADropAndAStrongerOneOnAClearFollowingTheSwitch) {
    struct Case {
        const char* name;
        Rows board;
        bool vibesOff;
        int ticks, strong;
    };
    // The dropped shape is always three A blocks, so the board alone decides the outcome. In the
    // one-colour case the strong count must stay at 1: the effects may not add a second vibration
    // to the one the rules already give.
    const Case cases[] = {
        {"a drop that clears nothing", {"........."}, false, 1, 0},
        {"a drop that clears a mixed row", {"ABABAB..."}, false, 1, 1},
        {"a row of one colour: the rules' own vibration", {"AAAAAA..."}, false, 1, 1},
        {"switched off", {"ABABAB..."}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::HarnessOptions options;
        // The stored value runs against its name: 1 switches vibrations off, and leaving the key
        // unset keeps them on.
        if (c.vibesOff) options.intPrefs["isVibesEnabled"] = 1;
        PlayGame g(options);
        g.fill(c.board);
        game::ShapeInfo* shape = g.give(0, kRow3, {A, A, A});
        ASSERT_TRUE(shape);
        g.drop(*shape, 0, 6);
        // Counting after half a second also catches a vibration that comes late, such as an
        // unwanted second one.
        g.h.advance(0.5f);
        EXPECT_EQ(g.h.platform.lightVibrations, c.ticks);
        EXPECT_EQ(g.h.platform.vibrations, c.strong);
    }
}

TEST(NewBest, IsCelebratedOnceWithTheScorePulsing) {
    testing_support::HarnessOptions options;
    // The old best must be stored before the scene is built. Clearing one mixed row scores 3 + 18
    // = 21, so the first drop already beats 10.
    options.intPrefs["BestScore_CLASSIC"] = 10;
    PlayGame g(options);
    g.fill({"ABABAB...", "BABABA..."});
    game::ShapeInfo* first = g.give(0, kRow3, {A, B, A});
    game::ShapeInfo* second = g.give(1, kRow3, {B, A, B});
    ASSERT_TRUE(first && second);
    game::PlayEffects& fx = Effects(g);
    ASSERT_TRUE(fx.scoreText);
    const engine::Node& score = fx.scoreText->node();

    g.drop(*first, 0, 6);
    g.h.advance(0.7f);
    EXPECT_EQ(fx.newBestShown(), 1);
    bool pulsed = false;
    // The pulse rises and falls, so one reading could miss its peak. Twenty frames are sampled,
    // and pulsed stays true once any of them exceeds 1.05.
    for (int i = 0; i < 20; ++i) {
        pulsed = pulsed || score.localScale().x > 1.05f;
        g.h.step();
    }
    EXPECT_TRUE(pulsed);
    g.h.advance(2.0f);
    EXPECT_FLOAT_EQ(score.localScale().x, 1.0f) << "the pulse ends at rest";

    // This drop brings the score to 42, above the old best again, so a celebration tied only to
    // beating that best would be counted twice.
    g.drop(*second, 1, 6);
    g.h.advance(0.7f);
    EXPECT_EQ(fx.newBestShown(), 1) << "once a game";
}

// Every effect ends: after a colour clear, a combo and a shape sent home, nothing on the screen moves
// and the loop has no frame to draw.
TEST(PlayEffectsIdle, NothingIsLeftRunningOnceTheEffectsAreOver) {
    PlayGame g;
    // The colour rule takes every A block, so the second row is of the other two classes.
    g.fill({"AAAAAA...", "A.BABA...", "........A", "BCBCBC..."});
    game::ShapeInfo* colour = g.give(0, kRow3, {A, A, A});
    game::ShapeInfo* mixed = g.give(1, kRow3, {B, BlockType::C, B});
    game::ShapeInfo* missed = g.give(2, kOne, {B});
    ASSERT_TRUE(colour && mixed && missed);
    g.drop(*colour, 0, 6);
    game::PlayEffects& fx = Effects(g);
    // Seeing the burst play first gives the later check that it has stopped its meaning.
    EXPECT_TRUE(fx.burst.playing());
    // No time passes after the colour clear, so the effects of both clears and the combo overlap.
    g.drop(*mixed, 3, 6);
    // Held over the board, then let go off it: it flies home.
    g.hold(*missed, 5, 5);
    g.h.pointerMove({0, 600});
    g.h.step();
    g.h.pointerUp({0, 600});
    g.h.step();

    // These 4 s must outlast the longest effect; a longer effect added later needs a longer wait
    // here.
    g.h.advance(4.0f);
    EXPECT_FALSE(fx.burst.playing());
    EXPECT_EQ(g.h.world.tweens().activeCount(), 0u);
    for (const auto* emitter : g.h.world.root().getAllInChildren<engine::ParticleEmitter>(true))
        EXPECT_FALSE(emitter->isAlive());
    // Only a far timer of another part of the game (no effect's) may wake it.
    EXPECT_FALSE(g.h.world.needsFrame());
    // nextFrameDue is a point in world time, hence the subtraction. It is infinite when nothing is
    // due, which passes too.
    EXPECT_GT(g.h.world.nextFrameDue() - g.h.world.time(), 1.0) << "the loop sleeps until the next input or timer";
}
