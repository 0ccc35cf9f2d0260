// JobRunner.h: where work that must not hold up the frames runs, as the platform chooses. A desktop runs
// each job on a thread of its own; a browser page has no threads, so there the jobs run on the main loop
// in slices between frames. A job is a slice function, called until it says nothing is left; game and
// layout code start jobs without knowing which runner runs them.
//
// A job belongs to its handle: destroying the handle waits for a job running on a thread, or drops a
// job's slices not run yet, so a job never outlives what it works on.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace engine {

class JobRunner {
public:
    // Does a little of the job; true while more is left.
    using Slice = std::function<bool()>;

    class Job {
    public:
        virtual ~Job() = default;
        // Runs what is left of the job now, or waits until its thread has.
        virtual void finish() = 0;
    };

    virtual ~JobRunner() = default;
    // Returns at once; the job may begin before or after.
    virtual std::unique_ptr<Job> start(Slice job) = 0;
    // Whether a job runs alongside its starter (on a thread), or only when its starter lets it (between
    // frames): work that would hold up a frame is then cut into small slices.
    virtual bool concurrent() const = 0;
};

// Each job on a thread of its own, its slices one after another.
class ThreadJobRunner : public JobRunner {
public:
    std::unique_ptr<Job> start(Slice job) override;
    bool concurrent() const override { return true; }
};

// Jobs on the caller's thread, in slices: runFor() between frames.
class FrameJobRunner : public JobRunner {
public:
    std::unique_ptr<Job> start(Slice job) override;
    bool concurrent() const override { return false; }
    // Runs slices, the oldest job first, until `budget` has passed or none is left (at least one slice
    // when any is left, so that every job gets on); whether any is left.
    bool runFor(std::chrono::microseconds budget);
    bool idle() const { return queue_.empty(); }

private:
    struct Queued;
    class Handle;
    std::deque<std::shared_ptr<Queued>> queue_;
};

}  // namespace engine
