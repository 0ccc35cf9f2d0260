// WebPlatform.h: the device as a browser page sees it: the desktop's calls, except that sharing goes to the
// Web Share sheet where the browser has one (the clipboard otherwise), links open a new tab, vibration goes
// through navigator.vibrate and the internet is reachable when the browser says it is online. What left the
// game is also kept, for the test interface's dump.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdl/SdlPlatform.h"

namespace web {

class WebPlatform : public sdl::SdlPlatform {
public:
    // Reachability is the browser's navigator.onLine.
    explicit WebPlatform(SDL_Window* window);

    void openURL(const std::string& url) override;
    void shareText(const std::string& subject, const std::string& text) override;
    // Asked each time: a page may gain or lose the share sheet only with the browser, but it is cheap.
    bool sharesToClipboard() const override;
    void vibrate() override;
    // Not counted in `vibrations`: the driver's dump counts the strong ones alone, as the desktop driver's does.
    void vibrateLightly() override;

    std::vector<std::string> openedURLs;
    std::vector<std::pair<std::string, std::string>> shares;
    int vibrations = 0;
};

}  // namespace web
