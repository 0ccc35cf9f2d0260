// The score on the real game-play screen: level-ups with their coins, stored level and level-up screen,
// level and best score kept per mode and stored at the end of a game, the tutorial, the count-up on the
// clock, and the two score pop-ups.
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/Const.h"
#include "game/frame/InputManager.h"
#include "game/play/GamePlay.h"
#include "score/ScoreGame.h"

using game::GameMode;
using score_testing::ScoreGame;

namespace {

// The tint expected on the experience bar at hard and very hard levels; the comparison is exact,
// so all four channels must match the game's own colour.
constexpr engine::Color kReddish{1.0f, 0.5f, 0.5f, 1.0f};

// Level 0 writes no key at all, so the game starts as on a fresh install, at level 1. The key is
// that of CLASSIC, so a game of another mode would not see the level.
testing_support::HarnessOptions StoredLevel(int level) {
    testing_support::HarnessOptions options;
    if (level > 0) options.intPrefs["Level_CLASSIC"] = level;
    return options;
}

// Each row plays its own game, so no level or coins carry over between rows. A gain raises the
// level by one at most and empties the bar: 1000 points at level 1 end at level 2 with "0/200",
// the rest of the experience being dropped, while the score still keeps the full 1000.
TEST(ScoreLevels, ExperienceRaisesTheLevelOnceAndPaysItsCoins) {
    struct Case {
        const char* name;
        int storedLevel;  // 0: nothing stored
        int points;
        int level, exp, coinsPaid;
        const char* expText;
        // The mark of the level reached, not of the level left: 0 shows neither mark, 1 the hard
        // mark and 2 the very hard one. Either mark comes with the reddish bar. Level 5, for
        // instance, is entered with 1 and level 10 with 2.
        int hardPoint;
    } cases[] = {
        {"fresh install: 150 leave level 1", 0, 150, 2, 0, 5, "0/200", 0},
        {"short of the requirement", 3, 50, 3, 50, 0, "50/200", 0},
        {"230 at level 4: the excess is lost", 4, 230, 5, 0, 5, "0/300", 1},
        {"leaving level 10", 10, 400, 11, 0, 30, "0/200", 0},
        {"leaving level 15", 15, 300, 16, 0, 10, "0/200", 0},
        {"into a very hard level", 9, 200, 10, 0, 5, "0/400", 2},
        {"one gain raises one level at most", 0, 1000, 2, 0, 5, "0/200", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreGame g(GameMode::CLASSIC, StoredLevel(c.storedLevel));
        // Read before scoring so that only the difference counts, whatever balance a game starts
        // with.
        const int coinsBefore = g.coins();
        g.Score(c.points);

        EXPECT_EQ(g.score->Score, c.points);
        EXPECT_EQ(g.score->Level, c.level);
        EXPECT_EQ(g.score->exp, c.exp);
        EXPECT_EQ(g.coins() - coinsBefore, c.coinsPaid);
        // The new level is already stored here, with no step of the clock and no end of the game
        // in between. The default of 1 also fits a row that has nothing stored.
        EXPECT_EQ(g.h.prefs.getInt("Level_CLASSIC", 1), c.level);
        EXPECT_EQ(g.score->txtCurrentLevel->text, std::to_string(c.level));
        EXPECT_EQ(g.score->txtNextLevel->text, std::to_string(c.level + 1));
        EXPECT_EQ(g.score->txtExp->text, c.expText);
        EXPECT_EQ(g.score->imgExp->color, c.hardPoint ? kReddish : engine::Color::white());
        EXPECT_EQ(g.hud->objHardMark->activeSelf(), c.hardPoint == 1);
        EXPECT_EQ(g.hud->objVeryHardMark->activeSelf(), c.hardPoint == 2);
        // The paid coins double as the sign of a level-up: the one row that pays none is also the
        // one that stays on its level, so the clip must stay silent there.
        EXPECT_EQ(g.played("level-up"), c.coinsPaid ? 1 : 0);
    }
}

// Level 3 needs 200, so 50 points fill 50/200 = 0.25 and the next 50 make it 0.5. The fill follows
// at once, unlike the score text, which counts up on the clock.
TEST(ScoreLevels, BarFillsTowardTheRequirement) {
    ScoreGame g(GameMode::CLASSIC, StoredLevel(3));
    EXPECT_FLOAT_EQ(g.score->imgExp->fillAmount, 0.0f);
    g.Score(50);
    EXPECT_FLOAT_EQ(g.score->imgExp->fillAmount, 0.25f);
    g.Score(50);
    EXPECT_FLOAT_EQ(g.score->imgExp->fillAmount, 0.5f);
    EXPECT_EQ(g.score->exp, 100);
    EXPECT_EQ(g.score->Score, 100);
}

// At the top the bar is full before a single point is scored and there is no next level to name.
// Points still add to the score, but they bring neither a level nor coins.
TEST(ScoreLevels, TheLastLevelShowsAFullBarAndGoesNoFurther) {
    ScoreGame g(GameMode::CLASSIC, StoredLevel(game::Const::LEVEL_MAX));
    EXPECT_EQ(g.score->txtNextLevel->text, "-");
    EXPECT_FLOAT_EQ(g.score->imgExp->fillAmount, 1.0f);
    EXPECT_EQ(g.score->txtExp->text, "200/200");
    const int coinsBefore = g.coins();
    g.Score(500);
    EXPECT_EQ(g.score->Level, game::Const::LEVEL_MAX);
    EXPECT_EQ(g.coins(), coinsBefore);
    EXPECT_EQ(g.score->Score, 500);
}

// The level-up is flagged and input locked within the scoring call itself, before the screen
// exists. The two advances bracket the delay: closed at 0.9 s, open at 1.1 s, and input is back
// once the screen is up.
TEST(ScoreLevels, ALevelUpLocksInputForASecondThenOpensTheLevelUpScreen) {
    ScoreGame g;
    g.Score(150);
    EXPECT_FALSE(game::InputManager::isTouchAvailable(g.h.world));
    EXPECT_TRUE(game::GamePlay::Find(g.h.world)->ending.LevelUpShowing());

    g.h.advance(0.9f);
    EXPECT_FALSE(g.shown("LevelUp"));
    g.h.advance(0.2f);
    ASSERT_TRUE(g.shown("LevelUp"));
    EXPECT_EQ(game::StackManager::Instance(g.h.world).Peek(), "LevelUp");
    EXPECT_EQ(g.h.find("LevelUp/Level")->get<engine::Text>()->text, "2");
    EXPECT_TRUE(game::InputManager::isTouchAvailable(g.h.world));
}

TEST(ScoreLevels, LevelAndBestScoreAreKeptPerMode) {
    testing_support::HarnessOptions options;
    // Both games get their own copy of these values, so what the BLAST game does cannot reach the
    // CLASSIC one.
    options.intPrefs = {{"Level_BLAST", 7}, {"BestScore_BLAST", 500}, {"Level_CLASSIC", 2}, {"BestScore_CLASSIC", 40}};
    {
        ScoreGame blast(GameMode::BLAST, options);
        EXPECT_EQ(blast.score->Level, 7);
        EXPECT_EQ(blast.score->bestScore, 500);
        EXPECT_EQ(blast.score->txtBestScore->text, "500");
        EXPECT_EQ(blast.score->txtCurrentLevel->text, "7");
    }
    ScoreGame classic(GameMode::CLASSIC, options);
    EXPECT_EQ(classic.score->bestScore, 40);
    classic.Score(200);
    EXPECT_EQ(classic.score->Level, 3);
    EXPECT_EQ(classic.h.prefs.getInt("Level_CLASSIC", 1), 3);
    EXPECT_EQ(classic.h.prefs.getInt("Level_BLAST", 1), 7);
    EXPECT_EQ(classic.h.prefs.getInt("BestScore_CLASSIC", 0), 40) << "the best score is stored at the game's end";
}

// The CLASSIC best of 100 is there as a control: it is above every BLAST score used, so reading or
// writing the wrong mode's key would show up in any row.
TEST(ScoreBest, StoredPerModeAtTheEndWithAnEqualScoreCountingAsNew) {
    struct Case {
        const char* name;
        int storedBest;  // -1: none stored yet
        int finalScore;
        int bestAfter;
        bool newBest;
    } cases[] = {
        {"higher", 20, 35, 35, true},
        {"equal", 21, 21, 21, true},
        {"lower", 40, 21, 40, false},
        {"first finished game, even with 0", -1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::HarnessOptions options;
        options.intPrefs["BestScore_CLASSIC"] = 100;
        // With -1 the key stays absent, which differs from a stored 0: a first game that ends on 0
        // still counts as a new best.
        if (c.storedBest >= 0) options.intPrefs["BestScore_BLAST"] = c.storedBest;
        ScoreGame g(GameMode::BLAST, options);
        g.SetScore(c.finalScore);
        game::GamePlay::Find(g.h.world)->OnGameOver();
        g.h.advance(0.5f);

        ASSERT_TRUE(g.shown("GameOver"));
        // The default of -1 tells a missing key from a stored best of 0.
        EXPECT_EQ(g.h.prefs.getInt("BestScore_BLAST", -1), c.bestAfter);
        EXPECT_EQ(g.h.prefs.getInt("BestScore_CLASSIC", -1), 100);
        EXPECT_EQ(g.played("new-best"), c.newBest ? 1 : 0);
        EXPECT_EQ(g.shown("GameOver/NewBestPanel"), c.newBest);
    }
}

// The points go the same way as in the other tests, through the rules and then the display, and
// still leave score, experience and text at 0.
TEST(ScorePoints, TheTutorialKeepsNoScore) {
    ScoreGame g(GameMode::TUTORIAL);
    g.Score(21);
    EXPECT_EQ(g.score->Score, 0);
    EXPECT_EQ(g.score->exp, 0);
    EXPECT_EQ(g.score->txtScore->text, "0");
}

// The score itself is 150 at once; only the text lags behind. The gain of 50 is shown in five
// steps of 10.
TEST(ScoreCountUp, TheDisplayStepsEveryFortyMillisecondsAndEndsOnTheScore) {
    ScoreGame g;
    g.SetScore(100);
    EXPECT_EQ(g.score->txtScore->text, "100");
    g.Score(50);
    EXPECT_EQ(g.score->Score, 150);
    EXPECT_EQ(g.score->txtScore->text, "100");
    for (const char* shown : {"110", "120", "130", "140", "150"}) {
        // Just over 40 ms, so each step passes exactly one tick; the surplus over five steps is 5
        // ms, too little for an extra one.
        g.h.step(0.041f);
        EXPECT_EQ(g.score->txtScore->text, shown);
    }
}

TEST(ScoreCountUp, AScoreSetAtOnceWinsOverARunningCountUp) {
    ScoreGame g;
    g.Score(50);
    g.h.step(0.041f);
    EXPECT_EQ(g.score->txtScore->text, "10");
    g.SetScore(0);  // an undo right after the drop
    // Long enough for the four remaining ticks of the old count-up, which would have brought the
    // text to 50 had it kept running.
    g.h.advance(0.5f);
    EXPECT_EQ(g.score->txtScore->text, "0");
    EXPECT_EQ(g.score->Score, 0);
}

// The index picks the picture and the clip: 0 shows the first image, 1 the second with its own
// clip, and -1 neither image. The pop-up is still opaque at 1.0 s, is fading at 1.25 s and is
// hidden by 1.55 s.
TEST(ScorePopups, TheCentrePopUpShowsItsKindGrowsAndFades) {
    struct Case {
        int index;
        const char* clip;
        bool multi, colour;
    } cases[] = {{0, "score", true, false}, {1, "score-color", false, true}, {-1, "score", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ScoreGame g;
        game::ScoreManager& s = *g.score;
        s.ShowCentrePopup(39, c.index);
        engine::Node& popup = *s.scoreActionObj;
        ASSERT_TRUE(popup.activeSelf());
        EXPECT_EQ(s.scoreActionImgs[0]->activeSelf(), c.multi);
        EXPECT_EQ(s.scoreActionImgs[1]->activeSelf(), c.colour);
        EXPECT_EQ(s.scoreActionTxt->text, "+39");
        EXPECT_EQ(s.scoreActionTxt->color, engine::Color::white());
        // Checked before the clock moves, as the scale grows from here to 1.
        EXPECT_EQ(popup.localScale(), (engine::Vec2{0.7f, 0.9f}));
        EXPECT_EQ(g.played(c.clip), 1);
        EXPECT_EQ(s.lastPopup.form, "centre");
        EXPECT_EQ(s.lastPopup.index, c.index);

        g.h.advance(1.0f);
        EXPECT_NEAR(popup.localScale().x, 1.0f, 0.01f);
        EXPECT_FLOAT_EQ(s.scoreActionTxt->color.a, 1.0f);
        g.h.advance(0.25f);
        EXPECT_LT(s.scoreActionTxt->color.a, 1.0f);
        EXPECT_TRUE(popup.activeSelf());
        g.h.advance(0.3f);
        EXPECT_FALSE(popup.activeSelf());
    }
}

// Both pop-ups share one node, so the second must restart the timing. At 1.6 s the first would be
// hidden, but the second is only 0.8 s old and still opaque; it goes at its own 1.55 s.
TEST(ScorePopups, ASecondCentrePopUpIsNotCutShortByTheFirst) {
    ScoreGame g;
    g.score->ShowCentrePopup(39, 0);
    g.h.advance(0.8f);
    g.score->ShowCentrePopup(48, 1);
    g.h.advance(0.8f);  // the first one's fade would have ended by now
    EXPECT_TRUE(g.score->scoreActionObj->activeSelf());
    EXPECT_EQ(g.score->scoreActionTxt->text, "+48");
    EXPECT_FLOAT_EQ(g.score->scoreActionTxt->color.a, 1.0f);
    g.h.advance(0.75f);
    EXPECT_FALSE(g.score->scoreActionObj->activeSelf());
}

// Unlike the centre pop-up, this one starts transparent: it is nearly opaque and about 38 units
// higher at 0.75 s, below half opacity at 1.25 s and hidden by 1.55 s.
TEST(ScorePopups, ThePositionPopUpRisesFromItsPlaceAndFadesSilently) {
    ScoreGame g;
    game::ScoreManager& s = *g.score;
    const engine::Vec2 at{-122, 274};
    s.ShowPositionPopup(21, at);

    engine::Node& popup = s.scoreTxt->node();
    ASSERT_TRUE(popup.activeSelf());
    EXPECT_EQ(s.scoreTxt->text, "+21");
    EXPECT_NEAR(popup.worldPosition().x, at.x, 0.01f);
    EXPECT_NEAR(popup.worldPosition().y, at.y, 0.01f);
    EXPECT_FLOAT_EQ(s.scoreTxt->color.a, 0.0f);
    EXPECT_EQ(s.lastPopup.form, "position");
    EXPECT_EQ(s.lastPopup.text, "+21");
    EXPECT_EQ(s.lastPopup.position, at);

    g.h.advance(0.75f);
    EXPECT_NEAR(s.scoreTxt->color.a, 1.0f, 0.05f);
    EXPECT_NEAR(popup.worldPosition().y, at.y + 38.4f, 0.5f);
    g.h.advance(0.5f);
    EXPECT_LT(s.scoreTxt->color.a, 0.5f);
    g.h.advance(0.3f);
    EXPECT_FALSE(popup.activeSelf());
    // Counted at the very end, so a clip started at any point of the pop-up's life would be
    // caught.
    EXPECT_EQ(g.played("score") + g.played("score-color"), 0);
}

}  // namespace
