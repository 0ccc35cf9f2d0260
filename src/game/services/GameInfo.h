// GameInfo.h: game-wide settings given by the layout: which modes are offered, the store and outside
// links, and the once-per-run daily check-in.
#pragma once

#include <string>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/services/GameModesInfo.h"

namespace game {

// The daily reward's state in the store: the last check-in that began a day (text), the position in the
// five-day cycle, and the received marks of the cycle (text).
inline constexpr const char* kLoginTimeKey = "LoginTime";
inline constexpr const char* kDailyRewardIndexKey = "DailyRewardIndex";
inline constexpr const char* kDailyRewardReceiveKey = "DailyRewardReceive";

class GameInfo : public Singleton<GameInfo> {
public:
    std::vector<GameModesInfo> gameModesInfo;
    std::string ReviewURL_Google;
    std::string ReviewURL_iOS;  // the other store platform; not read on this one
    std::string AboutURL;
    std::vector<std::string> moreGameURL;
    bool isCheckLogin = false;

    // The rating link in force, process-wide (lives in the World); set at awake from ReviewURL_Google.
    static std::string& ReviewURL(engine::World& world);

    void awake() override;
    // The daily check-in; acts only on its first call in a run. A new day of play moves the five-day
    // cycle on; the daily-reward screen opens while today's reward is not received.
    void CheckLogin();
};

}  // namespace game
