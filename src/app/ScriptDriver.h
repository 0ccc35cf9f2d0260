// ScriptDriver.h: the headless scripted driver: runs the real game without a window, one command a line.
#pragma once

#include <iosfwd>
#include <string>

namespace app {

struct DriverOptions {
    std::string scriptPath;   // a file, or "-" for standard input
    std::string dataDir;      // empty: a fresh temporary folder
    std::string resourceDir;
    bool frameRateOverlay = false;
};

// Returns the process exit status: 0 after the script (or `quit`), 2 for a bad line.
int RunScript(const DriverOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
