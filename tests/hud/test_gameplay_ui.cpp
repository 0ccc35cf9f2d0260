// The head-up display on the real game-play screen: the alert box, the difficulty marks, the new-best
// celebration once per game, cycling the block pictures, the screen buttons, the way home, the
// tutorial's panels, a restarted game's marks and a level-up cut off by the end of its game.
#include <gtest/gtest.h>

#include "play/PlayGame.h"
#include "engine/Image.h"
#include "game/board/Block.h"
#include "game/frame/InputManager.h"
#include "game/hud/PlayView.h"
#include "game/play/GamePlay.h"
#include "game/tray/BlockShapeSpawner.h"
#include "layout/Art.h"
#include "score/ScoreGame.h"

using game::AlertPostion;
using game::BlockType;
using game::GameMode;
using score_testing::ScoreGame;

namespace {

// Returns the address, not a copy: the picture checks below compare pointers, so a cell passes
// only if it holds the very picture the shared art hands out.
const engine::Picture* Art(const std::string& name) { return &layout::Art::shared().get(name); }

// Presses a button and waits out the input lock it leaves.
void Press(testing_support::Harness& h, const std::string& path) {
    // ASSERT_TRUE in a helper returns from the helper alone. A missed tap is reported and skips
    // the wait, but the calling test runs on.
    ASSERT_TRUE(h.tap(path)) << path;
    h.advance(0.3f);
}

TEST(HudAlert, SitsAtTopOrCentreWithItsTextOnlyForAnAlert) {
    struct Case {
        AlertPostion at;
        // The third row keeps TOP but clears this flag, which shows that the text follows the flag
        // and not the position.
        bool isAlert;
        float y;
    } cases[] = {{AlertPostion::TOP, true, 270}, {AlertPostion::CENTER, true, 60}, {AlertPostion::TOP, false, 270}};
    for (const auto& c : cases) {
        ScoreGame g;
        g.hud->ShowAlert(c.at, c.isAlert, false, 2.0f);
        EXPECT_TRUE(g.hud->alert->activeSelf());
        EXPECT_FLOAT_EQ(g.hud->alert->localPosition().y, c.y);
        EXPECT_EQ(g.hud->alertTxt->enabled, c.isAlert);
        // Waits longer than the 2 seconds passed to ShowAlert, so a close wrongly scheduled from
        // that duration would already have hidden the box.
        g.h.advance(3.0f);
        EXPECT_TRUE(g.hud->alert->activeSelf()) << "no automatic close was asked for";
        g.hud->CloseAlert();
        EXPECT_FALSE(g.hud->alert->activeSelf());
    }
}

// The first alert is due to close at 1.0 s and the second, shown at 0.5 s, would be due at 1.5 s.
// The box is gone at 1.05 s, so the first close stands. The third alert asks for no close and is
// watched until 2.05 s; a leftover close at 1.5 s would hide it.
TEST(HudAlert, ASecondAutoClosingAlertAddsNoSecondClose) {
    ScoreGame g;
    g.hud->ShowAlert(AlertPostion::TOP, true, true, 1.0f);
    g.h.advance(0.5f);
    g.hud->ShowAlert(AlertPostion::CENTER, true, true, 1.0f);
    g.h.advance(0.55f);
    EXPECT_FALSE(g.hud->alert->activeSelf()) << "the first pending close hides the box";
    g.hud->ShowAlert(AlertPostion::TOP, true, false, 0.0f);
    g.h.advance(1.0f);
    EXPECT_TRUE(g.hud->alert->activeSelf());
}

TEST(HudMarks, OneMarkPerDifficulty) {
    // One game serves all the rows, so each step must also put out the mark lit by the step
    // before, down to the return from 2 to 0.
    ScoreGame g;
    const struct {
        int hardPoint;
        bool hard, veryHard;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {0, false, false}};
    for (const auto& c : cases) {
        g.hud->SetHardMark(c.hardPoint);
        EXPECT_EQ(g.hud->objHardMark->activeSelf(), c.hard) << c.hardPoint;
        EXPECT_EQ(g.hud->objVeryHardMark->activeSelf(), c.veryHard) << c.hardPoint;
    }
}

TEST(HudMarks, ARestartedGameShowsItsLevelOnItsOwnDisplay) {
    testing_support::HarnessOptions options;
    options.intPrefs["Level_CLASSIC"] = 5;
    ScoreGame g(GameMode::CLASSIC, options);
    // The stored level has to light the mark in the first game too, or the check after the restart
    // would prove nothing about carrying it over.
    ASSERT_TRUE(g.hud->objHardMark->activeSelf());
    Press(g.h, "GamePlay/btn-pause");
    Press(g.h, "Paused/btn-reset");
    g.h.advance(1.0f);

    // The old screen is still there while the new one is made: the new display must get the mark.
    game::GamePlayUI* fresh = game::GamePlayUI::Find(g.h.world);
    ASSERT_TRUE(fresh);
    // g.hud still points at the first game's display, so it serves only for this comparison and
    // everything after reads `fresh`.
    ASSERT_NE(fresh, g.hud);
    EXPECT_TRUE(fresh->objHardMark->activeSelf());
    EXPECT_EQ(game::ScoreManager::Find(g.h.world)->txtExp->text, "0/300");
}

// Drops one-block shapes, one point each, and counts the celebrations.
struct BestScoreGame : play_testing::PlayGame {
    using PlayGame::PlayGame;
    game::GamePlayUI& hud() { return *game::GamePlayUI::Find(h.world); }
    // Refills slot 0 before every drop, so a test can drop as often as it likes whatever the tray
    // holds. The assert leaves before a null shape is dereferenced.
    void dropOne(int row, int column) {
        game::ShapeInfo* shape = give(0, play_testing::kOne, {BlockType::A});
        ASSERT_TRUE(shape);
        drop(*shape, row, column);
    }
    // Counts over all the clips the world has recorded, so a total still at 1 after a later drop
    // means the clip was not played again.
    int newBestPlayed() {
        const auto& all = h.world.playedClips();
        return static_cast<int>(std::count(all.begin(), all.end(), "new-best"));
    }
};

TEST(HudBestScore, CelebratedOnceWhenTheScoreFirstPassesTheStoredBest) {
    testing_support::HarnessOptions options;
    // With a stored best of 1, the first drop only equals it and the second, making 2, passes it.
    // The cells are far apart and complete no line, so the score simply counts the drops.
    options.intPrefs["BestScore_CLASSIC"] = 1;
    BestScoreGame g(options);
    g.dropOne(4, 4);
    EXPECT_EQ(g.score->Score, 1);
    EXPECT_FALSE(g.hud().bestScoreObj->activeSelf()) << "equal is not above";

    g.dropOne(8, 8);
    EXPECT_EQ(g.score->Score, 2);
    ASSERT_TRUE(g.hud().bestScoreObj->activeSelf());
    EXPECT_TRUE(g.hud().bgObj->activeSelf());
    EXPECT_EQ(g.hud().bestScoreTxt->text, "2");
    EXPECT_EQ(g.hud().bestScoreTxt->color, engine::Color::white());
    EXPECT_EQ(g.hud().bestScoreObj->localScale(), (engine::Vec2{0.6f, 0.7f}));
    EXPECT_EQ(g.newBestPlayed(), 1);

    // The box is still up after 2.0 s, grown from its small starting scale to about full size, and
    // gone after 2.6 s, so it must hide between the two.
    g.h.advance(2.0f);
    EXPECT_TRUE(g.hud().bestScoreObj->activeSelf());
    EXPECT_NEAR(g.hud().bestScoreObj->localScale().x, 1.0f, 0.01f);
    g.h.advance(0.6f);
    EXPECT_FALSE(g.hud().bestScoreObj->activeSelf());
    EXPECT_FALSE(g.hud().bgObj->activeSelf());

    // A score of 3 is again above the stored 1, but this game has had its celebration: neither the
    // box nor the sound may come back.
    g.dropOne(0, 8);
    EXPECT_EQ(g.score->Score, 3);
    EXPECT_FALSE(g.hud().bestScoreObj->activeSelf());
    EXPECT_EQ(g.newBestPlayed(), 1);
}

// If a missing best counted as zero, the very first point would beat it and set off the
// celebration.
TEST(HudBestScore, NeverCelebratedWithoutAStoredBest) {
    BestScoreGame g;
    g.dropOne(4, 4);
    g.dropOne(8, 8);
    EXPECT_FALSE(g.hud().bestScoreObj->activeSelf());
    EXPECT_EQ(g.newBestPlayed(), 0);
}

TEST(HudBlockImages, PressesCycleTheSetsWithOneEmptyPressAfterTheLast) {
    ScoreGame g(GameMode::BLAST);
    auto& view = *game::PlayView::Find(g.h.world);
    auto& tray = *game::BlockShapeSpawner::Find(g.h.world);
    ASSERT_EQ(tray.blockTypeCount, 2);
    // The sets used below are 0 to 2 with one picture for each of the two block types, six in all.
    ASSERT_EQ(g.hud->blockImageSprites.size(), 6u);

    game::Block& a = *view.CellAt(0, 0);
    game::Block& b = *view.CellAt(0, 1);
    game::Block& bomb = *view.CellAt(0, 2);
    a.SetBlockImage(1, BlockType::A);
    b.SetBlockImage(1, BlockType::B);
    // The bomb stands for a filled cell whose picture does not come from its block type; the
    // presses must leave it alone.
    bomb.ConvertToBomb(5);
    const engine::Picture* bombPicture = bomb.blockImage->picture;
    ASSERT_TRUE(bombPicture);
    const engine::Picture* unchangedThird = tray.blockTypeSprites[2];

    game::ShapeInfo* shape = tray.ShapeInSlot(*tray.ShapeContainers[0]);
    ASSERT_TRUE(shape);
    // The expected picture is looked up by the type the shape really has, so the check holds
    // whichever shape the tray dealt.
    const BlockType firstClass = shape->ShapeBlocks[0].blockType;
    engine::Image& firstBlock = *shape->node().child(0).get<engine::Image>();

    EXPECT_EQ(tray.blockTypeSprites[0], Art("block-0-0"));
    const int sets[] = {1, 2, -1, 0, 1};  // -1: the press that changes nothing
    // Remembers the last set actually shown: at the press that gives -1 the pictures must still be
    // those of set 2.
    int shownSet = 0;
    for (int set : sets) {
        SCOPED_TRACE(set);
        Press(g.h, "btn-change-block-image");
        EXPECT_EQ(g.hud->blockImageSpriteIndex, set);
        if (set >= 0) shownSet = set;
        const std::string prefix = "block-" + std::to_string(shownSet) + "-";
        EXPECT_EQ(tray.blockTypeSprites[0], Art(prefix + "0"));
        EXPECT_EQ(tray.blockTypeSprites[1], Art(prefix + "1"));
        EXPECT_EQ(tray.blockTypeSprites[2], unchangedThird) << "only blockTypeCount pictures change";
        EXPECT_EQ(a.blockImage->picture, Art(prefix + "0"));
        EXPECT_EQ(b.blockImage->picture, Art(prefix + "1"));
        EXPECT_EQ(bomb.blockImage->picture, bombPicture);
        EXPECT_EQ(firstBlock.picture, tray.blockTypeSprites[static_cast<int>(firstClass)]);
    }
    // Five presses, five clicks: the press that changes no picture sounds like the others.
    EXPECT_EQ(g.played("click"), 5);
}

TEST(HudButtons, PauseAndTipOpenTheirScreens) {
    const struct {
        const char* button;
        const char* screen;
    } cases[] = {{"GamePlay/btn-pause", "Paused"}, {"GamePlay/btn-tip", "Tip"}};
    for (const auto& c : cases) {
        // A new game for each button, so that the first screen is not left on the stack and the
        // click count starts from zero.
        ScoreGame g;
        Press(g.h, c.button);
        EXPECT_TRUE(g.shown(c.screen)) << c.button;
        EXPECT_EQ(game::StackManager::Instance(g.h.world).Peek(), c.screen);
        EXPECT_EQ(g.played("click"), 1);
    }
}

TEST(HudButtons, HomeRemovesTheGameWhileTheScreenIsBlack) {
    ScoreGame g;
    auto& stack = game::StackManager::Instance(g.h.world);
    // Taps directly instead of through Press, whose 0.3 s wait would pass unobserved; the loop
    // below has to watch each step from the tap on.
    ASSERT_TRUE(g.h.tap("GamePlay/btn-home"));
    const double pressed = g.h.world.time();
    // The one-second limit ends the loop if the game is never removed, and the assert after it
    // then reports the failure.
    while (stack.gamePlayScreen && g.h.world.time() - pressed < 1.0) {
        EXPECT_EQ(stack.Peek(), "GamePlay");
        g.h.step();
    }
    ASSERT_FALSE(stack.gamePlayScreen);
    EXPECT_NEAR(g.h.world.time() - pressed, 0.4, 0.02);
    EXPECT_TRUE(g.shown("MainScreen"));
    EXPECT_GT(stack.loadingImage->color.a, 0.85f) << "still black when the game goes";
    // Looks through the whole stack, since a stale entry below the top would not show in Peek.
    EXPECT_EQ(std::count(stack.screenStack.begin(), stack.screenStack.end(), "GamePlay"), 0);
    EXPECT_EQ(stack.Peek(), "MainScreen");

    g.h.advance(0.5f);
    EXPECT_FALSE(stack.loadingImage->node().activeSelf());
    EXPECT_TRUE(g.shown("MainScreen"));
}

TEST(HudTutorial, ShowsTheTutorialInsteadOfTheRegularPanels) {
    ScoreGame g(GameMode::TUTORIAL);
    EXPECT_FALSE(g.hud->topPanelObj->activeSelf());
    EXPECT_FALSE(g.hud->centerPanelObj->activeSelf());
    // The same panels in a default game are the counter-check: they are hidden because of the
    // tutorial and not in every mode.
    ScoreGame classic;
    EXPECT_TRUE(classic.hud->topPanelObj->activeSelf());
    EXPECT_TRUE(classic.hud->centerPanelObj->activeSelf());
}

TEST(HudLevelUp, ALevelUpCutOffByTheEndOfItsGameGivesInputBack) {
    ScoreGame g;
    auto& stack = game::StackManager::Instance(g.h.world);
    g.Score(150);
    // The level-up must really have locked input here, or finding it available later would prove
    // nothing.
    EXPECT_FALSE(game::InputManager::isTouchAvailable(g.h.world));
    stack.DeactivateGamePlay();
    g.h.step();
    ASSERT_FALSE(stack.gamePlayScreen);
    EXPECT_TRUE(game::InputManager::isTouchAvailable(g.h.world));
    EXPECT_TRUE(g.h.world.eventSystem().enabled);
    // Gives the interrupted level-up time in which it could still open its screen after the game
    // has gone.
    g.h.advance(1.5f);
    EXPECT_FALSE(g.shown("LevelUp"));
    // The fallback is 1, so reading 2 means the new level was stored even though its celebration
    // was cut short.
    EXPECT_EQ(g.h.prefs.getInt("Level_CLASSIC", 1), 2) << "the level itself is kept";
}

}  // namespace
