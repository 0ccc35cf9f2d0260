// ScriptLine.cpp: the words of a script line and the values they stand for.
#include "app/ScriptLine.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace app {

// from_chars takes no leading space or plus sign and reports overflow through ec. Comparing end
// with the word's end rejects a partial read such as "12x"; an empty word fails through ec.
int ParseWholeNumber(const std::string& word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) throw BadLine{"not a whole number: '" + word + "'"};
    return value;
}

float ParseSeconds(const std::string& word) {
    char* end = nullptr;
    float value = std::strtof(word.c_str(), &end);
    // An empty word would otherwise read as 0 with end on the terminator. Writing the test as
    // !(value >= 0) also rejects NaN, which fails every comparison.
    if (word.empty() || *end != '\0' || !(value >= 0.0f) || value > 86400.0f)
        throw BadLine{"not a number of seconds: '" + word + "'"};
    return value;
}

engine::LocalDateTime ParseDateTime(const std::string& word) {
    engine::LocalDateTime t;
    char sep = 0;
    int n = std::sscanf(word.c_str(), "%d-%d-%d%c%d:%d:%d", &t.year, &t.month, &t.day, &sep, &t.hour, &t.minute,
                        &t.second);
    // n counts the converted fields, separator included: 3 is a date alone, 6 stops at the
    // minutes, 7 has seconds. "2026-01-05T08" gives 5 and is refused.
    bool ok = (n == 3 || n >= 6) && (n == 3 || sep == 'T' || sep == ' ') && t.month >= 1 && t.month <= 12 &&
              t.day >= 1 && t.day <= 31 && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
              t.second >= 0 && t.second < 61;
    if (!ok) throw BadLine{"not an ISO date and time: '" + word + "'"};
    if (n == 3) t.hour = t.minute = t.second = 0;
    if (n == 6) t.second = 0;
    return t;
}

game::BlockType ParseColourClass(const std::string& word) {
    int v = ParseWholeNumber(word);
    // Checked before the cast, so no value outside the four classes becomes a BlockType.
    if (v < -1 || v > 2) throw BadLine{"not a colour class (-1, 0, 1 or 2): '" + word + "'"};
    return static_cast<game::BlockType>(v);
}

std::vector<std::string> ScriptWords(const std::string& line) {
    // Without a '#', find returns npos and substr keeps the whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace app
