// Widgets.h: the building blocks every screen layout is made of: panels, labels, buttons, pop-up windows,
// and the colours they share.
#pragma once

#include <functional>
#include <string>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace layout {

namespace palette {
inline constexpr engine::Color background{0.13f, 0.15f, 0.24f, 1};   // behind everything
inline constexpr engine::Color boardFrame{0.09f, 0.10f, 0.17f, 1};
inline constexpr engine::Color window{0.96f, 0.95f, 0.92f, 1};       // pop-up windows
inline constexpr engine::Color windowText{0.20f, 0.22f, 0.32f, 1};
inline constexpr engine::Color accent{1.00f, 0.72f, 0.22f, 1};       // gold: titles, coins, best score
inline constexpr engine::Color primary{0.30f, 0.69f, 0.42f, 1};      // green: play, continue
inline constexpr engine::Color secondary{0.27f, 0.52f, 0.86f, 1};    // blue: other actions
inline constexpr engine::Color danger{0.88f, 0.36f, 0.33f, 1};       // red: quit, close
inline constexpr engine::Color muted{0.55f, 0.58f, 0.68f, 1};
inline constexpr engine::Color dim{0, 0, 0, 0.6f};                   // behind pop-ups
}  // namespace palette

// A plain node at a position, of a size: what every other part is built on.
engine::Node& node(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
// A rounded panel ("panel" picture) tinted with the colour.
engine::Node& panel(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                    engine::Color color);
// A text box of the given size.
// Whether a label's text is a tag of the language file ("txt-...") rather than words shown as they are.
bool IsTextTag(const std::string& text);

engine::Node& label(engine::Node& parent, const std::string& name, const std::string& text, engine::Vec2 pos,
                    engine::Vec2 size, float fontSize, engine::Color color,
                    engine::Text::Align align = engine::Text::Align::Center);
// A square picture of the art ("icon-coin"), tinted with the colour.
engine::Image& squareImage(engine::Node& parent, const std::string& name, const std::string& art, engine::Vec2 pos,
                           float side, engine::Color color = engine::Color::white());
// A centred label, bold unless asked otherwise; returns its text.
engine::Text& boldText(engine::Node& parent, const std::string& name, const std::string& value, engine::Vec2 pos,
                       engine::Vec2 size, float fontSize, engine::Color color, bool bold = true);
// A button that is one picture over its whole rectangle, tinted with the colour.
engine::Node& pictureButton(engine::Node& parent, const std::string& name, const std::string& picture,
                            engine::Vec2 pos, engine::Vec2 size, engine::Color color, std::function<void()> onClick);
// A rounded button with a caption; `name` should be "btn-" + the handler's words ("btn-play").
engine::Node& textButton(engine::Node& parent, const std::string& name, const std::string& caption,
                         engine::Vec2 pos, engine::Vec2 size, engine::Color color, std::function<void()> onClick);
// A round button showing an icon picture ("icon-pause").
engine::Node& iconButton(engine::Node& parent, const std::string& name, const std::string& icon,
                         engine::Vec2 pos, float diameter, engine::Color color, std::function<void()> onClick);

// A full-canvas screen node (inactive until opened), named as on the screen stack.
engine::Node& screen(engine::Node& parent, const std::string& name);
// A pop-up: a screen with a dimmed background layer that fades, and a window that scales in and out,
// wired to a PopupAnimation with "Open", "Close", "FadeIn" and "FadeOut" clips. Returns the window.
engine::Node& popup(engine::Node& parent, const std::string& name, engine::Vec2 windowSize,
                    engine::Color windowColor = palette::window);

}  // namespace layout
