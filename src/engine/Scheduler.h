// Scheduler.h: runs the timed sequences and the delayed calls by name of every behaviour, on the world clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"

namespace engine {

class Behaviour;
class World;

// Identifies one started sequence, so that its owner can stop it alone.
struct TaskId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TaskId&) const = default;
};

// One started sequence: the stack of coroutine frames (outermost first) and what it waits for.
class Routine {
public:
    enum class Wake { Running, Seconds, NextFrame, EndOfFrame, PhysicsStep, Done };

    Behaviour* owner = nullptr;
    TaskId id;
    std::vector<Task::Handle> stack;  // stack.front() owns the others through its named Task locals
    Wake wake = Wake::Running;
    double wakeTime = 0;               // for Seconds
    std::uint64_t waitFrame = 0;       // frame in which the wait began; waits resume in a later frame
    std::uint64_t waitTick = 0;        // physics tick at which the wait began
    bool stopRequested = false;        // stopped while running: destroyed once it suspends

    void waitSeconds(float s);
    void waitNextFrame();
    void waitEndOfFrame();
    void waitPhysicsStep();

    World* world = nullptr;
};

class Scheduler {
public:
    explicit Scheduler(World& world);
    ~Scheduler();

    // Starts the sequence at once, up to its first wait; returns an empty id if it ended already.
    TaskId start(Behaviour& owner, Task task);
    void stop(TaskId id);
    void stopAll(const Behaviour& owner);
    bool isRunning(TaskId id) const;
    std::size_t runningCount(const Behaviour& owner) const;

    // Delayed calls by name, one timer per (owner, name) and call.
    void invoke(Behaviour& owner, std::string name, float delay, std::function<void()> fn);
    void invokeRepeating(Behaviour& owner, std::string name, float delay, float rate, std::function<void()> fn);
    void cancelInvoke(const Behaviour& owner, const std::string& name);
    void cancelAllInvokes(const Behaviour& owner);
    bool isInvoking(const Behaviour& owner, const std::string& name) const;

    // Work that ends by itself: the sequences still running and the delayed calls still to come once.
    // A repeating call (a countdown's tick) never ends by itself and is not counted.
    std::size_t runningSequences() const;
    std::size_t pendingCalls() const;

    // Frame phases (World::step calls them): due calls and waits of seconds, next frame and physics step;
    // then, after drawing, the end-of-frame waits.
    void runDue();
    void runEndOfFrame();

    // For the window's sleep: whether a sequence waits for the next frame (or the end of one, or a call
    // repeats every frame), and the world time at which the earliest timed call or wait falls due
    // (infinity when none does).
    bool waitsForFrame() const;
    double nextDue() const;

private:
    struct Invocation {
        Behaviour* owner;
        std::string name;
        double due;
        float rate;        // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    void resume(Routine& r);
    void destroy(Routine& r);
    void compact();

    World& world_;
    std::vector<std::unique_ptr<Routine>> routines_;
    std::vector<std::unique_ptr<Invocation>> invocations_;
    Routine* running_ = nullptr;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
