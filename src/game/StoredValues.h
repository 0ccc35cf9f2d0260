// StoredValues.h: the stored integers several components read (the per-mode level and best score, the
// on/off flags), each read within its valid range, so a damaged or hand-edited value reads as the default.
#pragma once

#include <string>

#include "engine/Preferences.h"

namespace game {

// "Level_" + mode: 1 up to the last level; 1 when absent.
int StoredLevel(const engine::Preferences& prefs, const std::string& mode);
// "BestScore_" + mode: never negative; `defaultValue` when absent.
int StoredBestScore(const engine::Preferences& prefs, const std::string& mode, int defaultValue = 0);
// A flag stored as 0 or 1; 0 when absent.
int StoredFlag(const engine::Preferences& prefs, const std::string& key);

}  // namespace game
