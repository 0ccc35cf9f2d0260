// ScreenLayouts.h: one builder per screen of the stack; Scene.cpp calls them and hands the screens to
// StackManager. Each returns the screen node (inactive, named as on the stack).
#pragma once

#include <functional>

#include "engine/LocalGameServices.h"
#include "engine/Node.h"
#include "layout/Widgets.h"

namespace game {
class GameOver;
}

namespace layout {

// Main menu, mode selection, the quit and leave-game confirmations and the screens whose content comes
// with later work.
engine::Node& BuildMainScreen(engine::Node& canvas);
engine::Node& BuildSelectMode(engine::Node& canvas);
engine::Node& BuildQuitConfirmGame(engine::Node& canvas);
engine::Node& BuildLeaveConfirmGame(engine::Node& canvas);
engine::Node& BuildPlaceholderScreen(engine::Node& canvas, const char* name, const char* title);
// The figures of the finished games per mode, from the main menu.
engine::Node& BuildStatistics(engine::Node& canvas);

// Settings (the four switches), pause, game over, tutorial complete, level-up, tips, help.
engine::Node& BuildSettings(engine::Node& canvas);
engine::Node& BuildPausedScreen(engine::Node& canvas);
engine::Node& BuildGameOver(engine::Node& canvas);
engine::Node& BuildTutorialComplete(engine::Node& canvas);
engine::Node& BuildLevelUp(engine::Node& canvas);
engine::Node& BuildTipScreen(engine::Node& canvas);
engine::Node& BuildHelpPopup(engine::Node& canvas);
// The rescue offer: coins, a video, or the close that ends the game.
engine::Node& BuildRescue(engine::Node& canvas);

// The coin economy: the daily reward, the reward announcement, the coin-shortage offer and the shop.
engine::Node& BuildDailyReward(engine::Node& canvas);
engine::Node& BuildRewardScreen(engine::Node& canvas);
engine::Node& BuildAdsScreen(engine::Node& canvas);
engine::Node& BuildShop(engine::Node& canvas);
// The coins that fly to the counter shown last when the balance rises ("CoinFly"), over every screen.
engine::Node& BuildCoinFly(engine::Node& canvas);
// The coin counter ("CoinBalance"): the balance on a dark pill, counting up to each new one.
inline constexpr float kCoinCounterHeight = 64;
engine::Node& coinCounter(engine::Node& parent, engine::Vec2 pos, float width = 200);

// The ways out of the game: the main menu's option panel (with the menu's rank button), the settings
// screen's link buttons and its close (the column's next parts), the rating request, the more-games list,
// the game-over share button (at `at`), and the desktop's leaderboard view over the local profile's tables.
engine::Node& BuildOptionPanel(engine::Node& menu, std::function<void()> onRank);
void BuildSettingsLinks(engine::Node& window, Column& column);
engine::Node& BuildReview(engine::Node& canvas);
engine::Node& BuildSelectLanguage(engine::Node& canvas);
engine::Node& BuildMoreGame(engine::Node& canvas);
void BuildGameOverShare(engine::Node& window, game::GameOver& gameOver, engine::Vec2 at);
engine::Node& BuildLeaderboard(engine::Node& canvas, const engine::LocalGameServices& services);

// Process-wide sound: AudioManager with its clips and BackgroundMusic with the track, on `root`.
void BuildAudio(engine::Node& root);
// The frame-rate overlay (FrameChecker), drawn above everything; hidden unless `visible`.
engine::Node& BuildFrameRateOverlay(engine::Node& canvas, bool visible);

}  // namespace layout
