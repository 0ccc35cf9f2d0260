// StoredValues.cpp: the keys and valid ranges of the shared stored integers, and the table of flags.
#include "game/StoredValues.h"

#include <climits>
#include <iterator>

#include "game/Const.h"

namespace game {

namespace {

struct FlagMeaning {
    StoredFlag flag;
    const char* key;
    bool whenZero;     // what 0 or an absent key says; 1 says the opposite
    bool whenDamaged;  // what any other value says
};

// In the order of StoredFlag.
constexpr FlagMeaning kFlags[] = {
    // Once-only: 1 once done. A damaged value reads as done, so that nothing is replayed or paid twice.
    {StoredFlag::FirstGame, "isFirstGame", false, true},
    {StoredFlag::TutorialReward, "isTutorialReward", false, true},
    {StoredFlag::Review, "isReview", false, true},
    {StoredFlag::BasicHelpShown, "isBasicHelpShown", false, true},
    // The switches that start on are stored as "switched off", so that an absent key means on.
    {StoredFlag::Sound, "isSoundEnabled", true, true},
    {StoredFlag::Music, "isMusicEnabled", true, true},
    {StoredFlag::Vibes, "isVibesEnabled", true, true},
    {StoredFlag::DarkTheme, "isDarkThemeEnabled", true, true},
    // The one switch that starts off is stored as it reads.
    {StoredFlag::ColourBlind, "isColourBlindEnabled", false, false},
};

constexpr bool InFlagOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kFlags)); ++i)
        if (static_cast<int>(kFlags[i].flag) != i) return false;
    return true;
}
static_assert(InFlagOrder(), "kFlags lists the flags in the order of StoredFlag");

const FlagMeaning& Meaning(StoredFlag flag) { return kFlags[static_cast<int>(flag)]; }

}  // namespace

int StoredLevel(const engine::Preferences& prefs, const std::string& mode) {
    return prefs.getInt("Level_" + mode, 1, 1, Const::LEVEL_MAX);
}

int StoredBestScore(const engine::Preferences& prefs, const std::string& mode, int defaultValue) {
    return prefs.getInt("BestScore_" + mode, defaultValue, 0, INT_MAX);
}

const char* FlagKey(StoredFlag flag) { return Meaning(flag).key; }

bool ReadFlag(const engine::Preferences& prefs, StoredFlag flag) {
    const FlagMeaning& m = Meaning(flag);
    if (!prefs.hasKey(m.key)) return m.whenZero;
    // A damaged value reads as the stored value that says what it must (and is logged as such).
    const int damaged = m.whenDamaged == m.whenZero ? 0 : 1;
    return prefs.getInt(m.key, damaged, 0, 1) == 0 ? m.whenZero : !m.whenZero;
}

bool StoreFlag(engine::Preferences& prefs, StoredFlag flag, bool value) {
    const FlagMeaning& m = Meaning(flag);
    return prefs.setInt(m.key, value == m.whenZero ? 0 : 1);
}

}  // namespace game
