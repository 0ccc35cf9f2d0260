// WebPlatform.cpp: the page's calls for links, sharing and vibration (src/web/page.js does the asynchronous
// part: the share sheet and the clipboard answer later, and a refusal is logged there).
#include "web/WebPlatform.h"

#include <emscripten.h>

namespace web {

namespace {

EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(int, HasShareSheet, (), { return typeof navigator.share === "function" ? 1 : 0; });
EM_JS(void, ShareInPage, (const char* subject, const char* text),
      { Module.kestrunePage.share(UTF8ToString(subject), UTF8ToString(text)); });
EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, VibrateInPage, (int ms), { if (typeof navigator.vibrate === "function") navigator.vibrate(ms); });

// A phone's motor has one strength: the clear's buzz and a set-down shape's tick differ in length alone.
constexpr int kVibrationMs = 40;
constexpr int kTickMs = 15;

}  // namespace

WebPlatform::WebPlatform(SDL_Window* window)
    : SdlPlatform(window, [] {
          return BrowserOnline() ? engine::Reachability::ViaLocalAreaNetwork : engine::Reachability::NotReachable;
      }) {}

void WebPlatform::openURL(const std::string& url) {
    log(engine::LogLevel::Info, "opening " + url);
    openedURLs.push_back(url);
    OpenInNewTab(url.c_str());
}

void WebPlatform::shareText(const std::string& subject, const std::string& text) {
    shares.emplace_back(subject, text);
    log(engine::LogLevel::Info, std::string(sharesToClipboard() ? "shared to the clipboard (" : "shared (") + subject +
                                    "): " + text);
    ShareInPage(subject.c_str(), text.c_str());
}

bool WebPlatform::sharesToClipboard() const { return HasShareSheet() == 0; }

void WebPlatform::vibrate() {
    ++vibrations;
    VibrateInPage(kVibrationMs);
}

void WebPlatform::vibrateLightly() { VibrateInPage(kTickMs); }

}  // namespace web
