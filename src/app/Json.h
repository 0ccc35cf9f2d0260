// Json.h: the little JSON writer the driver prints its answers with (one object a line).
#pragma once

#include <string>
#include <string_view>

namespace app {

// Appends JSON to one string as calls arrive, using a single flag instead of a nesting stack to
// place commas, so the caller must balance begins and ends and give each member its key.
class Json {
public:
    Json& beginObject() { sep(); out_ += '{'; first_ = true; return *this; }
    Json& endObject() { out_ += '}'; first_ = false; return *this; }
    Json& beginArray() { sep(); out_ += '['; first_ = true; return *this; }
    Json& endArray() { out_ += ']'; first_ = false; return *this; }
    // Setting the flag again keeps the member's value from getting a comma after the colon.
    Json& key(std::string_view k) { sep(); str(k); out_ += ": "; first_ = true; return *this; }
    Json& value(std::string_view s) { sep(); str(s); return *this; }
    // Without this overload a string literal would convert to bool and print as true.
    Json& value(const char* s) { return value(std::string_view(s)); }
    Json& value(int v) { sep(); out_ += std::to_string(v); return *this; }
    Json& value(bool b) { sep(); out_ += b ? "true" : "false"; return *this; }
    Json& value(double v);
    Json& null() { sep(); out_ += "null"; return *this; }
    const std::string& str() const { return out_; }

private:
    void sep() {
        if (!first_) out_ += ", ";
        first_ = false;
    }
    void str(std::string_view s);
    std::string out_;
    bool first_ = true;
};

}  // namespace app
