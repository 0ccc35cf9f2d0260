// The mode selection's cards: one per mode under its button's name, each with its name, its line and the
// mode's own best score and level as stored, read afresh each time the pop-up opens.
#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "engine/Text.h"

namespace {

using testing_support::Harness;

std::string Words(Harness& h, const std::string& path) {
    const engine::Node* n = h.find(path);
    return n && n->get<engine::Text>() ? n->get<engine::Text>()->text : "<none>";
}

TEST(ModeCards, EachModeShowsItsOwnBestAndLevel) {
    Harness h({.intPrefs = {{"BestScore_TIMED", 4321}, {"Level_BLAST", 7}, {"BestScore_CHALLENGE", 90}}});
    ASSERT_TRUE(h.tap("MainScreen/btn-modes"));
    h.advance(1.0f);
    const struct {
        const char* button;
        const char* name;
        const char* best;
        const char* level;
    } cards[] = {{"btn-classic", "CLASSIC", "0", "1"},     {"btn-timed", "TIMED", "4321", "1"},
                 {"btn-blast", "BLAST", "0", "7"},         {"btn-advance", "ADVANCE", "0", "1"},
                 {"btn-challenge", "CHALLENGE", "90", "1"}};
    for (const auto& c : cards) {
        const std::string card = std::string("SelectMode/") + c.button;
        EXPECT_EQ(Words(h, card + "/Caption"), c.name);
        EXPECT_FALSE(Words(h, card + "/Line").empty()) << c.button;
        EXPECT_EQ(Words(h, card + "/Best"), c.best) << c.button;
        EXPECT_EQ(Words(h, card + "/Level"), c.level) << c.button;
    }

    // A new best since: the pop-up shows it the next time it opens.
    ASSERT_TRUE(h.tap("SelectMode/btn-close"));
    h.advance(1.0f);
    h.prefs.setInt("BestScore_CLASSIC", 1500);
    ASSERT_TRUE(h.tap("MainScreen/btn-modes"));
    h.advance(1.0f);
    EXPECT_EQ(Words(h, "SelectMode/btn-classic/Best"), "1500");
}

}  // namespace
