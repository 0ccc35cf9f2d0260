// JsonLinesAnalytics.h: the desktop's analytics services: every event, user property and tracker call is
// one JSON object on one line of a file in the data folder. The dependency check (can the folder and the
// file be written?) runs away from the frames, as the real service's does: on a worker thread, or where
// the platform has none, between frames (see JobRunner).
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Analytics.h"
#include "engine/JobRunner.h"
#include "engine/Platform.h"

namespace engine {

class JsonLinesAnalytics : public Analytics {
public:
    // Log lines go to `platform` (from whichever thread writes); the file is opened by the check, which
    // runs on `jobs`.
    JsonLinesAnalytics(std::string path, Platform& platform,
                       std::shared_ptr<JobRunner> jobs = std::make_shared<ThreadJobRunner>());
    ~JsonLinesAnalytics() override;  // finishes a check still running
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void setCollectionEnabled(bool enabled) override;
    void setUserProperty(const std::string& name, const std::string& value) override;
    void setMessagingHandlers(std::function<void(const std::string&)> onToken,
                              std::function<void(const std::string&)> onMessage) override;
    void logEvent(const std::string& name, const Params& params) override;
    void startTracker(const std::string& apiKey) override;
    void logAppActivated() override;

    // Waits until the dependency check has finished (for callers that must see its outcome).
    void waitForCheck();

private:
    DependencyStatus openFile();
    // With the mutex held: opens the file if it is not open yet; 0, or the error.
    int openLocked();
    void logFailureOnce(int error);
    // Appends one whole line, or nothing: a short write is cut back off the file.
    void writeLine(const std::string& service, const std::string& fields);

    std::string path_;
    Platform& platform_;
    std::mutex mutex_;  // the file, the flags and the log, shared by the main loop and the check
    std::FILE* file_ = nullptr;
    bool collecting_ = false;
    bool trackerStarted_ = false;
    bool failureLogged_ = false;
    std::function<void(const std::string&)> onToken_, onMessage_;
    std::shared_ptr<JobRunner> jobs_;
    std::unique_ptr<JobRunner::Job> check_;
};

}  // namespace engine
