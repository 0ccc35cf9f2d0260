// SdlPlatform.h: the device as the desktop build sees it: the window's size, the display's DPI, the local
// clock, the system language, reachability as the build answers it (see NetworkInterfaces.h), links, the
// clipboard as the share sheet, rumble through a haptic device when there is one, quitting, frame pacing
// and the log on stderr.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/Platform.h"

namespace sdl {

class SdlPlatform : public engine::Platform {
public:
    using ReachabilityCheck = std::function<engine::Reachability()>;

    // The window may be null (no screen yet): the screen size is then the primary display's. SDL cannot
    // tell whether the internet is reachable: the build gives the answer (none: never reachable).
    SdlPlatform(SDL_Window* window, ReachabilityCheck reachability);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    engine::Vec2 screenSize() const override;
    float dpi() const override;
    engine::LocalDateTime localNow() const override;
    double steadySeconds() const override;
    std::string systemLanguage() const override;
    engine::Reachability internetReachability() const override;
    void openURL(const std::string& url) override;
    void shareText(const std::string& subject, const std::string& text) override;
    bool sharesToClipboard() const override { return true; }
    void vibrate() override;
    void vibrateLightly() override;
    void quit() override { quitRequested_ = true; }
    void setTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
    void log(engine::LogLevel level, const std::string& message) override;

    bool quitRequested() const { return quitRequested_; }
    int targetFrameRate() const { return targetFrameRate_; }

    // The engine's name for a language given by its ISO 639-1 code ("en" -> "English"); "Unknown" otherwise.
    static std::string LanguageName(const std::string& isoCode);

private:
    SDL_Window* window_;
    ReachabilityCheck reachability_;
    SDL_Haptic* haptic_ = nullptr;  // none is normal on a desktop
    bool quitRequested_ = false;
    int targetFrameRate_ = 0;       // 0: as fast as the display's refresh allows
};

}  // namespace sdl
