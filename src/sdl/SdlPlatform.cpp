// SdlPlatform.cpp: platform calls answered with SDL and the C library.
#include "sdl/SdlPlatform.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace sdl {

namespace {

// Desktop displays that cannot tell (the dummy and offscreen drivers, many X servers) are taken at this.
constexpr float kDefaultDpi = 96.0f;
// Strengths are fractions of full power, from 0 to 1 as SDL's rumble takes them, and durations are
// in milliseconds.
constexpr float kRumbleStrength = 0.6f;
constexpr Uint32 kRumbleMs = 120;
constexpr float kTickStrength = 0.25f;
constexpr Uint32 kTickMs = 25;

const char* LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug: return "debug";
        case engine::LogLevel::Info: return "info";
        case engine::LogLevel::Warning: return "warning";
        case engine::LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new level is left out.
    return "?";
}

}  // namespace

SdlPlatform::SdlPlatform(SDL_Window* window, ReachabilityCheck reachability)
    : window_(window), reachability_(std::move(reachability)) {
    // The haptic subsystem has to be up before this object is built, because it is looked for only
    // here; otherwise haptic_ stays null and both vibrate calls do nothing. The device count is
    // negative on an error.
    if (!SDL_WasInit(SDL_INIT_HAPTIC) || SDL_NumHaptics() <= 0) return;
    haptic_ = SDL_HapticOpen(0);
    // The support query can also return a negative error, hence the comparison with SDL_TRUE. A
    // device that cannot rumble is closed and nulled, so a non-null haptic_ is one ready to play,
    // and the destructor does not close it twice.
    if (haptic_ && (SDL_HapticRumbleSupported(haptic_) != SDL_TRUE || SDL_HapticRumbleInit(haptic_) != 0)) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

SdlPlatform::~SdlPlatform() {
    // This has to run before SDL shuts down. The window is only borrowed and is left alone.
    if (haptic_) SDL_HapticClose(haptic_);
}

engine::Vec2 SdlPlatform::screenSize() const {
    int w = 0, h = 0;
    if (window_) {
        // Pixels, not window units: the two differ on a high-DPI display.
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    } else if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
    // Stays 0 x 0 when there is no window and the display mode cannot be read.
    return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlPlatform::dpi() const {
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    float ddpi = 0.0f;
    // The range test is negated so that NaN falls back to the default too, as does a reported 0.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 10.0f && ddpi < 2000.0f))
        return kDefaultDpi;
    return ddpi;
}

double SdlPlatform::steadySeconds() const {
    // Both counts become doubles before dividing, to keep the fraction: 1500 ticks at 1000 a
    // second give 1.5, not 1.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

engine::LocalDateTime SdlPlatform::localNow() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string SdlPlatform::LanguageName(const std::string& isoCode) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
            {"af", "Afrikaans"}, {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
            {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},      {"en", "English"},
            {"es", "Spanish"},   {"et", "Estonian"},  {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
            {"fr", "French"},    {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
            {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
            {"nb", "Norwegian"}, {"nl", "Dutch"},     {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
            {"ro", "Romanian"},  {"ru", "Russian"},   {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
            {"sv", "Swedish"},   {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
            {"zh", "Chinese"}};
    std::string code;
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    for (char c : isoCode) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The whole code must match: "EN" finds English, but "en-US" or an empty code ends as
    // "Unknown".
    for (const auto& [iso, name] : kNames)
        if (code == iso) return std::string(name);
    return "Unknown";
}

std::string SdlPlatform::systemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "Unknown";
    // The list is in order of preference and ends with an entry whose language is null, so an
    // empty list gives an empty code. The string is copied before the list is freed.
    std::string code = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    return LanguageName(code);
}

engine::Reachability SdlPlatform::internetReachability() const {
    // Calling an empty std::function would throw, so it is tested first.
    return reachability_ ? reachability_() : engine::Reachability::NotReachable;
}

void SdlPlatform::openURL(const std::string& url) {
    log(engine::LogLevel::Info, "opening " + url);
    if (SDL_OpenURL(url.c_str()) != 0) log(engine::LogLevel::Error, "cannot open " + url + ": " + SDL_GetError());
}

// A desktop has no share sheet: the text goes to the clipboard, ready to paste wherever the player likes.
// The subject is for targets that have one (a mail); pasted, only the text itself is wanted.
void SdlPlatform::shareText(const std::string& subject, const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log(engine::LogLevel::Error, std::string("cannot share through the clipboard: ") + SDL_GetError());
        return;
    }
    log(engine::LogLevel::Info, "shared to the clipboard (" + subject + "): " + text);
}

void SdlPlatform::vibrate() {
    // Without a device this does nothing and logs nothing; only a failed play is reported.
    if (haptic_ && SDL_HapticRumblePlay(haptic_, kRumbleStrength, kRumbleMs) != 0)
        log(engine::LogLevel::Warning, std::string("rumble failed: ") + SDL_GetError());
}

void SdlPlatform::vibrateLightly() {
    if (haptic_ && SDL_HapticRumblePlay(haptic_, kTickStrength, kTickMs) != 0)
        log(engine::LogLevel::Warning, std::string("rumble failed: ") + SDL_GetError());
}

void SdlPlatform::log(engine::LogLevel level, const std::string& message) {
    // The message is an argument, not the format, so a '%' in it prints as it stands.
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

}  // namespace sdl
