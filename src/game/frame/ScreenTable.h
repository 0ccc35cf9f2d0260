// ScreenTable.h: every screen the stack knows, with its name on the stack (its object's name) and what
// the back button does while it is the top screen. The layout names the screens it builds from here,
// the stack manager acts on the back button from here, and whatever asks which screen is on top
// compares with these names.
#pragma once

#include <span>
#include <string_view>

namespace game {

enum class Screen {
    MainScreen,
    SelectMode,
    Statistics,
    DailyCalendar,
    Settings,
    SelectLanguage,
    Paused,
    GamePlay,
    HelpPopup,
    Rescue,
    GameOver,
    LevelUp,
    TutorialComplete,
    QuitConfirmGame,
    LeaveConfirmGame,
    Tip,
    Ads,
    Reward,
    DailyReward,
    Shop,
    Review,
    MoreGame,
    Leaderboard,
};

// What the back button does on a screen.
enum class BackAction {
    Nothing,          // back does nothing: the screen is answered or left through its own buttons
    Close,            // close it with its animation
    AskToQuit,        // open the quit confirmation over it
    Pause,            // open the pause screen over it
    CloseToMenu,      // close it with its animation, then open the main menu
    CloseGameToMenu,  // as CloseToMenu, removing the game-play screen between the two
    DeclineRescue,    // close it with its animation, then end the game as declining the offer does
};

struct ScreenEntry {
    Screen screen;
    const char* name;
    BackAction back;
};

// Every screen, in the order of Screen.
std::span<const ScreenEntry> ScreenTable();
// The name of `screen` on the stack.
const char* ScreenName(Screen screen);
// The screen named `name`; null for a name no screen of the table has.
const ScreenEntry* FindScreenEntry(std::string_view name);

}  // namespace game
