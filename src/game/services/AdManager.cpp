// AdManager.cpp: forwards each offer to the adapter.
#include "game/services/AdManager.h"

#include "game/services/BaseAdManager.h"

namespace game {

void AdManager::ShowRewarded() { BaseAdManager::Instance(world()).ShowRewarded(); }
void AdManager::ShowRewardedContinue() { BaseAdManager::Instance(world()).ShowRewardedContinue(); }
void AdManager::ShowRewardedDaily() { BaseAdManager::Instance(world()).ShowRewardedDaily(); }

}  // namespace game
