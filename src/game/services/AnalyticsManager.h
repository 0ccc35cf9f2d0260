// AnalyticsManager.h: the analytics adapter: starts both services and sends the one event the game
// reports, "PlayUser", whose parameter names what happened and carries the player's level. Until the
// event service's dependency check has finished well, events are dropped.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/Analytics.h"
#include "game/frame/Singleton.h"

namespace game {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    std::string trackerApiKey;  // build setting, given by the layout

    void start() override;
    void update() override;  // logs, on the main loop, a check that finished without the service

    void OnLevelLogEvent(const std::string& paramName, int level);
    bool isReady() const { return check_ && check_->ready; }

    // The event sent where something happens in a game: nothing when the adapter is absent.
    static void Report(engine::World& world, const std::string& paramName, int level);
    // The same with the player's current level in the current mode.
    static void Report(engine::World& world, const std::string& paramName);

private:
    // Shared with the worker thread that finishes the check, which may outlive this component.
    struct Check {
        std::atomic<bool> ready{false};
        std::atomic<bool> failed{false};
        std::atomic<engine::DependencyStatus> status{engine::DependencyStatus::Available};
    };
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& message);

    std::shared_ptr<Check> check_;
    bool failureLogged_ = false;
};

// The event's value for a level: "Level_7".
std::string PlayUserValue(int level);

}  // namespace game
