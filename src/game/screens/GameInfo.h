// GameInfo.h: game-wide settings given by the layout: which modes are offered, the store and outside
// links, and whether the daily check-in has run in this process.
#pragma once

#include <string>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/screens/GameModesInfo.h"

namespace game {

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
    // The daily check-in; acts only on its first call in a run.
    void CheckLogin();
};

}  // namespace game
