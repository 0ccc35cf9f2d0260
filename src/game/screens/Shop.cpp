// Shop.cpp: the shop's two buttons.
#include "game/screens/Shop.h"

#include "game/frame/ExtentionMethods.h"
#include "game/screens/ButtonPress.h"

namespace game {

void Shop::OnAdsButtonPressd() {
    if (!AcceptButtonPress(world())) return;
}

void Shop::OnCloseButtonPressed() {
    if (AcceptButtonPress(world())) ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
