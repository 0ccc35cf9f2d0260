// ScreenChange.h: the steps the pause, game-over and tutorial-complete screens share when they change
// the game on screen behind the black fade, and the countdown that the screens over a game hold.
#pragma once

#include "engine/Task.h"
#include "engine/World.h"
#include "game/GameTypes.h"

namespace game {

class Timer;

// Starts the fade of `duration` and waits until the display is fully black (half of it).
engine::Task FadeSwitch(engine::World& world, float duration);

// Removes the game on screen, waits until it is really gone at the end of the frame, then starts a
// fresh game in `mode`.
engine::Task ReplaceGamePlay(engine::World& world, GameMode mode);

// The countdown of the game on screen when that game is a timed one; null otherwise.
Timer* RunningCountdown(engine::World& world);

}  // namespace game
