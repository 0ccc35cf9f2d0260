// WindowParts.h: the parts the pop-up windows of the game repeat: the title, the close icon, and the theme
// switch of the windows that hold the settings.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "layout/Widgets.h"

namespace layout {

// The window's title along its top edge.
engine::Node& windowTitle(engine::Node& window, const std::string& text);
// The parts of a window under its title, laid from the title down.
Column underTitle(const engine::Node& window);
// The round close icon ("btn-close") in the window's upper right corner.
engine::Node& closeButton(engine::Node& window, std::function<void()> onClick);
// The dark-theme switch ("btn-theme") in the window's upper left corner, opposite the close icon.
engine::Node& themeButton(engine::Node& window);

}  // namespace layout
