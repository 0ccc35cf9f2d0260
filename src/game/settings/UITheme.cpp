// UITheme.cpp: looking up a theme's colours and reading theme documents.
#include "game/settings/UITheme.h"

#include <cstring>

#include <pugixml.hpp>

namespace game {

namespace {

// Digits with at most one decimal point among them ("1", "0.25", ".5"), read with a point whatever the
// locale's decimal mark; anything else (a sign, an exponent, a space) is no number. The digits are summed
// as a whole number and divided once, so "0.1" reads as the float nearest to a tenth.
std::optional<double> PlainDecimal(std::string_view text) {
    double whole = 0, scale = 1;
    int digits = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            whole = whole * 10 + (c - '0');
            if (point) scale *= 10;
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return whole / scale;
}

// A channel written as a plain number from 0 to 1; nothing else is a colour.
std::optional<float> Channel(const pugi::xml_node& tag, const char* name) {
    const std::optional<double> value = PlainDecimal(tag.attribute(name).value());
    if (!value || !(*value <= 1.0)) return std::nullopt;  // a run of digits too long for a double is no channel
    return static_cast<float>(*value);
}

}  // namespace

const UIThemeTag* UITheme::find(std::string_view tagName) const {
    for (const UIThemeTag& tag : UIStyle)
        if (tag.tagName == tagName) return &tag;
    return nullptr;
}

std::optional<UITheme> UITheme::Parse(std::string_view text, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not XML (") + parsed.description() + ")";
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "UITheme") {
        error = "its root is not UITheme";
        return std::nullopt;
    }
    UITheme theme;
    for (const pugi::xml_node& tag : root.children("UIThemeTag")) {
        const std::string name = tag.attribute("tagName").value();
        if (name.empty()) {
            error = "a UIThemeTag has no tagName";
            return std::nullopt;
        }
        const auto r = Channel(tag, "r"), g = Channel(tag, "g"), b = Channel(tag, "b");
        if (!r || !g || !b) {
            error = "the colour of \"" + name + "\" is not three channels from 0 to 1";
            return std::nullopt;
        }
        theme.UIStyle.push_back({name, {*r, *g, *b, 1.0f}});
    }
    return theme;
}

}  // namespace game
