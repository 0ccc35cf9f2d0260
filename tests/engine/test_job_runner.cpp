// Jobs away from the frames: on a thread each, or in slices between frames, oldest job first; a job's
// handle finishes it at will and, destroyed, never leaves it running on what it worked on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/JobRunner.h"

namespace {

using namespace std::chrono_literals;

// A job of `slices` slices that writes "<name><n>" as it does each.
engine::JobRunner::Slice Counting(std::vector<std::string>& log, std::string name, int slices) {
    return [&log, name, slices, done = 0]() mutable {
        log.push_back(name + std::to_string(++done));
        return done < slices;
    };
}

TEST(FrameJobRunner, RunsSlicesBetweenFramesOldestJobFirstWithinItsBudget) {
    engine::FrameJobRunner runner;
    std::vector<std::string> log;
    auto a = runner.start(Counting(log, "a", 2));
    auto b = runner.start(Counting(log, "b", 2));
    EXPECT_TRUE(log.empty()) << "nothing runs until the runner is let";
    EXPECT_FALSE(runner.concurrent());

    EXPECT_TRUE(runner.runFor(0us));
    EXPECT_EQ(log, std::vector<std::string>{"a1"}) << "one slice even when the budget is spent";
    EXPECT_FALSE(runner.runFor(1s));
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b1", "b2"}));
    EXPECT_TRUE(runner.idle());
}

TEST(FrameJobRunner, AHandleFinishesItsJobNowOrDropsWhatIsLeft) {
    engine::FrameJobRunner runner;
    std::vector<std::string> log;
    auto finished = runner.start(Counting(log, "f", 3));
    auto dropped = runner.start(Counting(log, "d", 3));
    finished->finish();
    EXPECT_EQ(log, (std::vector<std::string>{"f1", "f2", "f3"}));
    runner.runFor(0us);
    dropped.reset();
    EXPECT_FALSE(runner.runFor(1s));
    EXPECT_EQ(log, (std::vector<std::string>{"f1", "f2", "f3", "d1"})) << "a job whose handle is gone runs no more";
}

TEST(ThreadJobRunner, RunsEachJobOnAThreadOfItsOwnAndFinishWaitsForIt) {
    engine::ThreadJobRunner runner;
    EXPECT_TRUE(runner.concurrent());
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> slices = 0;
    std::thread::id ranOn;
    auto job = runner.start([&] {
        ranOn = std::this_thread::get_id();
        return ++slices < 5;
    });
    job->finish();
    EXPECT_EQ(slices, 5);
    EXPECT_NE(ranOn, caller);
}

}  // namespace
