// ColouringRule.h: the colour classes a new shape's blocks get. With the single rate the whole shape
// takes one class; otherwise each block draws from one candidate list that grows by the classes
// differing from the block before, so earlier candidates stay and repeats remain possible.
#pragma once

#include <functional>
#include <vector>

#include "game/GameTypes.h"

namespace game::colouring {

// The draws the rule makes: a value in [0, 1), and an integer in [lo, hiExclusive).
struct Draws {
    std::function<double()> value;
    std::function<int(int lo, int hiExclusive)> range;
};

// Number of classes in play: one at the first level and in the tutorial, `blockTypeCount` after.
int ClassCount(int level, bool tutorial, int blockTypeCount);

// Whether the single-coloured branch is taken for the value d drawn in [0, 1). The rate is the
// single-precision 0.3 widened to double, so 0.3 itself is single.
bool IsSingleDraw(double d);

// One class per block, in block order, for `classCount` classes.
std::vector<BlockType> ChooseClasses(int blockCount, int classCount, const Draws& draws);

}  // namespace game::colouring
