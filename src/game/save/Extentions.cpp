// Extentions.cpp: the number reading shared by the saved game and the other stored texts.
#include "game/save/Extentions.h"

#include <charconv>

namespace game::Extentions {

int TryParseInt(std::string_view s, int defaultResult) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return defaultResult;
    s = s.substr(first, s.find_last_not_of(kSpace) - first + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() ? value : defaultResult;
}

}  // namespace game::Extentions
