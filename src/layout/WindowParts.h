// WindowParts.h: the parts every pop-up window of the game repeats: its title and its close icon.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace layout {

// The window's title along its top edge.
engine::Node& windowTitle(engine::Node& window, const std::string& text);
// The round close icon ("btn-close") in the window's upper right corner.
engine::Node& closeButton(engine::Node& window, std::function<void()> onClick);

}  // namespace layout
