// ScriptDriver.cpp: the headless scripted driver. It runs the real game (layout and all) over a fake
// platform with a manual clock, silent audio and a real store, one command a line; `dump` answers in JSON.
//
// Lines `seed`, `now` and `pref` before the first line that advances time or acts on the game prepare
// the world before start-up; after it they act at once.
#include "app/ScriptDriver.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DriverCommands.h"
#include "app/HeadlessSession.h"
#include "app/ScriptLine.h"
#include "engine/FakePlatform.h"
#include "engine/JsonLinesAnalytics.h"
#include "engine/OutsideServices.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/frame/GameRandom.h"
#include "layout/Scene.h"

namespace app {
namespace {

// The driver cannot start at all: reported before any line is read.
struct CannotStart {
    std::string message;
};

// The fake platform, with warnings and errors also shown on standard error.
class DriverPlatform : public engine::FakePlatform {
public:
    explicit DriverPlatform(std::ostream& err) : err_(err) {}
    void log(engine::LogLevel level, const std::string& message) override {
        engine::FakePlatform::log(level, message);
        if (level == engine::LogLevel::Warning) err_ << "[warning] " << message << '\n';
        if (level == engine::LogLevel::Error) err_ << "[error] " << message << '\n';
    }

private:
    std::ostream& err_;
};

// The analytics file of the data folder. A script's run must not depend on how fast a thread is: the
// dependency check still runs on its worker thread, but the driver waits for it where it starts.
class DriverAnalytics : public engine::JsonLinesAnalytics {
public:
    using JsonLinesAnalytics::JsonLinesAnalytics;
    void checkAndFixDependencies(std::function<void(engine::DependencyStatus)> done) override {
        JsonLinesAnalytics::checkAndFixDependencies(std::move(done));
        waitForCheck();
    }
};

class Driver {
public:
    Driver(const DriverOptions& options, std::ostream& out, std::ostream& err)
        : options_(options), out_(out), platform_(err) {
        dataDir_ = options.dataDir;
        if (dataDir_.empty()) {
            dataDir_ = MakeTemporaryFolder();
            temporary_ = true;
        }
        prefs_ = std::make_unique<engine::Preferences>(
            dataDir_ + "/prefs.db", [this](engine::LogLevel l, const std::string& m) { platform_.log(l, m); });
    }

    ~Driver() {
        commands_.reset();
        session_.reset();
        prefs_.reset();
        std::error_code ec;
        if (temporary_) std::filesystem::remove_all(dataDir_, ec);
    }

    // Runs one line; false once `quit` was read.
    bool run(const std::vector<std::string>& w) {
        const std::string& cmd = w[0];
        auto args = [&](std::size_t n) {
            if (w.size() != n + 1) throw BadLine{"'" + cmd + "' takes " + std::to_string(n) + " argument(s)"};
        };
        if (cmd == "seed") {
            args(1);
            seed_ = static_cast<std::uint32_t>(ParseWholeNumber(w[1]));
            if (session_) game::GameRandom::Seed(session_->world(), *seed_);
        } else if (cmd == "now") {
            if (w.size() < 2 || w.size() > 3) throw BadLine{"'now' takes an ISO date and time"};
            platform_.now = ParseDateTime(w.size() == 3 ? w[1] + "T" + w[2] : w[1]);
        } else if (cmd == "pref") {
            RunPrefCommand(*prefs_, w, out_);
        } else if (cmd == "quit") {
            args(0);
            return false;
        } else {
            started();
            commands_->run(w);
        }
        return true;
    }

private:
    static std::string MakeTemporaryFolder() {
        std::error_code ec;
        std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
        if (ec) throw CannotStart{"no folder for temporary files (TMPDIR): " + ec.message()};
        std::string pattern = (tmp / "kestrune-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw CannotStart{"cannot make a temporary data folder in " + tmp.string() + ": " + std::strerror(errno)};
        return pattern;
    }

    void started() {
        if (session_) return;
        session_ = std::make_unique<HeadlessSession>(
            platform_, *prefs_, layout::SceneOptions{options_.resourceDir, options_.frameRateOverlay},
            [this](engine::World& world) {
                if (seed_) game::GameRandom::Seed(world, *seed_);
                world.state<engine::OutsideServices>().analytics =
                    std::make_shared<DriverAnalytics>(dataDir_ + "/analytics.jsonl", platform_);
            });
        commands_ = std::make_unique<DriverCommands>(
            session_->world(), DriverOutside{platform_.openedURLs, platform_.shares, platform_.vibrations}, out_,
            session_.get());
    }

    const DriverOptions& options_;
    std::ostream& out_;
    DriverPlatform platform_;
    std::string dataDir_;
    bool temporary_ = false;
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<HeadlessSession> session_;
    std::optional<std::uint32_t> seed_;
    std::unique_ptr<DriverCommands> commands_;
};

}  // namespace

int RunScript(const DriverOptions& options, std::ostream& out, std::ostream& err) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options.scriptPath != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(options.scriptPath, ec)) {
            err << "kestrune: the script '" << options.scriptPath << "' is a folder, not a file\n";
            return 2;
        }
        file.open(options.scriptPath);
        if (!file) {
            err << "kestrune: cannot read the script '" << options.scriptPath << "'\n";
            return 2;
        }
        in = &file;
    }
    int lineNumber = 0;
    try {
        Driver driver(options, out, err);
        for (std::string line; std::getline(*in, line);) {
            ++lineNumber;
            auto words = ScriptWords(line);
            if (words.empty()) continue;
            if (!driver.run(words)) return 0;
        }
    } catch (const CannotStart& cannot) {
        err << "kestrune: " << cannot.message << '\n';
        return 2;
    } catch (const BadLine& bad) {
        err << "kestrune: line " << lineNumber << ": " << bad.message << '\n';
        return 2;
    }
    // The end of the script and a failed read look alike to getline; only the first is success. Standard
    // input is read through C's stdio, which keeps its own error flag.
    if (in->bad() || (in == &std::cin && std::ferror(stdin))) {
        err << "kestrune: reading the script '" << options.scriptPath << "' failed after line " << lineNumber << '\n';
        return 2;
    }
    return 0;
}

}  // namespace app
