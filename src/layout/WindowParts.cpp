// WindowParts.cpp: title and close icon of a pop-up window.
#include "layout/WindowParts.h"

#include "engine/Text.h"
#include "layout/Widgets.h"

namespace layout {

namespace {
constexpr float kCloseDiameter = 72;
}

engine::Node& windowTitle(engine::Node& window, const std::string& text) {
    engine::Node& title = label(window, "Title", text, {0, window.size().y / 2 - 80}, {window.size().x - 180, 80}, 52,
                                palette::windowText);
    title.get<engine::Text>()->bold = true;
    return title;
}

engine::Node& closeButton(engine::Node& window, std::function<void()> onClick) {
    engine::Vec2 corner{window.size().x / 2 - kCloseDiameter * 0.7f, window.size().y / 2 - kCloseDiameter * 0.7f};
    return iconButton(window, "btn-close", "close", corner, kCloseDiameter, palette::danger, std::move(onClick));
}

}  // namespace layout
