// DailyReward.h: the daily-reward screen ("DailyReward"): the five days of the cycle with today lit and the
// received ones marked, today's coins once, or twice that after the daily rewarded video.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Node.h"

namespace game {

class DailyReward : public engine::Behaviour {
public:
    std::vector<engine::Image*> dailyImages;  // one picture per day of the cycle: today's opaque, the others faint
    std::vector<engine::Node*> checkObjs;     // one received-mark per day
    std::vector<bool> isReceives = std::vector<bool>(5, false);
    int dailyIndex = 0;

    void onEnable() override;  // reads the stored cycle and shows it

    // Grants today's coins times `rate`: the reward screen, the coins, today's mark, and the screen closes.
    void ReceiveReward(float rate);
    void OnReceiveButtonPressed();
    void OnAdReceiveButtonPressed();
    void OnCloseButtonPressed();

private:
    void SetDailyReward();
    void SaveReceive();
    int GetTodayCoin() const;
    bool TodayReceived() const;
};

}  // namespace game
