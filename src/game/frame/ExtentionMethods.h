// ExtentionMethods.h: opening and closing screens: visibility, drawing order, pop-up animation, the stack.
#pragma once

#include "engine/Node.h"

namespace game::ExtentionMethods {

// Shows the screen in front of its siblings, plays its opening animation, pushes its name.
void Activate(engine::Node& target);
// Pops its name at once; hides it at once, or after its closing animation when onAnimate.
void Deactivate(engine::Node& target, bool onAnimate);
bool OnWindowActivateLoad(engine::Node& target);
bool OnWindowRemove(engine::Node& target);

}  // namespace game::ExtentionMethods
