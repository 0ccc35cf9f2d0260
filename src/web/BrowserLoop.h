// BrowserLoop.h: the game's window run as a page: the browser turns the loop (one step an animation frame),
// the store reaches IndexedDB after each commit, a hidden page saves and pauses, the back gesture is the
// back button, and quitting leaves a still "tap to play again" screen. With ?driver=1 the page's
// window.kestrune runs driver lines against the live game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/JobRunner.h"
#include "engine/World.h"
#include "sdl/WindowApp.h"

namespace web {

// What one driver line printed, or, when it could not be run, the driver's message.
struct CommandResult {
    bool ok = true;
    std::string output;
};

struct BrowserOptions {
    sdl::WindowOptions window;
    // The work kept off the frames (pictures, sounds, the analytics check), run in what is left of each
    // animation frame after the game's step; the same runner the window and the scene were given.
    std::shared_ptr<engine::FrameJobRunner> jobs;
    // Made once the game is on screen, only for a page opened with ?driver=1: runs one line of the
    // driver's script language against the running world.
    std::function<std::function<CommandResult(const std::string&)>(engine::World&)> makeDriver;
};

// Whether the page was opened with ?driver=1.
bool DriverRequested();

// Hands the loop to the browser; returns at once (main's end does not end the page). False, with the reason
// logged, when no window could be opened.
bool RunInBrowser(BrowserOptions options);

}  // namespace web
