// Scheduler.cpp: sequences resume in the frame phase their wait names; delayed calls fire when due.
//
// A sequence runs only inside resume(); one that is stopped from inside itself (or from a sequence it
// started) is only flagged there, and its frames are destroyed once control is back in the scheduler.
#include "engine/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace engine {

namespace {
// Times are sums of float frame steps: compare with a little slack.
constexpr double kTimeSlack = 1e-6;
// A repeating call catches up after a long frame, but never spins without end.
constexpr int kMaxCatchUp = 1000;
}  // namespace

void Routine::waitSeconds(float s) {
    wake = Wake::Seconds;
    wakeTime = world->time() + s;
    waitFrame = world->frameCount();
}

void Routine::waitNextFrame() {
    wake = Wake::NextFrame;
    waitFrame = world->frameCount();
}

void Routine::waitEndOfFrame() {
    wake = Wake::EndOfFrame;
    waitFrame = world->frameCount();
}

void Routine::waitPhysicsStep() {
    wake = Wake::PhysicsStep;
    waitTick = world->physicsTick();
}

Scheduler::Scheduler(World& world) : world_(world) {}

Scheduler::~Scheduler() {
    for (auto& r : routines_) destroy(*r);
}

TaskId Scheduler::start(Behaviour& owner, Task task) {
    Task::Handle h = task.release();
    if (!h) return {};
    auto owned = std::make_unique<Routine>();
    Routine& r = *owned;
    r.owner = &owner;
    r.id = TaskId{nextId_++};
    r.world = &world_;
    r.stack.push_back(h);
    h.promise().routine = &r;
    routines_.push_back(std::move(owned));
    resume(r);
    return r.wake == Routine::Wake::Done ? TaskId{} : r.id;
}

void Scheduler::resume(Routine& r) {
    if (r.stack.empty()) return;
    Routine* outer = running_;
    running_ = &r;
    r.wake = Routine::Wake::Running;
    // Each resume runs one frame up to its next suspension; while that was a hand-over to a sub-sequence
    // or back from one, the routine is still Running and the frame now on top goes on (a stop asked for
    // meanwhile takes effect at the next wait, as it would inside a single frame).
    while (r.wake == Routine::Wake::Running && !r.stack.empty()) r.stack.back().resume();
    running_ = outer;
    if (r.wake == Routine::Wake::Done || r.stopRequested) destroy(r);
}

void Scheduler::destroy(Routine& r) {
    if (!r.stack.empty()) {
        Task::Handle outermost = r.stack.front();
        r.stack.clear();
        outermost.destroy();  // its named Task locals destroy the sub-sequences' frames
    }
    r.wake = Routine::Wake::Done;
    r.stopRequested = false;
}

void Scheduler::stop(TaskId id) {
    for (auto& r : routines_) {
        if (r->id != id || r->wake == Routine::Wake::Done) continue;
        if (r->wake == Routine::Wake::Running)
            r->stopRequested = true;
        else
            destroy(*r);
    }
}

void Scheduler::stopAll(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner && r->wake != Routine::Wake::Done) stop(r->id);
}

bool Scheduler::isRunning(TaskId id) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& r) {
        return r->id == id && r->wake != Routine::Wake::Done && !r->stopRequested;
    });
}

std::size_t Scheduler::runningCount(const Behaviour& owner) const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [&](const auto& r) {
        return r->owner == &owner && r->wake != Routine::Wake::Done && !r->stopRequested;
    }));
}

std::size_t Scheduler::runningSequences() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) {
        return r->wake != Routine::Wake::Done && !r->stopRequested;
    }));
}

std::size_t Scheduler::pendingCalls() const {
    return static_cast<std::size_t>(std::count_if(
        invocations_.begin(), invocations_.end(), [](const auto& inv) { return !inv->cancelled && inv->rate < 0; }));
}

void Scheduler::invoke(Behaviour& owner, std::string name, float delay, std::function<void()> fn) {
    invocations_.push_back(std::make_unique<Invocation>(
        Invocation{&owner, std::move(name), world_.time() + delay, -1.0f, std::move(fn)}));
}

void Scheduler::invokeRepeating(Behaviour& owner, std::string name, float delay, float rate, std::function<void()> fn) {
    invocations_.push_back(std::make_unique<Invocation>(
        Invocation{&owner, std::move(name), world_.time() + delay, std::max(rate, 0.0f), std::move(fn)}));
}

void Scheduler::cancelInvoke(const Behaviour& owner, const std::string& name) {
    for (auto& inv : invocations_)
        if (inv->owner == &owner && inv->name == name) inv->cancelled = true;
}

void Scheduler::cancelAllInvokes(const Behaviour& owner) {
    for (auto& inv : invocations_)
        if (inv->owner == &owner) inv->cancelled = true;
}

bool Scheduler::isInvoking(const Behaviour& owner, const std::string& name) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const auto& inv) {
        return inv->owner == &owner && inv->name == name && !inv->cancelled;
    });
}

void Scheduler::runDue() {
    const double now = world_.time() + kTimeSlack;
    // Calls and sequences added while this runs wait for the next frame.
    const std::size_t calls = invocations_.size();
    for (std::size_t i = 0; i < calls; ++i) {
        Invocation& inv = *invocations_[i];
        for (int n = 0; !inv.cancelled && inv.due <= now && n < kMaxCatchUp; ++n) {
            std::function<void()> fn = inv.fn;  // the call may cancel or replace itself
            if (inv.rate < 0) inv.cancelled = true;
            else inv.due += inv.rate;
            fn();
            if (inv.rate == 0) break;  // rate 0 repeats once a frame
        }
    }

    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine& r = *routines_[i];
        bool due = false;
        switch (r.wake) {
            case Routine::Wake::Seconds: due = r.wakeTime <= now && r.waitFrame < world_.frameCount(); break;
            case Routine::Wake::NextFrame: due = r.waitFrame < world_.frameCount(); break;
            case Routine::Wake::PhysicsStep: due = r.waitTick < world_.physicsTick(); break;
            default: break;
        }
        if (due) resume(r);
    }
    compact();
}

void Scheduler::runEndOfFrame() {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine& r = *routines_[i];
        if (r.wake == Routine::Wake::EndOfFrame && r.waitFrame <= world_.frameCount()) resume(r);
    }
    compact();
}

bool Scheduler::waitsForFrame() const {
    bool sequence = std::any_of(routines_.begin(), routines_.end(), [](const auto& r) {
        return r->wake == Routine::Wake::NextFrame || r->wake == Routine::Wake::EndOfFrame;
    });
    const double now = world_.time() + kTimeSlack;
    return sequence || std::any_of(invocations_.begin(), invocations_.end(), [now](const auto& inv) {
        return !inv->cancelled && inv->rate == 0 && inv->due <= now;
    });
}

double Scheduler::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& inv : invocations_)
        if (!inv->cancelled) due = std::min(due, inv->due);
    for (const auto& r : routines_) {
        // A wait that is over already still resumes in a later frame than the one it began in.
        if (r->wake == Routine::Wake::Seconds) due = std::min(due, r->wakeTime);
        if (r->wake == Routine::Wake::PhysicsStep) due = std::min(due, (r->waitTick + 1) * World::kPhysicsStep);
    }
    return due;
}

void Scheduler::compact() {
    std::erase_if(routines_, [](const auto& r) { return r->wake == Routine::Wake::Done; });
    std::erase_if(invocations_, [](const auto& inv) { return inv->cancelled; });
}

}  // namespace engine
