// JobRunner.cpp: the thread runner and the between-frames runner.
#include "engine/JobRunner.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {

class ThreadJob : public JobRunner::Job {
public:
    explicit ThreadJob(JobRunner::Slice job) : thread_([job = std::move(job)] {
        while (job()) {
        }
    }) {}
    ~ThreadJob() override { finish(); }
    void finish() override {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace

std::unique_ptr<JobRunner::Job> ThreadJobRunner::start(Slice job) { return std::make_unique<ThreadJob>(std::move(job)); }

struct FrameJobRunner::Queued {
    Slice slice;
    bool done = false;
    // Runs one slice; a job whose slice says nothing is left is done.
    void runSlice() { done = !slice(); }
};

class FrameJobRunner::Handle : public JobRunner::Job {
public:
    explicit Handle(std::shared_ptr<Queued> job) : job_(std::move(job)) {}
    ~Handle() override { job_->done = true; }  // its slices not run yet are dropped
    void finish() override {
        while (!job_->done) job_->runSlice();
    }

private:
    std::shared_ptr<Queued> job_;
};

std::unique_ptr<JobRunner::Job> FrameJobRunner::start(Slice job) {
    auto queued = std::make_shared<Queued>(Queued{std::move(job)});
    queue_.push_back(queued);
    return std::make_unique<Handle>(std::move(queued));
}

bool FrameJobRunner::runFor(std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    do {
        std::erase_if(queue_, [](const auto& job) { return job->done; });
        if (queue_.empty()) return false;
        // The job may start others or end its own handle: hold it while its slice runs.
        std::shared_ptr<Queued> job = queue_.front();
        job->runSlice();
    } while (std::chrono::steady_clock::now() < until);
    std::erase_if(queue_, [](const auto& job) { return job->done; });
    return !queue_.empty();
}

}  // namespace engine
