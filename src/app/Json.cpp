// Json.cpp: number formatting and string escaping for the driver's JSON lines.
#include "app/Json.h"

#include <cmath>
#include <cstdio>

namespace app {

// Turns doubles into at most three decimals, with null for NaN and infinity, which JSON cannot
// express, and escapes strings into quoted text, both appended to the shared output.
Json& Json::value(double v) {
    sep();
    if (!std::isfinite(v)) {
        out_ += "null";
        return *this;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    // trim trailing zeros so that 12.000 prints as 12 and 1.500 as 1.5
    std::string s(buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the trimming above, so 100.000 loses only its decimals and ends as 100.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A small negative such as -0.0004 rounds to -0.000 and is trimmed to -0.
    if (s == "-0") s = "0";
    out_ += s;
    return *this;
}

void Json::str(std::string_view s) {
    out_ += '"';
    for (char c : s) {
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\t': out_ += "\\t"; break;
            case '\r': out_ += "\\r"; break;
            default:
                // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast
                // they would be escaped as control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

}  // namespace app
