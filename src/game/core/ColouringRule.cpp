// ColouringRule.cpp: the colour classes of a new shape.
#include "game/core/ColouringRule.h"

#include <algorithm>

#include "game/Const.h"

namespace game::colouring {

int ClassCount(int level, bool tutorial, int blockTypeCount) {
    if (tutorial || level <= Const::SINGLE_TYPE_LEVEL) return 1;
    return blockTypeCount;
}

bool IsSingleDraw(double d) { return d <= static_cast<double>(Const::BLOCK_TYPE_SINGLE_RATE); }

std::vector<BlockType> ChooseClasses(int blockCount, int classCount, const Draws& draws) {
    // Every block must show a class picture, so a misconfigured count still yields class A.
    classCount = std::max(classCount, 1);
    std::vector<BlockType> classes;
    classes.reserve(blockCount);
    if (IsSingleDraw(draws.value())) {
        const auto type = static_cast<BlockType>(draws.range(0, classCount));
        classes.assign(blockCount, type);
        return classes;
    }
    int current = -1;
    std::vector<int> candidates;
    for (int b = 0; b < blockCount; ++b) {
        for (int i = 0; i < classCount; ++i)
            if (i != current) candidates.push_back(i);
        current = candidates[draws.range(0, static_cast<int>(candidates.size()))];
        classes.push_back(static_cast<BlockType>(current));
    }
    return classes;
}

}  // namespace game::colouring
