// DriverRun.h: runs the built game's scripted driver on a script and collects what it printed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

// The start of a returning player's script: the tutorial behind them and today's daily reward taken, so
// that neither covers the menu. A literal, so that it joins the literals beside it.
#define RETURNING_PLAYER                                                         \
    "pref set isFirstGame 1\npref set LoginTime 2026-01-01 08:00:00\n"          \
    "pref set DailyRewardIndex 0\npref set DailyRewardReceive True,False,False,False,False\n"

namespace testing_support {

struct DriverResult {
    int status = -1;
    std::vector<nlohmann::json> lines;  // every standard-output line, parsed
    std::string err;

    // The last `dump` line (one carrying "stack").
    const nlohmann::json& lastDump() const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->contains("stack")) return *it;
        static const nlohmann::json none;
        return none;
    }
    std::vector<nlohmann::json> dumps() const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines)
            if (l.contains("stack")) out.push_back(l);
        return out;
    }
};

// `extraArgs` go after the script, e.g. "--data-dir /tmp/x"; `env` before the program, e.g. "TMPDIR=/x".
inline DriverResult RunDriver(const std::string& script, const std::string& extraArgs = "", const std::string& env = "") {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kestrune-e2e-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    fs::path dir = pattern;
    fs::path scriptFile = dir / "script.txt", errFile = dir / "stderr.txt";
    std::ofstream(scriptFile) << script;
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env + " '" + std::string(KESTRUNE_BINARY) +
                      "' --headless --script '" + scriptFile.string() + "' " + extraArgs + " 2>'" +
                      errFile.string() + "'";
    DriverResult result;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return result;
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) result.lines.push_back(nlohmann::json::parse(line, nullptr, false));
    std::ifstream e(errFile);
    result.err.assign(std::istreambuf_iterator<char>(e), {});
    fs::remove_all(dir);
    return result;
}

// The catalogue ID of the shape whose blocks are exactly these cells in template order ("[[0,0]]" for
// the single block), read from the driver's `catalogue` in a classic game; -1 when there is none.
inline int ShapeWithBlocks(const nlohmann::json& blocks) {
    auto r = RunDriver("seed 7\n" RETURNING_PLAYER "tap MainScreen/btn-play\nwait 1\ncatalogue\n");
    for (const auto& line : r.lines)
        if (line.contains("catalogue"))
            for (const auto& e : line["catalogue"])
                if (e["blocks"] == blocks) return e["id"];
    return -1;
}

}  // namespace testing_support
