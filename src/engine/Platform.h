// Platform.h: what the game asks of the device; the SDL backend implements it, tests use FakePlatform.
#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual Vec2 screenSize() const = 0;          // pixels, width x height
    virtual float dpi() const = 0;                // a default where the device cannot tell
    virtual LocalDateTime localNow() const = 0;
    // Seconds on a clock that only runs forward, from any start: for bounding work that must answer in
    // time (a search stopped after a tenth of a second), never for what the game shows or decides.
    virtual double steadySeconds() const = 0;
    virtual std::string systemLanguage() const = 0;  // "English", "Korean", ...
    virtual Reachability internetReachability() const = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void shareText(const std::string& subject, const std::string& text) = 0;
    // Whether shareText puts the text on the clipboard (a desktop) rather than in a share sheet, so that
    // the game tells the player where the link went.
    virtual bool sharesToClipboard() const { return false; }
    virtual void vibrate() = 0;
    // A short, light tick (a block set down); a platform without one vibrates as usual.
    virtual void vibrateLightly() { vibrate(); }
    virtual void quit() = 0;
    virtual void setTargetFrameRate(int fps) = 0;
    virtual void log(LogLevel level, const std::string& message) = 0;
};

}  // namespace engine
