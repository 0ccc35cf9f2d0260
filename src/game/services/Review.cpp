// Review.cpp: the rating request's two buttons and its once-only rule.
#include "game/services/Review.h"

#include "game/StoredValues.h"
#include "game/frame/ExtentionMethods.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/GameInfo.h"

namespace game {

namespace {
constexpr const char* kReviewKey = "isReview";
}  // namespace

bool Review::IsOffered(const engine::World& world) { return StoredFlag(world.prefs(), kReviewKey) == 0; }

void Review::OnGoToReviewButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    // No internet check: the store application copes with being offline on its own.
    world().platform().openURL(GameInfo::ReviewURL(world()));
    world().prefs().setInt(kReviewKey, 1);
    ExtentionMethods::Deactivate(node(), true);
}

void Review::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
