// ClearScore.h: the points of a clear and what it sounds and feels like, and which score pop-up it
// shows where. Pure functions over the counts of what was cleared.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace game {

struct ClearCounts {
    int rows = 0, columns = 0, areas = 0;                     // r, c, k
    int singleRows = 0, singleColumns = 0, singleAreas = 0;  // sr, sc, sk
    int boardSide = 9;                                        // N
    int areaSize = 3;                                         // a
    int placedCount = 0;   // cells the placed shape filled; 0 for a rescue
    int extraCells = 0;    // cells the colour rule added beyond the completed lines and areas
    bool classMatched = false;
};

struct ClearOutcome {
    int points = 0;
    int clearSounds = 0;  // times the line-clear sound plays
    int vibrations = 0;
};

// Each area is worth 2 a^2 k (5 a^2 k with a single-coloured one among them), so k areas score
// 2 a^2 k^2: a multi-area clear is deliberately worth more than the sum of single ones.
ClearOutcome ScoreClear(const ClearCounts& counts);

// The score pop-up of a clear: over the colour rule, over the one completed line or area, or the
// multi-clear one.
enum class ClearPopup { Colour, AtLine, Multi };
ClearPopup ChoosePopup(const ClearCounts& counts);

// Where the pop-up over one line or area sits: its middle cell, or midway between its ends when it
// has an even number of cells.
engine::Vec2 PopupPosition(const std::vector<engine::Vec2>& cellPositions);

}  // namespace game
