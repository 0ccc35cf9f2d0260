// What the desktop tells the game about the device.
#include <gtest/gtest.h>

#include <ctime>

#include "sdl/SdlPlatform.h"

namespace {

// The lookup ignores letter case, as the "KO" row shows, and an empty or unlisted code gives
// "Unknown" rather than an error.
TEST(SdlPlatform, LanguageNamesFromLocaleCodes) {
    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {{"en", "English"}, {"ko", "Korean"}, {"KO", "Korean"}, {"ja", "Japanese"},
                          {"pt", "Portuguese"}, {"", "Unknown"}, {"xx", "Unknown"}};
    for (const Case& c : cases) EXPECT_EQ(sdl::SdlPlatform::LanguageName(c.code), c.name) << c.code;
}

TEST(SdlPlatform, AnswersWithoutAWindowOrDevices) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the dummy driver in tests
    {
        // The inner block destroys the platform before SDL_QuitSubSystem shuts video down below.
        sdl::SdlPlatform platform(nullptr, [] { return engine::Reachability::ViaCarrierDataNetwork; });
        EXPECT_EQ(platform.internetReachability(), engine::Reachability::ViaCarrierDataNetwork) << "as the build answers it";
        EXPECT_GT(platform.dpi(), 10.0f) << "a default where the display cannot tell";
        platform.vibrate();  // no haptic device: nothing happens, nothing fails

        std::time_t now = std::time(nullptr);
        // A std::tm counts years from 1900 and months from 0, so December 2025 is held as 125 and
        // 11; the checks add 1900 and 1 to match LocalDateTime.
        std::tm local{};
        localtime_r(&now, &local);
        engine::LocalDateTime t = platform.localNow();
        EXPECT_EQ(t.year, local.tm_year + 1900);
        EXPECT_EQ(t.month, local.tm_mon + 1);
        EXPECT_EQ(t.day, local.tm_mday);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
