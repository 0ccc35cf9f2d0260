// DriverCommands.h: the driver's script language on a running world, one line at a time. The headless
// driver runs it over its fake platform and manual clock; the browser's test interface over the live page,
// where the world keeps its own time and the lines that would advance it are refused.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Preferences.h"
#include "engine/World.h"

namespace app {

// The time a command that acts on the game lets pass: one frame of a 60 Hz screen.
inline constexpr float kFrame = 1.0f / 60.0f;

// What left the game, as the platform kept it: `dump` reports what is new since the last dump.
struct DriverOutside {
    const std::vector<std::string>& openedURLs;
    const std::vector<std::pair<std::string, std::string>>& shares;
    const int& vibrations;
};

// `pref set KEY VALUE`, `pref del KEY` or `pref get KEY` (which prints); throws BadLine otherwise.
void RunPrefCommand(engine::Preferences& prefs, const std::vector<std::string>& words, std::ostream& out);

class DriverCommands {
public:
    // realTime: the world runs on a clock of its own; `wait`, `frames` and `now` are refused.
    DriverCommands(engine::World& world, DriverOutside outside, std::ostream& out, bool realTime);
    ~DriverCommands();
    DriverCommands(const DriverCommands&) = delete;
    DriverCommands& operator=(const DriverCommands&) = delete;

    // One line's words (not empty): `seed`, `pref` and every command that acts on the game; throws BadLine
    // with the driver's message for a line it cannot run.
    void run(const std::vector<std::string>& words);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
