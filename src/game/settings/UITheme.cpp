// UITheme.cpp: looking up a theme's colours and reading theme documents.
#include "game/settings/UITheme.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <pugixml.hpp>

namespace game {

namespace {

// A channel written as a plain number from 0 to 1; nothing else is a colour. Read the same whatever the
// locale's decimal mark.
std::optional<float> Channel(const pugi::xml_node& tag, const char* name) {
    const char* text = tag.attribute(name).value();
    const char* end = text + std::strlen(text);
    float value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0.0f || value > 1.0f) return std::nullopt;
    return value;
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
