// Analytics.h: the two analytics services as the game uses them: the event service, with its dependency
// check, collection switch, user property, push-messaging handlers and events, and the install tracker,
// started with a key and told that the application was activated.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailablePermission, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

class Analytics {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;

    // Checks, and fixes where it can, what the event service needs. `done` runs on a worker thread.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setMessagingHandlers(std::function<void(const std::string& token)> onToken,
                                      std::function<void(const std::string& message)> onMessage) = 0;
    virtual void logEvent(const std::string& name, const Params& params) = 0;

    virtual void startTracker(const std::string& apiKey) = 0;
    virtual void logAppActivated() = 0;
};

}  // namespace engine
