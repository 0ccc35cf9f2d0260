// Task.h: timed sequences as C++20 coroutines, and the waits they can await.
//
//   Task ClearingSequence() {
//       co_await wait(0.02f);      // seconds on the world's clock
//       co_await nextFrame();
//       co_await endOfFrame();      // after this frame has been drawn
//       co_await physicsStep();     // the next 0.02 s physics tick
//       Task sub = BreakBlocks(cells);
//       co_await sub;               // runs `sub` as a sub-sequence and waits for its end
//   }
//   startCoroutine(ClearingSequence());   // on a Behaviour: runs at once up to the first wait
//
// Rules learnt the hard way:
// - g++ 12 miscompiles a lambda with captures, or a temporary with a non-trivial destructor, created
//   inside a co_await expression (a double free under ASan). So a sub-sequence must be a named Task
//   first: `co_await BreakBlocks(cells)` does not compile on purpose.
// - A sequence belongs to the Behaviour that started it and is stopped (its frames destroyed) when that
//   behaviour is disabled or destroyed; a sequence that stops its own owner is destroyed only once it has
//   suspended, never while it runs.
// - A frame never resumes another from inside itself (no symmetric transfer): awaiting a sub-sequence,
//   or ending one, suspends the frame and returns to the scheduler, which resumes the next frame of the
//   stack. Symmetric transfer is a tail call, and WebAssembly has those only where the browser does, so
//   the browser build could not rely on it; a loop in the scheduler keeps the stack flat everywhere.
#pragma once

#include <exception>
#include <utility>

#include "engine/Compat.h"

namespace engine {

class Routine;

class Task {
public:
    struct promise_type;
    using Handle = coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine* routine = nullptr;              // the running sequence this frame belongs to
        bool awaited = false;                    // a sub-sequence, whose end resumes the frame awaiting it

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { std::terminate(); }
    };

    // Awaiting a named Task runs it as a sub-sequence of the awaiting one.
    struct SubAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    SubAwaiter operator co_await() & noexcept { return {h_}; }
    // See the rules above: bind the sub-sequence to a named Task and await that.
    SubAwaiter operator co_await() && = delete;

private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

// --- waits; each is trivially destructible, so it is safe inside a co_await expression ---

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitEndOfFrame endOfFrame() { return {}; }
inline WaitPhysicsStep physicsStep() { return {}; }

}  // namespace engine
