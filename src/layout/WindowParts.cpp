// WindowParts.cpp: title, close icon and theme switch of a pop-up window.
#include "layout/WindowParts.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/settings/ThemeButton.h"
#include "layout/Art.h"
#include "layout/Widgets.h"

namespace layout {

namespace {
constexpr float kCloseDiameter = 72;
// The corner buttons sit close in their corners; the title leaves the window's top a little more room.
constexpr float kCornerInset = space::kM;
constexpr float kTitleInset = space::kXl;
constexpr float kTitleHeight = type::kTitle + space::kL;

// Where a corner button of the window sits: its upper right corner, or mirrored, its upper left.
engine::Vec2 upperCorner(const engine::Node& window, bool left) {
    const float inset = kCornerInset + kCloseDiameter / 2;
    return {(window.size().x / 2 - inset) * (left ? -1.0f : 1.0f), window.size().y / 2 - inset};
}
}  // namespace

engine::Node& windowTitle(engine::Node& window, const std::string& text) {
    engine::Node& title = label(window, "Title", text, {0, window.size().y / 2 - kTitleInset - kTitleHeight / 2},
                                {window.size().x - 180, kTitleHeight}, type::kTitle, palette::windowText);
    title.get<engine::Text>()->bold = true;
    return title;
}

Column underTitle(const engine::Node& window) { return Column(window.size().y / 2 - kTitleInset - kTitleHeight); }

engine::Node& closeButton(engine::Node& window, std::function<void()> onClick) {
    return iconButton(window, "btn-close", "close", upperCorner(window, false), kCloseDiameter, palette::danger,
                      std::move(onClick), "txt-close", palette::windowText);
}

engine::Node& themeButton(engine::Node& window) {
    // Its two faces are drawn in colour: the picture is shown as it is.
    engine::Node& button = pictureButton(window, "btn-theme", "switch-night-on", upperCorner(window, true),
                                         {kCloseDiameter, kCloseDiameter}, Fixed(engine::Color::white()), {});
    auto& theme = button.add<game::ThemeButton>();
    theme.btnTheme = button.get<engine::Button>();
    theme.btnThemeImage = button.get<engine::Image>();
    theme.nightModeOnSprite = &Art::shared().get("switch-night-on");
    theme.nightModeOffSprite = &Art::shared().get("switch-night-off");
    captionUnder(button, "txt-theme", palette::windowText);
    return button;
}

}  // namespace layout
