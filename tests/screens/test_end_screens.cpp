// The screens that end a game: game over (the final score against the mode's best, the new-best panel,
// home and replay) and tutorial complete (the one-time reward and the ways on).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Text.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"
#include "game/score/ScoreManager.h"
#include "game/screens/GameOver.h"
#include "game/screens/TutorialComplete.h"

using game::GameController;
using game::GameMode;
using game::ScoreManager;
using game::StackManager;
using testing_support::Harness;
using testing_support::HarnessOptions;
using Stack = std::vector<std::string>;

namespace {

// Plays the two screens that end a game through the harness and checks what they show, store and
// play. Nearly every test goes the same way: preferences are set before the harness is built,
// StartGame opens a game, a score is forced, the end screen is opened and simulated time is
// advanced to the moment of interest. Results are read from the screen stack, the preferences, the
// text fields and the list of played clips. That list grows for as long as a harness lives, so
// counts are totals since its start, and table cases build a new harness each.
long Played(Harness& h, const std::string& clip) {
    return std::count(h.world.playedClips().begin(), h.world.playedClips().end(), clip);
}

// A game of `mode` on screen, started as the menu starts one.
void StartGame(Harness& h, GameMode mode) {
    // The mode has to be set before ActivateGamePlay, so that the game is created in it. The menu
    // is put away last, which leaves GamePlay alone on the stack.
    StackManager& stack = StackManager::Instance(h.world);
    GameController::gameMode(h.world) = mode;
    stack.ActivateGamePlay();
    game::ExtentionMethods::Deactivate(*stack.mainMenu, false);
    h.step();
}

// Ends the game on screen with `score` through the rules' own ending, up to the opened game-over screen.
void EndGame(Harness& h, int score) {
    // The score is written straight into the running game and must be there before OnGameOver,
    // which compares it with the stored best. The helper returns void because a failing ASSERT_EQ
    // leaves it with a plain return.
    ScoreManager::Find(h.world)->Score = score;
    game::GamePlay::Find(h.world)->OnGameOver();
    h.advance(0.25f);
    ASSERT_EQ(StackManager::Instance(h.world).Peek(), "GameOver");
}

// The -1 tells "no game exists" apart from a new game, whose score is 0.
int ScoreOnScreen(Harness& h) {
    ScoreManager* score = ScoreManager::Find(h.world);
    return score ? score->Score : -1;
}

}  // namespace

TEST(GameOver, TheFinalScoreAgainstTheModesBest) {
    struct Case {
        const char* what;
        GameMode mode;
        std::optional<int> storedBest;  // "BestScore_" + mode
        int score;
        bool newBest;
        int bestAfter;
    };
    // A tie counts as a new best: 50 against a stored 50 opens the new-best panel. With nothing
    // stored even 0 does, while 120 against 500 leaves the 500 in place.
    const Case cases[] = {
        {"first game of the mode, even at 0", GameMode::CLASSIC, std::nullopt, 0, true, 0},
        {"equal to the best", GameMode::CLASSIC, 50, 50, true, 50},
        {"above the best", GameMode::CLASSIC, 40, 120, true, 120},
        {"below the best", GameMode::CLASSIC, 500, 120, false, 500},
        {"each mode has its own best", GameMode::BLAST, std::nullopt, 30, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HarnessOptions options;
        options.intPrefs = {{"Level_CLASSIC", 4}, {"Level_BLAST", 2}};
        // Another mode's best must not count.
        if (c.mode != GameMode::CLASSIC) options.intPrefs["BestScore_CLASSIC"] = 9999;
        // An empty storedBest leaves the key absent, which is a different case from a stored 0.
        if (c.storedBest) options.intPrefs[std::string("BestScore_") + game::ModeName(c.mode)] = *c.storedBest;
        Harness h(options);
        StartGame(h, c.mode);
        EndGame(h, c.score);
        auto& over = *StackManager::Instance(h.world).gameOverScreen->get<game::GameOver>();
        const std::string key = std::string("BestScore_") + game::ModeName(c.mode);

        // The default of -1 proves that the key was written: in the first case the best is 0, and
        // a default of 0 would pass with nothing stored.
        EXPECT_EQ(h.prefs.getInt(key, -1), c.bestAfter);
        EXPECT_EQ(over.txtCurrentScore->text, std::to_string(c.score));
        EXPECT_EQ(over.txtCurrentBestScore->text, std::to_string(c.bestAfter));
        EXPECT_EQ(Played(h, "new-best"), c.newBest ? 1 : 0);
        // The two panels exclude each other: while the new-best one is up, the regular one stays
        // hidden.
        EXPECT_EQ(over.newBestObj->activeSelf(), c.newBest);
        EXPECT_EQ(over.gameOverObj->activeSelf(), !c.newBest);
        if (c.newBest) {
            EXPECT_EQ(over.txtBestScore->text, std::to_string(c.score));
        }

        // The new-best panel stays 4 s, then the regular panel shows, with the mode's level.
        h.advance(4.0f);
        EXPECT_FALSE(over.newBestObj->activeSelf());
        EXPECT_TRUE(over.gameOverObj->activeSelf());
        // The level comes from the preferences set above, 2 for BLAST and 4 for CLASSIC, so a
        // level read for the wrong mode would show.
        EXPECT_EQ(over.txtLevel->text, c.mode == GameMode::BLAST ? "2" : "4");
    }
}

TEST(GameOver, TheNewBestBadgesPopInOneAfterTheOther) {
    Harness h;
    StartGame(h, GameMode::CLASSIC);
    EndGame(h, 10);
    auto& over = *StackManager::Instance(h.world).gameOverScreen->get<game::GameOver>();
    // EndGame has already run 0.25 s, so this looks at 0.85 s after the ending: the crown is full
    // size, the score is still growing and the last badge has not begun, hence the exact 0. One
    // second later all three are at full size.
    h.advance(0.6f);
    EXPECT_NEAR(over.imgCrown->node().localScale().x, 1.0f, 1e-3);
    EXPECT_LT(over.txtBestScore->node().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(over.imgBestScore->node().localScale().x, 0.0f);
    h.advance(1.0f);
    EXPECT_NEAR(over.txtBestScore->node().localScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(over.imgBestScore->node().localScale().x, 1.0f, 1e-3);
}

TEST(GameOver, HomeAndReplayBehindTheFade) {
    struct Case {
        const char* button;
        Stack stackAfter;
        bool gameAfter;
    };
    // Going home leaves GamePlay on the stack under the menu although the game itself is gone,
    // which is why the score helper then gives -1.
    const Case cases[] = {
        {"btn-home", {"GamePlay", "MainScreen"}, false},
        {"btn-replay", {"GamePlay"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Harness h;
        StartGame(h, GameMode::CLASSIC);
        EndGame(h, 25);
        // Lets the input lock of the opening screen run out, otherwise the tap would be ignored.
        h.advance(0.3f);
        ASSERT_TRUE(h.tap(std::string("GameOver/") + c.button));
        // The checks at 0.36 s and 0.46 s after the tap bracket the switch, which happens once the
        // fade is black.
        h.advance(0.36f);
        EXPECT_EQ(StackManager::Instance(h.world).Peek(), "GameOver");
        h.advance(0.1f);
        EXPECT_EQ(StackManager::Instance(h.world).screenStack, c.stackAfter);
        EXPECT_EQ(ScoreOnScreen(h), c.gameAfter ? 0 : -1);
        EXPECT_EQ(GameController::gameMode(h.world), GameMode::CLASSIC);
        h.advance(0.25f);
        EXPECT_FALSE(StackManager::Instance(h.world).gameOverScreen->activeSelf());
    }
}

TEST(TutorialComplete, PaysTheRewardOnlyTheFirstTime) {
    Harness h;
    StackManager& stack = StackManager::Instance(h.world);
    auto& complete = *stack.tutorialCompleteScreen->get<game::TutorialComplete>();
    auto& coins = game::CurrencyManager::Instance(h.world);
    StartGame(h, GameMode::TUTORIAL);

    // Opening the screen is what pays: the coins, the stored balance and the isTutorialReward flag
    // are all checked with no time advanced.
    game::ExtentionMethods::Activate(*stack.tutorialCompleteScreen);
    EXPECT_TRUE(complete.rewardObj->activeSelf());
    EXPECT_EQ(complete.rewardTxt->text, "1000");
    EXPECT_EQ(coins.GetCoinBalance(), 1000);
    EXPECT_EQ(h.prefs.getInt("coinBalance", 0), 1000);
    EXPECT_EQ(h.prefs.getInt("isTutorialReward", 0), 1);
    EXPECT_EQ(Played(h, "tutorial-complete"), 1);

    // Opened a second time with the flag now at 1: the reward stays hidden and the balance stays
    // at 1000, but the clip plays again, making two.
    game::ExtentionMethods::Deactivate(*stack.tutorialCompleteScreen, false);
    game::ExtentionMethods::Activate(*stack.tutorialCompleteScreen);
    EXPECT_FALSE(complete.rewardObj->activeSelf());
    EXPECT_EQ(coins.GetCoinBalance(), 1000);
    EXPECT_EQ(Played(h, "tutorial-complete"), 2);
}

TEST(TutorialComplete, WaysOnBehindTheFade) {
    struct Case {
        const char* button;
        Stack stackAfter;
        std::optional<GameMode> gameAfter;  // the mode of the new game, none for home
    };
    const Case cases[] = {
        {"btn-home", {"GamePlay", "MainScreen"}, std::nullopt},
        {"btn-reset", {"GamePlay"}, GameMode::TUTORIAL},
        {"btn-play", {"GamePlay"}, GameMode::CLASSIC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        HarnessOptions options;
        // The reward counts as already paid, so these cases deal with the buttons alone.
        options.intPrefs = {{"isTutorialReward", 1}};
        Harness h(options);
        StackManager& stack = StackManager::Instance(h.world);
        StartGame(h, GameMode::TUTORIAL);
        // 12 differs from both a new game's 0 and the -1 of no game, so the score shows exactly
        // when the old game is replaced.
        ScoreManager::Find(h.world)->Score = 12;
        game::ExtentionMethods::Activate(*stack.tutorialCompleteScreen);
        h.advance(0.3f);

        ASSERT_TRUE(h.tap(std::string("TutorialComplete/") + c.button));
        h.advance(0.36f);
        EXPECT_EQ(ScoreOnScreen(h), 12) << "nothing changes before the display is black";
        h.advance(0.1f);
        EXPECT_EQ(stack.screenStack, c.stackAfter);
        EXPECT_EQ(ScoreOnScreen(h), c.gameAfter ? 0 : -1);
        if (c.gameAfter) {
            EXPECT_EQ(GameController::gameMode(h.world), *c.gameAfter);
        }
        h.advance(0.25f);
        EXPECT_FALSE(stack.tutorialCompleteScreen->activeSelf());
    }
}
