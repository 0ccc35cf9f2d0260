// Behaviour.h: the base of every game component: the life cycle, timed sequences and delayed calls.
//
// Life cycle: awake (once, when its node is first awakened), on-enable (each time it becomes active and
// enabled), start (once, at the start of the first frame after it became active), update (every frame while
// active and enabled), on-disable, on-destroy (at the end of the frame in which its node was destroyed),
// on-application-pause (when the application goes to or comes back from the background).
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/Task.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool paused) {}

    // Whether it changes what is drawn from frame to frame by itself, without a tween, sequence or
    // timer (a burst in flight); the window keeps drawing while one does.
    virtual bool animating() const { return false; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Timed sequences owned by this behaviour; all of them stop when it is disabled or destroyed.
    TaskId startCoroutine(Task task);
    void stopCoroutine(TaskId id);
    void stopAllCoroutines();

    // Delayed calls by name; cancelled when the behaviour is destroyed.
    void invoke(std::string name, float delay, std::function<void()> fn);
    void invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

private:
    friend class World;
    friend class Node;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // on-enable ran and on-disable has not yet
    bool destroyed_ = false;
};

}  // namespace engine
