// The game's flow and its play view on the real game-play screen: placing, clears and their points, the colour rule,
// break marks, picking up and sending back, a second finger, the fit test and move check, the new best
// and the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "PlayGame.h"
#include "game/frame/InputManager.h"
#include "game/frame/StackManager.h"
#include "game/hud/GamePlayUI.h"

using namespace play_testing;
using game::BlockType;
using Rows = std::vector<std::string>;

namespace {

constexpr BlockType A = BlockType::A, B = BlockType::B;

void ExpectAt(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

int Played(PlayGame& g, const engine::AudioClip* clip) {
    const auto& played = g.h.world.playedClips();
    return clip ? static_cast<int>(std::count(played.begin(), played.end(), clip->name)) : 0;
}

struct ClearCase {
    const char* name;
    Rows board;
    std::vector<std::pair<int, int>> form;
    std::vector<BlockType> classes;
    int row, column;                    // where the first block goes
    int points;
    int popupIndex;                     // -1: the pop-up over the line or area
    std::optional<std::pair<int, int>> popupCell;  // its cell, when it sits on one
    Rows after;                          // the rows after the clear, when checked
};

// A full board but for its last cell, and a tray of one block, a row and a column of three: only the
// block fits.
std::tuple<game::ShapeInfo*, game::ShapeInfo*, game::ShapeInfo*> OneRoomAndThreeShapes(PlayGame& g) {
    Rows full(9, "ABABABABA");
    full[8] = "ABABABAB.";
    g.fill(full);
    return {g.give(0, kOne, {A}), g.give(1, kRow3, {A, B, A}), g.give(2, kColumn3, {B, A, B})};
}

}  // namespace

TEST(Clearing, PointsPopUpAndWhatBreaks) {
    const ClearCase cases[] = {
        {"one mixed row", {"ABABAB..."}, kRow3, {A, B, A}, 0, 6, 21, -1, std::nullopt, {"........."}},
        {"a row holding a bomb", {"A*BABA..."}, kRow3, {A, B, A}, 0, 6, 21, -1, std::nullopt, {"........."}},
        {"single-coloured row and the other B blocks", {"BBBBBB...", "B...A....", ".........", ".......B."},
         kRow3, {B, B, B}, 0, 6, 48 + 2 * 2, 1, std::nullopt, {".........", "....A....", ".........", "........."}},
        {"two mixed rows", {"ABABABAB.", "BABABABA.", "A.BABA.A."}, kColumn3, {A, B, A}, 0, 8, 39, 0,
         std::nullopt, {".........", ".........", "A.BABA.AA"}},
        {"a row and a column through one cell",
         {"ABABAB...", "........A", "........B", "........A", "........B", "........A", "........B", "........A",
          "........B"},
         kRow3, {A, B, A}, 0, 6, 39, 0, std::nullopt,
         {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."}},
        {"one mixed column", {".........", ".........", ".........", "A........", "B........", "A........",
                              "B........", "A........", "B........"},
         kColumn3, {A, B, A}, 0, 0, 21, -1, std::make_pair(4, 0), {}},
        {"one mixed area", {".........", ".........", ".........", "...ABA...", ".........", "...BAB..."}, kRow3,
         {A, B, A}, 4, 3, 21, -1, std::make_pair(4, 4), {}},
        {"two mixed areas", {"ABABAB...", "BABABA...", "A...BA..."}, kRow3, {B, A, B}, 2, 1, 75, 0, std::nullopt,
         {".........", ".........", "........."}},
        {"single-coloured area and the other A blocks",
         {"B........", ".........", ".........", "...AAA...", ".........", "...AAA...", ".........", ".........",
          "A........"},
         kRow3, {A, A, A}, 4, 3, 48 + 2, 1, std::nullopt,
         {"B........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame g;
        g.fill(c.board);
        game::ShapeInfo* shape = g.give(0, c.form, c.classes);
        ASSERT_TRUE(shape);
        const int before = g.score->Score;
        g.drop(*shape, c.row, c.column);
        EXPECT_EQ(g.play->State().MoveCount, 1);
        EXPECT_EQ(g.score->Score - before, c.points);

        const auto& popup = g.score->lastPopup;
        EXPECT_TRUE(popup.shown);
        EXPECT_EQ(popup.text, "+" + std::to_string(c.points));
        if (c.popupIndex >= 0) {
            EXPECT_EQ(popup.form, "centre");
            EXPECT_EQ(popup.index, c.popupIndex);
        } else {
            EXPECT_EQ(popup.form, "position");
        }
        if (c.popupCell) {
            engine::Vec2 at = g.cell(c.popupCell->first, c.popupCell->second).node().worldPosition();
            EXPECT_NEAR(popup.position.x, at.x, 0.01);
            EXPECT_NEAR(popup.position.y, at.y, 0.01);
        }

        g.h.advance(1.0f);
        for (int r = 0; r < static_cast<int>(c.after.size()); ++r) EXPECT_EQ(g.row(r), c.after[r]) << "row " << r;
    }
}

TEST(Placing, NothingCompletedScoresOnePointPerCellWithoutAPopUp) {
    PlayGame g;
    g.fill({"AB.......", "........."});
    game::ShapeInfo* shape = g.give(0, kColumn3, {A, B, A});
    ASSERT_TRUE(shape);
    g.drop(*shape, 0, 4);
    EXPECT_EQ(g.play->State().MoveCount, 1);
    EXPECT_EQ(g.score->Score, 3);
    EXPECT_FALSE(g.score->lastPopup.shown);
    EXPECT_EQ(Played(g, g.view->blockPlaceSound), 1);
    EXPECT_EQ(Played(g, g.view->lineClear1), 0);
    const std::pair<int, BlockType> placed[] = {{0, A}, {1, B}, {2, A}};
    for (const auto& [row, type] : placed) {
        const game::Block& b = g.cell(row, 4);
        EXPECT_TRUE(b.isFilled);
        EXPECT_EQ(b.blockType, type);
        EXPECT_EQ(b.blockID, 5) << "the shape's ID";
        EXPECT_EQ(b.blockImage->color, engine::Color::white());
    }

    // The next shape's drag and drop leave the blocks already placed as they are shown.
    game::ShapeInfo* next = g.give(1, kOne, {B});
    ASSERT_TRUE(next);
    g.drop(*next, 5, 5);
    for (const auto& [row, type] : placed) {
        const game::Block& b = g.cell(row, 4);
        EXPECT_EQ(b.blockType, type) << "row " << row;
        ASSERT_TRUE(b.blockImage);
        EXPECT_NE(b.blockImage->picture, nullptr) << "row " << row;
        EXPECT_EQ(b.blockImage->color, engine::Color::white()) << "row " << row;
    }
}

TEST(Clearing, CellsBreakOneByOneWithABurstEach) {
    PlayGame g;
    g.fill({"ABABAB..."});
    game::ShapeInfo* shape = g.give(0, kRow3, {A, B, A});
    ASSERT_TRUE(shape);
    g.drop(*shape, 0, 6);
    // The first cell breaks at the drop, then one after each 0.02 s wait (two frames at 60 per second).
    EXPECT_EQ(g.row(0), ".BABABABA");
    g.h.step();
    g.h.step();
    EXPECT_EQ(g.row(0), "..ABABABA");
    g.h.advance(0.3f);
    EXPECT_EQ(g.row(0), ".........");

    auto shown = [&](int type) {
        int n = 0;
        for (const auto& e : g.view->actionPanels[type]->children()) n += e->activeSelf();
        return n;
    };
    EXPECT_EQ(shown(0), 5);  // A blocks
    EXPECT_EQ(shown(1), 4);  // B blocks
    // Once their particles have died the bursts hide and wait in their panel for the next clear.
    g.h.advance(2.0f);
    EXPECT_EQ(shown(0) + shown(1), 0);
    const std::size_t pooled = g.view->actionPanels[0]->childCount();
    g.fill({"ABABAB..."});
    shape = g.give(0, kRow3, {A, B, A});
    g.drop(*shape, 0, 6);
    g.h.advance(0.3f);
    EXPECT_EQ(g.view->actionPanels[0]->childCount(), pooled);
}

TEST(Clearing, TwoClearsRunAtOnceEachBreakingItsOwnCells) {
    PlayGame g;
    g.fill({"ABABABAB.", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
            "BABABABA."});
    game::ShapeInfo* first = g.give(0, kOne, {A});
    game::ShapeInfo* second = g.give(1, kOne, {B});
    ASSERT_TRUE(first && second);
    g.drop(*first, 0, 8);
    g.drop(*second, 8, 8);  // while row 0 is still breaking
    EXPECT_EQ(g.h.world.scheduler().runningCount(*g.view), 2u);
    g.h.advance(1.0f);
    EXPECT_EQ(g.row(0), ".........");
    EXPECT_EQ(g.row(8), ".........");
    EXPECT_EQ(g.score->Score, 2 * (1 + 18));
    EXPECT_EQ(g.play->State().MoveCount, 2);
    EXPECT_TRUE(g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]));
    EXPECT_FALSE(g.tray->ShapeInSlot(*g.tray->ShapeContainers[1]));
}

// The cell (0, 8) is still breaking in row 0's clear when the next drop comes: it is empty in the game
// already, so a block may go there, and the row's clear leaves it be.
TEST(Clearing, ACellStillBreakingIsFreeAndKeepsTheBlockPlacedOnIt) {
    PlayGame g;
    g.fill({"ABABABAB.", "........A", "........B", "........A", "........B", "........A", "........B", "........A",
            "........."});
    game::ShapeInfo* first = g.give(0, kOne, {A});
    game::ShapeInfo* second = g.give(1, kOne, {B});
    ASSERT_TRUE(first && second);
    g.drop(*first, 0, 8);
    EXPECT_EQ(g.cell(0, 8).isFilled, true) << "shown until the row's clear reaches it";
    EXPECT_FALSE(g.play->State().boardState.cells[8].isFilled);
    g.drop(*second, 0, 8);
    EXPECT_EQ(g.play->State().MoveCount, 2) << "the cell is free";
    EXPECT_EQ(g.cell(0, 8).blockType, B);
    g.h.advance(1.0f);
    EXPECT_EQ(g.row(0), "........B");
    for (int r = 0; r < 8; ++r) EXPECT_TRUE(g.cell(r, 8).isFilled) << r;
    EXPECT_EQ(g.score->Score, (1 + 18) + 1);
}

// A clear with no placed cells (as the rescue makes) breaks whole lines, empty cells too, for no points.
TEST(Clearing, AClearWithoutAPlacementScoresNothing) {
    PlayGame g;
    g.fill({".........", ".........", ".........", ".........", "AB.B....A"});
    // The rescue of a board without moves clears the middle rows and columns.
    game::GameState offered = g.play->State();
    offered.rescueOffer = game::GameOverReason::OUT_OF_MOVES;
    g.play->SetState(std::move(offered));
    g.play->OnRescueDone(false);
    g.h.advance(1.5f);
    EXPECT_EQ(g.row(4), ".........");
    EXPECT_EQ(g.score->Score, 0);
    EXPECT_FALSE(g.score->lastPopup.shown);
    EXPECT_EQ(Played(g, g.view->lineClear1), 1);
    int bursts = 0;
    for (engine::Node* panel : g.view->actionPanels) bursts += static_cast<int>(panel->childCount());
    EXPECT_EQ(bursts, 4) << "empty cells break without a burst";
}

// The tutorial keeps no score, but a clear still breaks its cells and then moves the lesson on one step
// behind a second with input suspended.
TEST(Clearing, ATutorialClearAdvancesTheTutorialAfterASecondWithoutInput) {
    PlayGame g({}, game::GameMode::TUTORIAL);
    ASSERT_EQ(g.play->tutorialStep, 0);
    // The first step's mixed row, completed on the centre cell, the only one that takes a drop.
    game::ShapeInfo* shape = g.give(0, kOne, {A});
    ASSERT_TRUE(shape);
    g.drop(*shape, 4, 4);
    EXPECT_EQ(g.score->Score, 0);
    EXPECT_EQ(g.score->lastPopup.text, "+19");

    g.h.advance(0.5f);
    EXPECT_EQ(g.row(4), ".........");
    EXPECT_FALSE(game::InputManager::isTouchAvailable(g.h.world));
    EXPECT_EQ(g.play->tutorialStep, 0);
    g.h.advance(1.0f);
    EXPECT_TRUE(game::InputManager::isTouchAvailable(g.h.world));
    EXPECT_EQ(g.play->tutorialStep, 1);
    EXPECT_EQ(g.score->Score, 0);
}

TEST(Dragging, PreviewAndBreakMarksFollowTheShape) {
    PlayGame g;
    g.fill({"AAAAAA...", "A...B...."});
    game::ShapeInfo* shape = g.give(0, kRow3, {A, A, A});
    ASSERT_TRUE(shape);
    g.hold(*shape, 0, 6);

    EXPECT_EQ(g.cell(0, 7).blockType, A);
    EXPECT_FALSE(g.cell(0, 7).isFilled);
    EXPECT_FLOAT_EQ(g.cell(0, 7).blockImage->color.a, 0.5f);
    ASSERT_EQ(g.view->breakMarkBlocks.size(), 10u);  // the row and the other A block
    engine::Image& extra = *g.cell(1, 0).blockImage;
    EXPECT_LT(extra.color.r, 0.6f);
    g.h.advance(0.5f);
    EXPECT_GT(extra.color.r, 0.6f);  // pulsing towards full brightness
    EXPECT_LT(extra.color.r, 1.0f);
    EXPECT_EQ(g.cell(1, 4).blockImage->color, engine::Color::white()) << "B is not marked";

    // Off the board: no preview, no marks, colours back to normal.
    g.h.pointerMove({0, 600});
    g.h.step();
    EXPECT_TRUE(g.view->breakMarkBlocks.empty());
    EXPECT_EQ(extra.color, engine::Color::white());
    EXPECT_EQ(g.cell(0, 7).blockType, BlockType::NONE);
    g.h.advance(0.5f);
    EXPECT_EQ(extra.color, engine::Color::white()) << "the pulse was stopped";

    // Back over the place, then over a place that completes nothing.
    g.h.pointerMove(g.target);
    g.h.step();
    EXPECT_EQ(g.view->breakMarkBlocks.size(), 10u);
    g.h.pointerMove(g.target + (g.cell(3, 6).node().worldPosition() - g.cell(0, 6).node().worldPosition()));
    g.h.step();
    EXPECT_TRUE(g.view->breakMarkBlocks.empty());
    EXPECT_EQ(g.cell(3, 7).blockType, A);
}

TEST(Dragging, PickingUpLiftsTheShapeAboveTheFingerAtBoardScale) {
    PlayGame g;
    for (int slot = 0; slot < 3; ++slot) g.clearSlot(*g.tray->ShapeContainers[slot]);
    g.tray->ShowDeal(g.play->State(), nullptr);
    game::ShapeInfo* shape = g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]);
    ASSERT_TRUE(shape);
    g.h.advance(0.1f);  // still sliding in
    const engine::Vec2 finger = shape->node().worldPosition();
    g.h.pointerDown(finger);
    g.h.step();
    ASSERT_EQ(g.view->currentShape.get(), shape);
    EXPECT_EQ(Played(g, g.view->blockSelectSound), 1);
    EXPECT_FLOAT_EQ(shape->node().localScale().x, 1.0f);
    const engine::Vec2 lifted = finger + engine::Vec2(0, 100);
    ExpectAt(shape->node().worldPosition(), lifted);
    g.h.advance(0.3f);
    ExpectAt(shape->node().worldPosition(), lifted);  // the slide-in no longer pulls it
}

// A clear that ends while the next shape is held packs the tray without taking the shape away.
TEST(Dragging, AHeldShapeStaysUnderTheFingerWhenTheTrayPacks) {
    PlayGame g;
    g.fill({"ABABABAB."});
    game::ShapeInfo* clearing = g.give(0, kOne, {A});
    game::ShapeInfo* held = g.give(1, kOne, {B});
    ASSERT_TRUE(clearing && held);
    g.drop(*clearing, 0, 8);
    g.hold(*held, 5, 5);
    const engine::Vec2 at = held->node().worldPosition();
    g.h.advance(0.6f);
    ASSERT_EQ(g.row(0), ".........");
    EXPECT_EQ(g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]), held);
    ExpectAt(held->node().worldPosition(), at);
    g.release();
    EXPECT_EQ(g.cell(5, 5).blockType, B);
}

// A marked cell that a running clear breaks stops pulsing: an empty cell shows nothing.
TEST(Dragging, AMarkedCellBrokenByARunningClearStaysEmpty) {
    PlayGame g;
    Rows board(9, ".......A.");
    board[0] = "ABABABAB.";
    g.fill(board);
    game::ShapeInfo* clearing = g.give(0, kOne, {B});
    game::ShapeInfo* held = g.give(1, kOne, {B});
    ASSERT_TRUE(clearing && held);
    g.drop(*clearing, 0, 8);  // row 0 breaks cell by cell
    g.hold(*held, 0, 7);      // free already, not broken yet: column 7 would complete through it
    game::Block& corner = g.cell(0, 7);
    ASSERT_NE(std::find(g.view->breakMarkBlocks.begin(), g.view->breakMarkBlocks.end(), &corner),
              g.view->breakMarkBlocks.end());

    g.h.advance(0.5f);
    EXPECT_EQ(corner.blockImage->color.a, 0.0f);
    g.h.pointerMove({0, 600});  // off the board: the marks go
    g.h.step();
    ASSERT_FALSE(corner.isFilled);
    EXPECT_EQ(corner.blockImage->color.a, 0.0f);
    g.release();
}

TEST(Dragging, AShapeThatDoesNotFitFliesBack) {
    PlayGame g;
    game::ShapeInfo* shape = g.give(1, kRow3, {A, B, A});
    ASSERT_TRUE(shape);
    g.hold(*shape, 0, 7);  // the third block would leave the board
    EXPECT_TRUE(g.view->highlightingBlocks.empty());
    EXPECT_EQ(g.cell(0, 7).blockType, BlockType::NONE);
    EXPECT_FLOAT_EQ(shape->node().localScale().x, g.h.world.root().getInChildren<game::GameBoardGenerator>()->BlockSize);
    g.release();

    EXPECT_EQ(g.play->State().MoveCount, 0);
    EXPECT_EQ(Played(g, g.view->blockNotPlacedSound), 1);
    EXPECT_FALSE(shape->node().get<engine::Image>()->raycastTarget) << "not to be caught while flying";
    g.h.advance(0.25f);
    EXPECT_EQ(shape->node().localPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(shape->node().localScale().x, game::Const::CONTAINER_SHAPE_SCALE);
    EXPECT_TRUE(shape->node().get<engine::Image>()->raycastTarget);
    EXPECT_EQ(g.row(0), ".........");
}

TEST(Dragging, AGreyedShapeAlertsWhileHeld) {
    PlayGame g;
    g.fill(Rows(9, "A.A.A.A.A"));
    game::ShapeInfo* row = g.give(0, kRow3, {A, B, A});
    ASSERT_TRUE(row);
    g.play->CheckMoves();
    ASSERT_FALSE(row->canPlace);
    engine::Node* alert = game::GamePlayUI::Find(g.h.world)->alert;
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->activeSelf());

    g.hold(*row, 0, 1);
    EXPECT_TRUE(alert->activeSelf());
    g.h.advance(2.5f);
    EXPECT_TRUE(alert->activeSelf()) << "it stays while the shape is held";
    g.release();
    EXPECT_FALSE(alert->activeSelf());
    EXPECT_EQ(g.play->State().MoveCount, 0);
}

// A clear still breaking when the tray is checked leaves a shape greyed that fits once the clear ends;
// the alert its pick-up opened must not outlive the hold.
TEST(Dragging, TheAlertOfAGreyedShapeGoesWithTheReleaseWhenAClearMadeRoom) {
    for (const bool placeIt : {false, true}) {
        SCOPED_TRACE(placeIt ? "placed" : "sent back");
        PlayGame g;
        Rows board(9, "A.A.A.A.A");
        board[0] = "ABABABAB.";
        g.fill(board);
        game::ShapeInfo* clearing = g.give(0, kOne, {B});
        game::ShapeInfo* row = g.give(1, kRow3, {A, B, A});
        ASSERT_TRUE(clearing && row);
        g.play->CheckMoves();
        ASSERT_FALSE(row->canPlace);
        engine::Node* alert = game::GamePlayUI::Find(g.h.world)->alert;
        ASSERT_TRUE(alert);

        g.drop(*clearing, 0, 8);  // row 0 breaks cell by cell
        g.hold(*row, placeIt ? 0 : 4, placeIt ? 0 : 1);
        EXPECT_TRUE(alert->activeSelf());
        g.h.advance(0.6f);
        ASSERT_EQ(g.row(0), ".........");
        ASSERT_TRUE(row->canPlace) << "the clear's own check found room";
        if (placeIt) {
            g.h.pointerMove(g.target + engine::Vec2(1, 0));  // a drag event over the room now made
            g.h.step();
        }
        g.release();
        EXPECT_FALSE(alert->activeSelf());
        EXPECT_EQ(g.play->State().MoveCount, placeIt ? 2 : 1);
    }
}

TEST(Dragging, ASecondFingerNeitherPicksUpNorDrops) {
    PlayGame g;
    game::ShapeInfo* first = g.give(0, kOne, {A});
    game::ShapeInfo* second = g.give(1, kOne, {B});
    ASSERT_TRUE(first && second);
    const engine::Vec2 secondAt = second->node().worldPosition();
    g.hold(*first, 4, 4);

    g.h.pointerDown(secondAt, 1);
    g.h.step();
    g.h.pointerUp(secondAt, 1);
    g.h.step();
    EXPECT_EQ(g.view->currentShape.get(), first);
    EXPECT_TRUE(game::InputManager::Find(g.h.world)->isTouching);

    g.release();
    EXPECT_EQ(g.play->State().MoveCount, 1);
    EXPECT_EQ(g.cell(4, 4).blockType, A);
    EXPECT_EQ(g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]), second) << "the tray packed to the left";
    EXPECT_FALSE(game::InputManager::Find(g.h.world)->isTouching);
}

TEST(MoveCheck, FindsTheLastEmptyCellAndGreysWhatFitsNowhere) {
    PlayGame g;
    const auto [one, row, column] = OneRoomAndThreeShapes(g);
    ASSERT_TRUE(one && row && column);
    row->ShapeBlocks[0].block->get<engine::Image>()->color.a = 0.8f;

    g.play->CheckMoves();
    EXPECT_FALSE(g.play->State().rescueOffer) << "one shape fits";
    EXPECT_TRUE(one->canPlace);
    EXPECT_FALSE(row->canPlace);
    EXPECT_FALSE(column->canPlace);
    EXPECT_EQ(one->ShapeBlocks[0].block->get<engine::Image>()->color, engine::Color::white());
    EXPECT_EQ(row->ShapeBlocks[0].block->get<engine::Image>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 0.8f}));

    Rows full(9, "ABABABABA");
    g.fill(full);
    EXPECT_EQ(one->ShapeBlocks[0].block->get<engine::Image>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    g.play->CheckMoves();
    EXPECT_EQ(g.play->State().rescueOffer, game::GameOverReason::OUT_OF_MOVES) << "nothing fits";
}

TEST(MoveCheck, TheExchangeButtonsAnimationRunsOnThroughChecksThatChangeNothing) {
    PlayGame g;
    const auto [one, row, column] = OneRoomAndThreeShapes(g);
    ASSERT_TRUE(one && row && column);
    engine::Node& button = game::GamePlayUI::Instance(g.h.world).animatorButtonChange->node();

    g.play->CheckMoves();  // two of three fit nowhere
    g.h.advance(0.3f);
    const engine::Vec2 moving = button.localScale();
    ASSERT_NE(moving, engine::Vec2(1, 1)) << "the attention animation runs";
    g.play->CheckMoves();
    EXPECT_EQ(button.localScale(), moving) << "the same verdict does not restart it";

    g.fill({"...BABABA", ".BABABABA", ".BABABABA"});
    g.play->CheckMoves();  // all three fit now
    EXPECT_EQ(button.localScale(), engine::Vec2(1, 1)) << "stopped at rest";
    EXPECT_TRUE(row->canPlace && column->canPlace);
    EXPECT_EQ(row->ShapeBlocks[1].block->get<engine::Image>()->color, engine::Color::white());
}

TEST(BestScore, CelebratedOnceWhenTheStoredBestIsPassed) {
    testing_support::HarnessOptions options;
    options.intPrefs = {{"BestScore_CLASSIC", 10}};
    PlayGame g(options);
    ASSERT_EQ(g.score->bestScore, 10);
    EXPECT_FALSE(g.play->isCheckBestScore);
    for (int round = 0; round < 2; ++round) {
        g.fill({"ABABAB..."});
        game::ShapeInfo* shape = g.give(0, kRow3, {A, B, A});
        ASSERT_TRUE(shape);
        g.drop(*shape, 0, 6);
        g.h.advance(0.5f);
    }
    EXPECT_EQ(g.score->Score, 42);
    EXPECT_TRUE(g.play->isCheckBestScore);
    EXPECT_EQ(Played(g, g.view->newBestClip), 1);
}

TEST(Ending, NoMoveLeftFadesAndOpensGameOver) {
    PlayGame g;
    g.play->rules.MaxAllowedRescuePerGame = 0;  // no rescue left to offer
    // Empty cells only where row and column are both even: nothing longer than one cell fits.
    Rows board(9, std::string(9, 'A'));
    for (int r = 0; r < 9; r += 2)
        for (int c = 0; c < 9; c += 2) board[r][c] = '.';
    g.fill(board);
    game::ShapeInfo* one = g.give(0, kOne, {B});
    g.give(1, kRow3, {A, B, A});
    g.give(2, kColumn3, {A, B, A});
    ASSERT_TRUE(one);
    game::StackManager& stack = game::StackManager::Instance(g.h.world);
    const engine::AudioClip* clip = g.play->gameOverClip;

    g.drop(*one, 0, 0);
    EXPECT_TRUE(g.h.platform.logged(engine::LogLevel::Debug, "GameOver Called.."));
    EXPECT_TRUE(stack.loadingImage->node().activeSelf()) << "the fade runs";
    g.h.advance(0.15f);
    EXPECT_NE(stack.Peek(), "GameOver");
    EXPECT_TRUE(game::GamePlay::Find(g.h.world));
    g.h.advance(0.1f);
    EXPECT_EQ(stack.Peek(), "GameOver");
    EXPECT_EQ(Played(g, clip), 1);
    EXPECT_EQ(game::GamePlay::Find(g.h.world), nullptr);
    EXPECT_FALSE(stack.gamePlayScreen);
}

// The last shape dropped while a clear is still breaking refills the tray against a board that is
// about to open up: the end-of-game decision waits for the clear.
TEST(Ending, ARunningClearIsWaitedForBeforeTheGameEnds) {
    struct Case {
        const char* name;
        Rows board;  // a single block at (0, 8) completes row 0 or column 8
        bool ends;
    } cases[] = {
        {"clearing row 0 makes room for a five-long row", {"ABABABAB.", ".A.A.A.A."}, false},
        {"clearing column 8 makes none", {".A.A.A.A.", ".A.A.A.AB"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame g;
        g.play->rules.MaxAllowedRescuePerGame = 0;  // the game ends rather than offering a rescue
        // Only five-long rows (shape 8) are dealt; no row but a cleared one has two empty cells side by side.
        Rows board(9, c.board[1]);
        board[0] = c.board[0];
        g.fill(board);
        game::ShapeInfo* clearing = g.give(0, kOne, {B});
        game::ShapeInfo* last = g.give(1, kOne, {B});
        game::GameState dealt = g.play->State();
        dealt.containerState[2] = {};
        dealt.containerPoolState.assign(3, 8);
        g.play->SetState(std::move(dealt));
        ASSERT_TRUE(clearing && last);

        g.drop(*clearing, 0, 8);
        g.drop(*last, 1, 0);  // the tray is empty now and refills with rows of five
        g.h.advance(1.5f);
        EXPECT_EQ(game::StackManager::Instance(g.h.world).Peek() == "GameOver", c.ends);
        EXPECT_EQ(game::GamePlay::Find(g.h.world) == nullptr, c.ends);
    }
}
