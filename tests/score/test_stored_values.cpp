// Stored levels and best scores outside their range (text, negative, past the integer range) are read as
// the defaults everywhere the game shows them, with one log line naming the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScoreGame.h"
#include "engine/Text.h"

using score_testing::ScoreGame;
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
