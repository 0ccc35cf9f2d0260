// ScreenLayouts.h: one builder per screen of the stack; Scene.cpp calls them and hands the screens to
// StackManager. Each returns the screen node (inactive, named as on the stack).
#pragma once

#include "engine/Node.h"

namespace layout {

// Main menu, mode selection, quit confirmation and the screens whose content comes with later work.
engine::Node& BuildMainScreen(engine::Node& canvas);
engine::Node& BuildSelectMode(engine::Node& canvas);
engine::Node& BuildQuitConfirmGame(engine::Node& canvas);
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

// Process-wide sound: AudioManager with its clips and BackgroundMusic with the track, on `root`.
void BuildAudio(engine::Node& root);
// The frame-rate overlay (FrameChecker), drawn above everything; hidden unless `visible`.
engine::Node& BuildFrameRateOverlay(engine::Node& canvas, bool visible);

}  // namespace layout
