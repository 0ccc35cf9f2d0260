// DailyReward.cpp: showing the five-day cycle and receiving today's reward.
#include "game/screens/DailyReward.h"

#include <string>

#include "engine/World.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/DailyCycle.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"
#include "game/services/AdManager.h"
#include "game/services/GameInfo.h"
#include "game/settings/ButtonPress.h"

namespace game {

namespace {
// Today's rim is drawn in full, the other days' faintly; its colour is the layout's (the theme's).
constexpr float kOtherDayOpacity = 0.3f;
}

void DailyReward::onEnable() {
    engine::Preferences& prefs = world().prefs();
    dailyIndex = prefs.getInt(kDailyRewardIndexKey, 0, -1, daily::kDays - 1);
    isReceives = daily::ParseReceiveMarks(prefs.getString(kDailyRewardReceiveKey));
    SetDailyReward();
}

void DailyReward::SetDailyReward() {
    for (int i = 0; i < daily::kDays; ++i) {
        if (i < static_cast<int>(checkObjs.size()) && checkObjs[i]) checkObjs[i]->setActive(isReceives[i]);
        if (i < static_cast<int>(dailyImages.size()) && dailyImages[i])
            dailyImages[i]->color.a = i == dailyIndex ? 1.0f : kOtherDayOpacity;
    }
}

int DailyReward::GetTodayCoin() const { return daily::DayCoin(dailyIndex); }

bool DailyReward::TodayReceived() const {
    return dailyIndex >= 0 && dailyIndex < static_cast<int>(isReceives.size()) && isReceives[dailyIndex];
}

void DailyReward::SaveReceive() { world().prefs().setString(kDailyRewardReceiveKey, daily::JoinReceiveMarks(isReceives)); }

void DailyReward::ReceiveReward(float rate) {
    // A video's reward that arrives after today was received by the button pays nothing a second time.
    if (TodayReceived()) {
        ExtentionMethods::Deactivate(node(), true);
        return;
    }
    const int amount = static_cast<int>(static_cast<float>(GetTodayCoin()) * rate);
    StackManager::Instance(world()).ActivateReward(amount);
    CurrencyManager::Instance(world()).AddCoinBalance(amount);
    if (dailyIndex >= 0 && dailyIndex < static_cast<int>(isReceives.size())) isReceives[dailyIndex] = true;
    SaveReceive();
    ExtentionMethods::Deactivate(node(), true);
}

void DailyReward::OnReceiveButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    if (TodayReceived())
        ExtentionMethods::Deactivate(node(), true);
    else
        ReceiveReward(1);
}

void DailyReward::OnAdReceiveButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    if (TodayReceived()) {
        ExtentionMethods::Deactivate(node(), true);
        return;
    }
    // The screen stays open; the video's reward comes back through StackManager::DailyReward(2).
    AdManager::Instance(world()).ShowRewardedDaily();
}

void DailyReward::OnCloseButtonPressed() {
    if (AcceptButtonPress(world())) ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
