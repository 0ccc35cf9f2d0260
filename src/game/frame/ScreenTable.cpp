// ScreenTable.cpp: the screens' names and their back-button actions.
#include "game/frame/ScreenTable.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using enum BackAction;

// One constant table ties each screen to its stack name and back action, and is read in two ways:
// by enum value as a direct index, and by name through a linear search. The row order must
// therefore follow the enum, while the names must be unique for a search to reach the right row.
// Some names differ from their enumerators, so take them from here.
constexpr std::array kScreens{
    ScreenEntry{Screen::MainScreen, "MainScreen", AskToQuit},
    ScreenEntry{Screen::SelectMode, "SelectMode", Nothing},
    ScreenEntry{Screen::Statistics, "Statistics", Close},
    ScreenEntry{Screen::DailyCalendar, "DailyCalendar", Nothing},
    ScreenEntry{Screen::Settings, "Settings", Close},
    ScreenEntry{Screen::SelectLanguage, "SelectLanguage", Nothing},
    ScreenEntry{Screen::Paused, "Paused", Close},
    ScreenEntry{Screen::GamePlay, "GamePlay", Pause},
    ScreenEntry{Screen::HelpPopup, "HelpPopup", Nothing},
    ScreenEntry{Screen::Rescue, "Rescue", DeclineRescue},
    ScreenEntry{Screen::GameOver, "GameOver", CloseToMenu},
    ScreenEntry{Screen::LevelUp, "LevelUp", Nothing},
    ScreenEntry{Screen::TutorialComplete, "TutorialComplete", CloseGameToMenu},
    ScreenEntry{Screen::QuitConfirmGame, "Quit-Confirm-Game", Close},
    ScreenEntry{Screen::LeaveConfirmGame, "Leave-Confirm-Game", Close},
    ScreenEntry{Screen::Tip, "Tip", Close},
    ScreenEntry{Screen::Ads, "Ads", Close},
    ScreenEntry{Screen::Reward, "Reward", Close},
    ScreenEntry{Screen::DailyReward, "DailyReward", Nothing},
    ScreenEntry{Screen::Shop, "Shop", Nothing},
    ScreenEntry{Screen::Review, "Review", Close},
    ScreenEntry{Screen::MoreGame, "MoreGame", Close},
    ScreenEntry{Screen::Leaderboard, "Leaderboard", Close},
};

// ScreenName indexes the table by the enum.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        if (static_cast<std::size_t>(kScreens[i].screen) != i) return false;
    return true;
}
// Swapping two rows, say Statistics (2) and Settings (4), stops the build instead of giving wrong
// names at run time.
static_assert(InEnumOrder());

}  // namespace

std::span<const ScreenEntry> ScreenTable() { return kScreens; }

// There is no range check: the value must be an enumerator with a row. Screen::Paused is 6, so row
// 6 gives "Paused".
const char* ScreenName(Screen screen) { return kScreens[static_cast<std::size_t>(screen)].name; }

const ScreenEntry* FindScreenEntry(std::string_view name) {
    // The match is exact, hyphens and case included: "Quit-Confirm-Game" is found,
    // "QuitConfirmGame" gives null.
    auto it = std::find_if(kScreens.begin(), kScreens.end(), [name](const ScreenEntry& e) { return e.name == name; });
    return it == kScreens.end() ? nullptr : &*it;
}

}  // namespace game
