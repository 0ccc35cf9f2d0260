// Shop.cpp: the shop's two buttons.
#include "game/screens/Shop.h"

#include "game/frame/ExtentionMethods.h"
#include "game/services/AdManager.h"
#include "game/settings/ButtonPress.h"

namespace game {

// Both buttons act only on an accepted press: one asks AdManager for the rewarded video, the other
// deactivates the shop's node.
void Shop::OnAdsButtonPressd() {
    if (AcceptButtonPress(world())) AdManager::Instance(world()).ShowRewarded();
}

void Shop::OnCloseButtonPressed() {
    if (AcceptButtonPress(world())) ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
