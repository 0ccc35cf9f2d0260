// Timed sequences and delayed calls on the world clock: each wait resumes in its own frame phase.
#include <gtest/gtest.h>

#include "EngineWorld.h"
#include "engine/Node.h"

using engine::Node;
using engine::Task;
using testing_support::EngineWorld;

namespace {

// The longer coroutines write to the log around their waits, so a test reads from it how far a
// sequence has run.
class Sequencer : public engine::Behaviour {
public:
    std::vector<std::string> log;

    Task Sub() {
        log.push_back("sub");
        co_await engine::wait(0.5f);
        log.push_back("sub done");
    }
    // Started at t = 0 with frames of 0.1 s, this resumes at 0.1 (next frame), 1.1 (one second)
    // and 1.6 (end of Sub's wait). The end-of-frame part then runs within that same frame.
    Task Main() {
        log.push_back("begin");
        co_await engine::nextFrame();
        log.push_back("next frame");
        co_await engine::wait(1.0f);
        log.push_back("one second");
        Task sub = Sub();
        co_await sub;
        log.push_back("after sub");
        co_await engine::endOfFrame();
        log.push_back("end of frame");
    }
    // Sub-sequences that end without a wait, one after another and nested `depth` deep.
    Task Instant() { co_return; }
    // Nested(2) awaits Nested(1), which awaits Nested(0), which ends at once. Each level keeps its
    // inner task in its own coroutine frame, so all levels are alive together at the deepest
    // point.
    Task Nested(int depth) {
        if (depth > 0) {
            Task inner = Nested(depth - 1);
            co_await inner;
        }
    }
    Task ManyInstant(int count, int depth) {
        for (int i = 0; i < count; ++i) {
            Task sub = Instant();
            co_await sub;
        }
        Task deep = Nested(depth);
        co_await deep;
        log.push_back("all ended");
        co_await engine::nextFrame();
        log.push_back("next frame");
    }
    // Stopping from inside does not cut the body short: it runs on to its next co_await and is not
    // resumed from there.
    Task StopsItself() {
        log.push_back("stopping");
        stopAllCoroutines();
        log.push_back("runs to its wait");
        co_await engine::nextFrame();
        log.push_back("never");
    }
};

Sequencer& Make(EngineWorld& w) {
    return *w.world.instantiate([](Node& p) -> Node& { p.addChild("s").add<Sequencer>(); return *p.find("s"); },
                                w.world.root())
                .get<Sequencer>();
}

}  // namespace

TEST(Sequences, WaitsResumeOnTheClockInOrder) {
    EngineWorld w;
    Sequencer& s = Make(w);
    s.startCoroutine(s.Main());
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    w.frames(1, 0.1f);
    EXPECT_EQ(s.log.back(), "next frame");
    // The one-second wait began at t = 0.1, so t = 1.0 is still one frame too early.
    w.frames(9, 0.1f);
    EXPECT_EQ(s.log.back(), "next frame");
    w.frames(1, 0.1f);
    EXPECT_EQ(s.log.back(), "sub") << "one second after the wait began";
    w.frames(5, 0.1f);
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin", "next frame", "one second", "sub", "sub done", "after sub",
                                               "end of frame"}));
    EXPECT_EQ(w.world.scheduler().runningCount(s), 0u);
}

// Every hand-over to and from a sub-sequence goes back through the scheduler, so neither a long run of
// sub-sequences nor a deep nest of them grows the call stack (without tail calls each would have).
TEST(Sequences, SubSequencesEndingAtOnceKeepTheStackFlat) {
    EngineWorld w;
    Sequencer& s = Make(w);
    s.startCoroutine(s.ManyInstant(200000, 20000));
    // No sub-sequence waits, so the whole run and the whole nest finish inside startCoroutine.
    EXPECT_EQ(s.log, (std::vector<std::string>{"all ended"})) << "ran at once up to its first wait";
    w.frames(1);
    EXPECT_EQ(s.log.back(), "next frame");
}

TEST(Sequences, StopOnDisableAndSelfStopIsSafe) {
    EngineWorld w;
    Sequencer& s = Make(w);
    s.startCoroutine(s.Main());
    s.node().setActive(false);
    s.node().setActive(true);
    // 20 seconds, far beyond the 1.6 Main needs, so a sequence that survived or restarted would
    // have added to the log.
    w.frames(200, 0.1f);
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin"})) << "disabling stops the sequence for good";

    s.log.clear();
    engine::TaskId id = s.startCoroutine(s.StopsItself());
    // The sequence stopped itself before startCoroutine returned, so the id it hands back is
    // already not running.
    EXPECT_FALSE(w.world.scheduler().isRunning(id));
    w.frames(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"stopping", "runs to its wait"}));
}

TEST(DelayedCalls, OnceRepeatingCancelled) {
    EngineWorld w;
    Sequencer& s = Make(w);
    int once = 0, repeats = 0;
    s.invoke("once", 0.5f, [&] { ++once; });
    s.invokeRepeating("tick", 1.0f, 0.25f, [&] { ++repeats; });
    EXPECT_TRUE(s.isInvoking("once"));
    w.frames(10, 0.1f);  // t = 1.0
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(s.isInvoking("once"));
    EXPECT_EQ(repeats, 1);
    w.frames(10, 0.1f);  // t = 2.0: 1.25, 1.5, 1.75, 2.0
    // Calls keep to their due times although frames fall late: the one due at 1.25 comes in the
    // frame at 1.3. Counting each interval from the late frame instead would give 1.0, 1.3, 1.6
    // and 1.9, only four calls.
    EXPECT_EQ(repeats, 5);
    s.cancelInvoke("tick");
    w.frames(10, 0.1f);
    EXPECT_EQ(repeats, 5);
}
