// Task.cpp: how frames of a sequence hand over to each other, and how the waits park the sequence.
#include "engine/Task.h"

#include "engine/Scheduler.h"

namespace engine {

// Both hand-overs leave the routine Running with the frame to go on with on top of its stack; the
// scheduler's loop resumes it.
void Task::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    Routine* r = p.routine;
    if (!r) return;
    if (p.awaited) {
        // A sub-sequence ended: its frame stays with the named Task that holds it; the awaiting frame goes on.
        if (!r->stack.empty() && r->stack.back() == self) r->stack.pop_back();
        return;
    }
    // The outermost frame ended: the scheduler destroys it once control is back.
    r->wake = Routine::Wake::Done;
}

void Task::SubAwaiter::await_suspend(Handle parent) noexcept {
    Routine* r = parent.promise().routine;
    child.promise().routine = r;
    child.promise().awaited = true;
    if (r) r->stack.push_back(child);
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Task::~Task() {
    if (h_) h_.destroy();
}

void WaitSeconds::await_suspend(Task::Handle h) const noexcept { h.promise().routine->waitSeconds(seconds); }
void WaitNextFrame::await_suspend(Task::Handle h) const noexcept { h.promise().routine->waitNextFrame(); }
void WaitEndOfFrame::await_suspend(Task::Handle h) const noexcept { h.promise().routine->waitEndOfFrame(); }
void WaitPhysicsStep::await_suspend(Task::Handle h) const noexcept { h.promise().routine->waitPhysicsStep(); }

}  // namespace engine
