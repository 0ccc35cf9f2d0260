// The tutorial on the real scene: each step's prepared board, the centre cell as the only drop target,
// the ghost block that stops while the shape is in hand and comes back after a miss, the reward badge, the skip button, and the
// help pop-up's hooks with the classic help overlay.
#include <gtest/gtest.h>

#include "engine/HitArea.h"
#include "game/core/TutorialBoard.h"
#include "game/economy/CurrencyManager.h"
#include "game/hud/GamePlayUI.h"
#include "game/hud/HelpClassic.h"
#include "game/play/InGameHelp.h"
#include "play/PlayGame.h"

namespace {

using game::BlockType;
using game::GameMode;
using game::GamePlayUI;
using game::StackManager;
using play_testing::PlayGame;

std::vector<std::string> Rows(const PlayGame& g) {
    std::vector<std::string> rows;
    for (int r = 0; r < 9; ++r) rows.push_back(g.row(r));
    return rows;
}

game::ShapeInfo& TrayShape(PlayGame& g) { return *g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]); }

// Drops the tray's block on the centre cell and waits out the clear and the pause before the next step.
void PlayStep(PlayGame& g) {
    g.drop(TrayShape(g), 4, 4);
    g.h.advance(2.0f);
}

// Each step lays its figure around the centre hole; the one-coloured steps add the corner crosses, which
// stay on the board until the last step clears them.
TEST(Tutorial, EachStepLaysItsBoardAroundTheCentreHole) {
    const std::vector<std::vector<std::string>> steps = {
        {".........", ".........", ".........", ".........", "ABAB.BABA", ".........", ".........", ".........", "........."},
        {".........", ".........", ".........", "...ABA...", "...B.B...", "...ABA...", ".........", ".........", "........."},
        {".A.....A.", "ABA...ABA", ".A.....A.", ".........", "AAAA.AAAA", ".........", ".A.....A.", "ABA...ABA", ".A.....A."},
        {".A.....A.", "ABA...ABA", ".A.....A.", "...AAA...", "...A.A...", "...AAA...", ".A.....A.", "ABA...ABA", ".A.....A."},
    };
    PlayGame g({}, GameMode::TUTORIAL);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(g.play->tutorialStep, step);
        EXPECT_EQ(Rows(g), steps[step]);
        EXPECT_TRUE(GamePlayUI::Instance(g.h.world).tutorialAlert->activeSelf());
        PlayStep(g);
    }
    // The one-coloured area took the crosses' A blocks with it; the last step empties the rest.
    EXPECT_EQ(g.play->tutorialStep, 4);
    EXPECT_EQ(Rows(g), std::vector<std::string>(9, "........."));
    EXPECT_EQ(StackManager::Instance(g.h.world).screenStack.back(), "TutorialComplete");
    EXPECT_EQ(g.score->Score, 0);
}

TEST(Tutorial, OnlyTheCentreCellTakesTheDrop) {
    PlayGame g({}, GameMode::TUTORIAL);
    int enabled = 0;
    for (game::Block* cell : g.view->blockGrid) enabled += cell->node().get<engine::HitArea>()->enabled ? 1 : 0;
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(g.cell(4, 4).node().get<engine::HitArea>()->enabled);

    // Empty cells elsewhere are no target: the block goes back to the tray and nothing is placed.
    for (auto [row, column] : {std::pair{0, 0}, {3, 4}, {8, 8}}) {
        g.drop(TrayShape(g), row, column);
        g.h.advance(0.5f);
        EXPECT_EQ(g.play->State().MoveCount, 0) << row << "," << column;
        EXPECT_FALSE(g.cell(row, column).isFilled);
    }
    PlayStep(g);
    EXPECT_EQ(g.play->State().MoveCount, 1);
    EXPECT_EQ(g.play->tutorialStep, 1);
}

TEST(Tutorial, TheGhostBlockLoopsUntilTheShapeIsTouched) {
    PlayGame g({}, GameMode::TUTORIAL);
    GamePlayUI& hud = GamePlayUI::Instance(g.h.world);
    engine::Node& ghost = hud.tutorialHandImage->node();
    g.h.advance(0.35f);
    ASSERT_TRUE(ghost.activeSelf());
    // A run ends on the centre cell 2.5 s after it started; the next one starts 0.3 s later, from
    // beside the tray again, and shows its block as it grows.
    g.h.advance(2.3f);
    EXPECT_FALSE(ghost.activeSelf());
    g.h.advance(0.2f);
    ASSERT_TRUE(ghost.activeSelf());
    EXPECT_LT(ghost.worldPosition().y, TrayShape(g).node().worldPosition().y + 10);
    g.h.advance(0.3f);
    EXPECT_TRUE(hud.tutorialHandImage->enabled);
    EXPECT_GT(ghost.localScale().x, 0.6f);

    // Touching the shape stops it; a drop on a wrong cell brings it back, and its run still ends on the
    // centre cell, so following it finishes the step.
    for (auto [row, column] : {std::pair{0, 0}, {4, 3}}) {
        SCOPED_TRACE(testing::Message() << row << "," << column);
        g.hold(TrayShape(g), row, column);
        EXPECT_FALSE(ghost.activeSelf());
        g.release();
        g.h.advance(0.35f);
        ASSERT_TRUE(ghost.activeSelf());
        g.h.advance(2.2f);
        EXPECT_LT((ghost.worldPosition() - g.cell(4, 4).node().worldPosition()).length(), 1.0f);
    }
    PlayStep(g);
    EXPECT_EQ(g.play->tutorialStep, 1);
    EXPECT_TRUE(ghost.activeSelf());
}

TEST(Tutorial, TheRewardBadgeShowsUntilTheRewardIsPaid) {
    for (int paid : {0, 1}) {
        PlayGame g({.intPrefs = {{"isTutorialReward", paid}}}, GameMode::TUTORIAL);
        EXPECT_EQ(GamePlayUI::Instance(g.h.world).tutorialRewardObj->activeSelf(), paid == 0) << paid;
    }
}

TEST(Tutorial, SkipGoesHomeWithoutTheReward) {
    PlayGame g({}, GameMode::TUTORIAL);
    ASSERT_TRUE(g.h.tap("TutorialPanel/btn-skip"));
    g.h.advance(1.0f);
    StackManager& stack = StackManager::Instance(g.h.world);
    EXPECT_EQ(stack.screenStack, std::vector<std::string>{"MainScreen"});
    EXPECT_FALSE(stack.gamePlayScreen);
    EXPECT_EQ(game::CurrencyManager::Instance(g.h.world).GetCoinBalance(), 0);
    EXPECT_EQ(g.h.prefs.getInt("isTutorialReward", 0), 0);
}

// The frame the game screen is first drawn in comes before any of its components has started: its panels
// must already be the mode's.
TEST(Tutorial, TheGameScreenShowsItsModesPanelsFromItsFirstFrame) {
    for (GameMode mode : {GameMode::TUTORIAL, GameMode::CLASSIC}) {
        testing_support::Harness h;
        game::GameController::gameMode(h.world) = mode;
        StackManager::Instance(h.world).ActivateGamePlay();
        GamePlayUI& hud = GamePlayUI::Instance(h.world);
        const bool tutorial = mode == GameMode::TUTORIAL;
        EXPECT_EQ(hud.tutorialPanelObj->activeInHierarchy(), tutorial) << game::ModeName(mode);
        EXPECT_EQ(hud.topPanelObj->activeInHierarchy(), !tutorial) << game::ModeName(mode);
        EXPECT_EQ(hud.centerPanelObj->activeInHierarchy(), !tutorial) << game::ModeName(mode);
    }
}

TEST(Tutorial, TheTutorialPanelReplacesTheScorePanelOnlyInTheTutorial) {
    for (GameMode mode : {GameMode::TUTORIAL, GameMode::CLASSIC}) {
        PlayGame g({}, mode);
        GamePlayUI& hud = GamePlayUI::Instance(g.h.world);
        const bool tutorial = mode == GameMode::TUTORIAL;
        EXPECT_EQ(hud.tutorialPanelObj->activeSelf(), tutorial);
        EXPECT_EQ(hud.topPanelObj->activeSelf(), !tutorial);
        EXPECT_EQ(hud.centerPanelObj->activeSelf(), !tutorial);
        EXPECT_EQ(g.play->tutorialStep, tutorial ? 0 : -1);
    }
}

// The help button opens the pop-up; closing it in a game leaves the basic-help marker once; "show me"
// brings up the overlay whose hand moves from the tray onto the board.
TEST(Help, PopupHooksAndTheClassicOverlay) {
    PlayGame g;
    ASSERT_TRUE(g.h.tap("TopPanel/btn-help"));
    g.h.advance(0.5f);
    EXPECT_EQ(StackManager::Instance(g.h.world).screenStack.back(), "HelpPopup");
    ASSERT_TRUE(g.h.tap("HelpPopup/btn-close"));
    g.h.advance(0.5f);
    EXPECT_EQ(g.play->node().getAllInChildren<game::InGameHelp>().size(), 1u);

    ASSERT_TRUE(g.h.tap("TopPanel/btn-help"));
    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.tap("HelpPopup/btn-show-me"));
    g.h.advance(0.5f);
    EXPECT_EQ(g.play->node().getAllInChildren<game::InGameHelp>().size(), 1u);
    auto* overlay = g.h.find("GamePlay/HelpClassic");
    ASSERT_TRUE(overlay && overlay->activeSelf());
    auto& help = *overlay->get<game::HelpClassic>();
    engine::Node& hand = help.handImage->node();
    EXPECT_FALSE(hand.activeSelf());
    g.h.advance(0.6f);  // a second after it opened
    ASSERT_TRUE(hand.activeSelf());
    const engine::Vec2 slot = g.tray->ShapeContainers[0]->worldPosition();
    EXPECT_NEAR(hand.worldPosition().x, slot.x + 20, 0.5);
    EXPECT_NEAR(hand.worldPosition().y, slot.y - 40, 0.5);
    // Faded in, a pause, then a second's move onto the board.
    g.h.advance(2.6f);
    EXPECT_NEAR(hand.worldPosition().y, help.secondPosition.y, 0.5);
    EXPECT_NEAR(help.group->alpha, 1.0f, 1e-4);

    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.tap("GamePlay/HelpClassic/Caption"));
    EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
