// AdsScreen.cpp: the coin-shortage screen's two buttons.
#include "game/screens/AdsScreen.h"

#include "game/frame/ExtentionMethods.h"
#include "game/services/AdManager.h"
#include "game/settings/ButtonPress.h"

namespace game {

// Either button acts only when AcceptButtonPress accepts the press; the ads button tells this
// screen to close before it asks AdManager for the video.
void AdsScreen::OnAdsButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
    AdManager::Instance(world()).ShowRewarded();
}

void AdsScreen::OnCloseButtonPressed() {
    if (AcceptButtonPress(world())) ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
