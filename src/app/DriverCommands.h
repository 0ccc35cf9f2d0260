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

class HeadlessSession;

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
    // `session`: the headless one whose manual clock `wait`, `frames` and `settle` step; without one the
    // world runs on a clock of its own and they (and `now`) are refused.
    DriverCommands(engine::World& world, DriverOutside outside, std::ostream& out, HeadlessSession* session);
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
