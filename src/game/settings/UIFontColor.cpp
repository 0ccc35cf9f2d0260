// UIFontColor.cpp: binds the colouring to the node's text.
#include "game/settings/UIFontColor.h"

#include "engine/Node.h"

namespace game {

void UIFontColor::awake() { currentText = node().get<engine::Text>(); }

}  // namespace game
