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

// Every on/off value the store keeps. Each is read as what it says: for a once-only flag whether it is
// done, for a switch whether it is on, whichever way round its key stores that.
enum class StoredFlag {
    FirstGame,       // "isFirstGame": the first-run tutorial has started
    TutorialReward,  // "isTutorialReward": the tutorial's coins are paid
    Review,          // "isReview": the player went to the store page
    BasicHelpShown,  // "isBasicHelpShown": the in-game help was shown
    Sound,           // "isSoundEnabled" (stores 1 for off)
    Music,           // "isMusicEnabled" (stores 1 for off)
    Vibes,           // "isVibesEnabled" (stores 1 for off)
    DarkTheme,       // "isDarkThemeEnabled" (stores 1 for off)
    ColourBlind,     // "isColourBlindEnabled" (stores 1 for on)
};

const char* FlagKey(StoredFlag flag);
// Done / on. A value other than 0 or 1 never replays what was done: a once-only flag reads as done, a
// switch as its default.
bool ReadFlag(const engine::Preferences& prefs, StoredFlag flag);
// Stores `value` (done / on) the way round its key keeps it; returns whether the change is on disk.
bool StoreFlag(engine::Preferences& prefs, StoredFlag flag, bool value);

}  // namespace game
