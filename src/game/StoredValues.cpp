// StoredValues.cpp: the keys and valid ranges of the shared stored integers.
#include "game/StoredValues.h"

#include <climits>

#include "game/Const.h"

namespace game {

int StoredLevel(const engine::Preferences& prefs, const std::string& mode) {
    return prefs.getInt("Level_" + mode, 1, 1, Const::LEVEL_MAX);
}

int StoredBestScore(const engine::Preferences& prefs, const std::string& mode, int defaultValue) {
    return prefs.getInt("BestScore_" + mode, defaultValue, 0, INT_MAX);
}

int StoredFlag(const engine::Preferences& prefs, const std::string& key) { return prefs.getInt(key, 0, 0, 1); }

}  // namespace game
