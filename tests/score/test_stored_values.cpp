// Stored levels and best scores outside their range (text, negative, past the integer range) are read as
// the defaults everywhere the game shows them, with one log line naming the key; a damaged on/off flag
// never replays what was done and leaves a switch as it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ScoreGame.h"
#include "engine/Text.h"
#include "game/StoredValues.h"
#include "game/screens/Review.h"
#include "game/settings/AudioManager.h"
#include "game/settings/ColourBlindMode.h"
#include "game/settings/UIThemeManager.h"

using game::StoredFlag;
using score_testing::ScoreGame;
using testing_support::Harness;
using testing_support::HarnessOptions;

TEST(StoredValues, UnusableLevelsAndBestScoresShowAsTheDefaults) {
    struct Case {
        const char* key;
        const char* stored;
        int level, best;  // in the game and on the menu
        bool logged;
    } cases[] = {
        {"Level_CLASSIC", "abc", 1, 0, true},
        {"Level_CLASSIC", "-3", 1, 0, true},
        {"Level_CLASSIC", "0", 1, 0, true},
        {"BestScore_CLASSIC", "-1", 1, 0, true},
        {"BestScore_CLASSIC", "99999999999", 1, 0, true},
        {"Level_CLASSIC", "2147483647", 2147483647, 0, false},  // the last level is a level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        HarnessOptions options;
        options.textPrefs = {{c.key, c.stored}};
        ScoreGame g(game::GameMode::CLASSIC, options);  // the menu was shown at start-up, then the game opened
        ASSERT_NE(g.score, nullptr);
        EXPECT_EQ(g.score->Level, c.level);
        EXPECT_EQ(g.score->bestScore, c.best);
        EXPECT_EQ(g.h.find("MainScreen/LevelCard/Value")->get<engine::Text>()->text, std::to_string(c.level));
        EXPECT_EQ(g.h.find("MainScreen/BestCard/Value")->get<engine::Text>()->text, std::to_string(c.best));
        const auto& logs = g.h.platform.logs;
        long lines = std::count_if(logs.begin(), logs.end(),
                                   [&](const auto& l) { return l.second.find(c.key) != std::string::npos; });
        EXPECT_EQ(lines, c.logged ? 1 : 0) << "read by the menu and the game, logged once";
    }
}

TEST(StoredValues, EachFlagReadsAsItsKeyMeansAndADamagedOneAsDoneOrTheSwitchsDefault) {
    struct Case {
        StoredFlag flag;
        const char* key;
        bool whenZero;     // done / on while 0 or absent; 1 says the opposite
        bool whenDamaged;  // done for a once-only flag, the default for a switch
    } cases[] = {
        {StoredFlag::FirstGame, "isFirstGame", false, true},
        {StoredFlag::TutorialReward, "isTutorialReward", false, true},
        {StoredFlag::Review, "isReview", false, true},
        {StoredFlag::BasicHelpShown, "isBasicHelpShown", false, true},
        {StoredFlag::Sound, "isSoundEnabled", true, true},
        {StoredFlag::Music, "isMusicEnabled", true, true},
        {StoredFlag::Vibes, "isVibesEnabled", true, true},
        {StoredFlag::DarkTheme, "isDarkThemeEnabled", true, true},
        {StoredFlag::ColourBlind, "isColourBlindEnabled", false, false},
    };
    const std::optional<std::string> damaged[] = {"2", "-1", "x", "", "1.0", "99999999999"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(game::FlagKey(c.flag), c.key);
        std::vector<std::string> logs;
        engine::Preferences prefs(":memory:", [&](engine::LogLevel, const std::string& m) { logs.push_back(m); });
        EXPECT_EQ(game::ReadFlag(prefs, c.flag), c.whenZero) << "absent";
        prefs.setString(c.key, "0");
        EXPECT_EQ(game::ReadFlag(prefs, c.flag), c.whenZero) << "0";
        prefs.setString(c.key, "1");
        EXPECT_EQ(game::ReadFlag(prefs, c.flag), !c.whenZero) << "1";
        for (const auto& value : damaged) {
            prefs.setString(c.key, *value);
            EXPECT_EQ(game::ReadFlag(prefs, c.flag), c.whenDamaged) << '"' << *value << '"';
        }
        EXPECT_EQ(logs.size(), std::size(damaged)) << "each damaged value is logged";

        // Stored the way round the key keeps it, whatever was there.
        for (bool value : {!c.whenZero, c.whenZero}) {
            ASSERT_TRUE(game::StoreFlag(prefs, c.flag, value));
            EXPECT_EQ(prefs.getString(c.key), value == c.whenZero ? "0" : "1");
            EXPECT_EQ(game::ReadFlag(prefs, c.flag), value);
        }
    }
}

TEST(StoredValues, DamagedFlagsAtStartUpReplayNothingAndLeaveTheSwitchesAsTheyStart) {
    HarnessOptions options;
    options.firstRunDone = false;
    for (const char* key : {"isFirstGame", "isTutorialReward", "isReview", "isBasicHelpShown", "isSoundEnabled",
                            "isMusicEnabled", "isVibesEnabled", "isDarkThemeEnabled", "isColourBlindEnabled"})
        options.textPrefs[key] = "2";
    Harness h(options);
    h.step();
    auto& stack = game::StackManager::Instance(h.world);
    EXPECT_EQ(stack.screenStack, std::vector<std::string>{"MainScreen"}) << "the tutorial is not replayed";
    EXPECT_FALSE(game::Review::IsOffered(h.world));
    auto& audio = game::AudioManager::Instance(h.world);
    EXPECT_TRUE(audio.isSoundEnabled && audio.isMusicEnabled && audio.isVibesEnabled);
    EXPECT_TRUE(game::UIThemeManager::IsDarkTheme(h.world));
    EXPECT_FALSE(game::ColourBlindMode::IsEnabled(h.world));

    // The tutorial started by hand promises no reward that was paid.
    game::GameController::gameMode(h.world) = game::GameMode::TUTORIAL;
    stack.ActivateGamePlay();
    h.advance(1.0f);
    EXPECT_FALSE(game::GamePlayUI::Instance(h.world).tutorialRewardObj->activeSelf());
}
