// Extentions.h: reading numbers out of stored and shipped text, where a bad value falls back to a default.
#pragma once

#include <string_view>

namespace game::Extentions {

// The text as a decimal integer (optional minus sign, surrounding spaces allowed), or defaultResult when
// it is not one or does not fit an int.
int TryParseInt(std::string_view s, int defaultResult);

}  // namespace game::Extentions
