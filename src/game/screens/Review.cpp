// Review.cpp: the rating request's two buttons and its once-only rule.
#include "game/screens/Review.h"

#include "game/StoredValues.h"
#include "game/frame/ExtentionMethods.h"
#include "game/services/GameInfo.h"
#include "game/settings/ButtonPress.h"

namespace game {

bool Review::IsOffered(const engine::World& world) { return !ReadFlag(world.prefs(), StoredFlag::Review); }

void Review::OnGoToReviewButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    // No internet check: the store application copes with being offline on its own.
    world().platform().openURL(GameInfo::ReviewURL(world()));
    StoreFlag(world().prefs(), StoredFlag::Review, true);
    ExtentionMethods::Deactivate(node(), true);
}

void Review::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
