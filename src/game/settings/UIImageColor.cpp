// UIImageColor.cpp: binds the colouring to the node's image.
#include "game/settings/UIImageColor.h"

#include "engine/Node.h"

namespace game {

void UIImageColor::awake() { currentImage = node().get<engine::Image>(); }

}  // namespace game
