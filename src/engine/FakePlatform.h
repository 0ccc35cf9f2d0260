// FakePlatform.h: a platform for tests and the scripted driver: settable clock and answers, recorded calls.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Platform.h"

namespace engine {

class FakePlatform : public Platform {
public:
    Vec2 screen{720, 1280};
    float dotsPerInch = 320.0f;
    LocalDateTime now{2026, 1, 1, 12, 0, 0};
    // The steady clock stands still unless a test moves it, so a bounded search runs to its end; a step
    // moves it on by that much at every reading, as work that takes time would.
    mutable double steady = 0;
    double steadyStep = 0;
    std::string language = "English";
    Reachability reachability = Reachability::ViaLocalAreaNetwork;
    bool echoLogs = false;  // also print log lines on standard error
    bool clipboardShare = true;  // shares as a desktop does

    std::vector<std::string> openedURLs;
    std::vector<std::pair<std::string, std::string>> shares;
    int vibrations = 0;
    int lightVibrations = 0;
    bool quitRequested = false;
    int targetFrameRate = 0;
    std::vector<std::pair<LogLevel, std::string>> logs;
    // How many lines of the level were logged.
    int logCount(LogLevel level) const;

    Vec2 screenSize() const override { return screen; }
    float dpi() const override { return dotsPerInch; }
    LocalDateTime localNow() const override { return now; }
    double steadySeconds() const override {
        const double reading = steady;
        steady += steadyStep;
        return reading;
    }
    std::string systemLanguage() const override { return language; }
    Reachability internetReachability() const override { return reachability; }
    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    void shareText(const std::string& subject, const std::string& text) override { shares.emplace_back(subject, text); }
    bool sharesToClipboard() const override { return clipboardShare; }
    void vibrate() override { ++vibrations; }
    void vibrateLightly() override { ++lightVibrations; }
    void quit() override { quitRequested = true; }
    void setTargetFrameRate(int fps) override { targetFrameRate = fps; }
    void log(LogLevel level, const std::string& message) override;

    bool logged(LogLevel level, const std::string& message) const;
};

}  // namespace engine
