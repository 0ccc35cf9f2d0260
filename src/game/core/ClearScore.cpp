// ClearScore.cpp: scoring a clear and choosing its pop-up.
#include "game/core/ClearScore.h"

#include "game/Const.h"

namespace game {

// Turns the counts of a clear into points, sounds and vibrations, and separately picks the pop-up
// and its position; no state is kept between calls.
ClearOutcome ScoreClear(const ClearCounts& n) {
    ClearOutcome out;
    out.points = n.placedCount;

    const int lines = n.rows + n.columns;
    if (lines > 0) {
        out.points += Const::SCORE_NORMAL_POINT * n.boardSide * lines;
        if (n.singleRows + n.singleColumns >= 1) {
            // Only single-coloured lines earn this bonus: two lines of 9, one of them
            // single-coloured, get it for 9 cells.
            out.points += Const::SCORE_ADD_COLOR_POINT * n.boardSide * (n.singleRows + n.singleColumns);
            ++out.vibrations;
        }
        ++out.clearSounds;
    }

    const int areaCells = n.areaSize * n.areaSize;
    for (int i = 0; i < n.areas; ++i) {
        // The factor n.areas inside a loop over the areas makes the total quadratic: two 9-cell
        // areas score as 36 cells.
        out.points += Const::SCORE_NORMAL_POINT * areaCells * n.areas;
        if (n.singleAreas >= 1) {
            out.points += Const::SCORE_ADD_COLOR_POINT * areaCells * n.areas;
            ++out.vibrations;
        }
        ++out.clearSounds;
    }

    out.points += Const::SCORE_NORMAL_POINT * n.extraCells;
    if (lines + n.areas > 1 && !n.classMatched) ++out.vibrations;
    return out;
}

ClearPopup ChoosePopup(const ClearCounts& n) {
    if (n.classMatched) return ClearPopup::Colour;
    if (n.rows + n.columns + n.areas == 1) return ClearPopup::AtLine;
    return ClearPopup::Multi;
}

engine::Vec2 PopupPosition(const std::vector<engine::Vec2>& cells) {
    if (cells.empty()) return {};
    if (cells.size() % 2 == 1) return cells[cells.size() / 2];
    // In an even-sided area the first and last cells are opposite corners, so this is its centre.
    return (cells.front() + cells.back()) * 0.5f;
}

}  // namespace game
