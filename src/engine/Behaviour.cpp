// Behaviour.cpp: a behaviour's sequences and delayed calls go through the world's scheduler under its name.
#include "engine/Behaviour.h"

#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

// Both the registration and the scheduler hold work under this object's identity, so all of it is
// dropped here; a sequence or delayed call left behind would run on a destroyed object. The world
// is reached through the node, which must still exist.
Behaviour::~Behaviour() {
    World& w = world();
    w.unregisterBehaviour(*this);
    w.scheduler().stopAll(*this);
    w.scheduler().cancelAllInvokes(*this);
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake, or once destroyed, only the flag changes and no callback runs.
    if (!awoken_ || destroyed_) return;
    // The enabledCalled_ test keeps on-enable and on-disable strictly paired. Enabling under an
    // inactive parent just stores the flag.
    if (enabled && node().activeInHierarchy() && !enabledCalled_)
        world().enableBehaviour(*this);
    else if (!enabled && enabledCalled_)
        world().disableBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !destroyed_ && node().activeInHierarchy(); }

TaskId Behaviour::startCoroutine(Task task) {
    // A refused sequence never runs and the caller gets a default TaskId. The delayed calls below
    // have no such check.
    if (!isActiveAndEnabled()) {
        world().log(LogLevel::Warning, "a sequence cannot start on the inactive object " + node().path());
        return {};
    }
    return world().scheduler().start(*this, std::move(task));
}

void Behaviour::stopCoroutine(TaskId id) { world().scheduler().stop(id); }
void Behaviour::stopAllCoroutines() { world().scheduler().stopAll(*this); }

void Behaviour::invoke(std::string name, float delay, std::function<void()> fn) {
    world().scheduler().invoke(*this, std::move(name), delay, std::move(fn));
}

void Behaviour::invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    world().scheduler().invokeRepeating(*this, std::move(name), delay, rate, std::move(fn));
}

void Behaviour::cancelInvoke(const std::string& name) { world().scheduler().cancelInvoke(*this, name); }
void Behaviour::cancelInvoke() { world().scheduler().cancelAllInvokes(*this); }
bool Behaviour::isInvoking(const std::string& name) const { return world().scheduler().isInvoking(*this, name); }

}  // namespace engine
