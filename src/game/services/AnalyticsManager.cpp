// AnalyticsManager.cpp: the start of both services and the "PlayUser" event.
#include "game/services/AnalyticsManager.h"

#include "engine/OutsideServices.h"
#include "game/StoredValues.h"
#include "game/frame/GameController.h"

namespace game {

namespace {
constexpr const char* kEventName = "PlayUser";
}  // namespace

std::string PlayUserValue(int level) { return "Level_" + std::to_string(level); }

void AnalyticsManager::start() {
    std::shared_ptr<engine::Analytics> analytics = world().state<engine::OutsideServices>().analytics;
    if (!analytics) return;
    check_ = std::make_shared<Check>();
    // The set-up runs on the check's worker thread; the main loop only ever reads the ready flag.
    engine::Analytics* service = analytics.get();
    std::shared_ptr<Check> check = check_;
    service->checkAndFixDependencies([service, check](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            check->status = status;
            check->failed = true;
            return;
        }
        service->setCollectionEnabled(true);
        service->setUserProperty("sign_up_method", "Google");
        check->ready = true;
        service->setMessagingHandlers(OnTokenReceived, OnMessageReceived);
    });
    // Started at once, without waiting for the check.
    service->startTracker(trackerApiKey);
    service->logAppActivated();
}

void AnalyticsManager::update() {
    if (failureLogged_ || !check_ || !check_->failed) return;
    failureLogged_ = true;
    world().log(engine::LogLevel::Error,
                std::string("Could not resolve all analytics dependencies: ") + engine::DependencyStatusName(check_->status));
}

void AnalyticsManager::OnLevelLogEvent(const std::string& paramName, int level) {
    if (!isReady()) return;
    world().state<engine::OutsideServices>().analytics->logEvent(kEventName, {{paramName, PlayUserValue(level)}});
}

void AnalyticsManager::Report(engine::World& world, const std::string& paramName, int level) {
    if (AnalyticsManager* manager = Find(world)) manager->OnLevelLogEvent(paramName, level);
}

void AnalyticsManager::Report(engine::World& world, const std::string& paramName) {
    AnalyticsManager* manager = Find(world);
    if (!manager || !manager->isReady()) return;
    // The score stores every level it reaches at once, so the stored one is the level in play, even
    // before the game's score has started.
    manager->OnLevelLogEvent(paramName, StoredLevel(world.prefs(), ModeName(GameController::gameMode(world))));
}

// Push messages are received and not acted on.
void AnalyticsManager::OnTokenReceived(const std::string&) {}
void AnalyticsManager::OnMessageReceived(const std::string&) {}

}  // namespace game
