// The pop-up choice and position of a clear (the points themselves are checked through real drops).
#include <gtest/gtest.h>

#include "game/core/ClearScore.h"

using game::ClearCounts;
using game::ClearPopup;

TEST(ClearPopupChoice, ColourBeatsPositionBeatsMulti) {
    struct Case {
        int rows, columns, areas;
        bool matched;
        ClearPopup popup;
    } cases[] = {
        {1, 0, 0, false, ClearPopup::AtLine},
        {0, 1, 0, false, ClearPopup::AtLine},
        {0, 0, 1, false, ClearPopup::AtLine},
        {1, 0, 0, true, ClearPopup::Colour},
        {1, 1, 0, true, ClearPopup::Colour},
        {1, 1, 0, false, ClearPopup::Multi},
        {0, 0, 2, false, ClearPopup::Multi},
    };
    for (const auto& c : cases) {
        ClearCounts n;
        n.rows = c.rows;
        n.columns = c.columns;
        n.areas = c.areas;
        n.classMatched = c.matched;
        EXPECT_EQ(game::ChoosePopup(n), c.popup) << c.rows << " " << c.columns << " " << c.areas;
    }
}

TEST(ClearPopupPosition, MiddleCellOrMidpointOfTheEnds) {
    // A column of nine: its fifth cell.
    std::vector<engine::Vec2> column;
    for (int r = 0; r < 9; ++r) column.push_back({10.0f, 244.0f - 61.0f * r});
    EXPECT_EQ(game::PopupPosition(column), column[4]);
    // An area of side 2 in row-major order: midway between its first and last cell.
    std::vector<engine::Vec2> area = {{0, 0}, {60, 0}, {0, -60}, {60, -60}};
    EXPECT_EQ(game::PopupPosition(area), (engine::Vec2{30, -30}));
}

TEST(ClearScoreSounds, SoundsAndVibrationsFollowWhatWasCleared) {
    struct Case {
        ClearCounts n;
        int sounds, vibrations;
    } cases[] = {
        {{.rows = 1}, 1, 0},
        {{.rows = 1, .singleRows = 1, .classMatched = true}, 1, 1},
        {{.rows = 1, .columns = 1}, 1, 1},              // a multi-clear without colour buzzes once
        {{.areas = 2}, 2, 1},                           // one sound per area
        {{.areas = 2, .singleAreas = 1, .classMatched = true}, 2, 2},
    };
    for (const auto& c : cases) {
        auto out = game::ScoreClear(c.n);
        EXPECT_EQ(out.clearSounds, c.sounds);
        EXPECT_EQ(out.vibrations, c.vibrations);
    }
}
