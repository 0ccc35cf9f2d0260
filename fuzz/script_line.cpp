// Any script text, line by line, through the driver's reader: the words of each line and every value
// reader on every word. A reader either gives a value in its range or rejects the word with a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/ScriptLine.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

template <class Read, class InRange>
void Try(Read read, const std::string& word, InRange inRange) {
    try {
        Check(inRange(read(word)));
    } catch (const app::BadLine& bad) {
        Check(!bad.message.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(text, line);) {
        for (const std::string& word : app::ScriptWords(line)) {
            Check(!word.empty() && word.find('#') == std::string::npos);
            for (char c : word) Check(c != ' ' && c != '\t' && c != '\n');
            Try(app::ParseWholeNumber, word, [](int) { return true; });
            Try(app::ParseSeconds, word, [](float s) { return s >= 0.0f && s <= 86400.0f; });
            Try(app::ParseColourClass, word, [](game::BlockType t) {
                return static_cast<int>(t) >= -1 && static_cast<int>(t) <= 2;
            });
            Try(app::ParseDateTime, word, [](const engine::LocalDateTime& t) {
                return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour >= 0 && t.hour < 24 &&
                       t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 61;
            });
        }
    }
    return 0;
}
