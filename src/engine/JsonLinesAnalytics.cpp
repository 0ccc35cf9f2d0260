// JsonLinesAnalytics.cpp: the analytics file. Lines look like
//   {"time":1766570000123,"service":"events","event":"PlayUser","params":{"Undo":"Level_12"}}
// A write that fails is logged once; the lines after it are still tried, each on its own.
#include "engine/JsonLinesAnalytics.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

JsonLinesAnalytics::JsonLinesAnalytics(std::string path, Platform& platform, std::shared_ptr<JobRunner> jobs)
    : path_(std::move(path)), platform_(platform), jobs_(std::move(jobs)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    waitForCheck();
    if (file_) std::fclose(file_);
}

void JsonLinesAnalytics::waitForCheck() {
    if (check_) check_->finish();
}

void JsonLinesAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    waitForCheck();
    check_ = jobs_->start([this, done = std::move(done)] {
        DependencyStatus status = openFile();
        if (done) done(status);
        return false;
    });
}

DependencyStatus JsonLinesAnalytics::openFile() {
    std::lock_guard lock(mutex_);
    int error = openLocked();
    if (error == 0) return DependencyStatus::Available;
    return error == EACCES || error == EROFS ? DependencyStatus::UnavailablePermission : DependencyStatus::UnavailableMissing;
}

int JsonLinesAnalytics::openLocked() {
    if (file_) return 0;
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);  // the fix, where one is possible
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) return errno ? errno : EIO;
    // Unbuffered: a line reaches the file in the write that is checked, never later from a buffer.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return 0;
}

void JsonLinesAnalytics::logFailureOnce(int error) {
    if (!failureLogged_) platform_.log(LogLevel::Error, "cannot write the analytics file " + path_ + ": " + std::strerror(error));
    failureLogged_ = true;
}

void JsonLinesAnalytics::setCollectionEnabled(bool enabled) {
    {
        std::lock_guard lock(mutex_);
        collecting_ = enabled;
    }
    writeLine("events", std::string("\"collection\":") + (enabled ? "true" : "false"));
}

void JsonLinesAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    writeLine("events", "\"userProperty\":" + Quoted(name) + ",\"value\":" + Quoted(value));
}

void JsonLinesAnalytics::setMessagingHandlers(std::function<void(const std::string&)> onToken,
                                              std::function<void(const std::string&)> onMessage) {
    // A desktop receives no push messages: the handlers are kept, and never called.
    std::lock_guard lock(mutex_);
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
}

void JsonLinesAnalytics::logEvent(const std::string& name, const Params& params) {
    {
        std::lock_guard lock(mutex_);
        if (!collecting_) return;
    }
    std::string fields = "\"event\":" + Quoted(name) + ",\"params\":{";
    for (std::size_t i = 0; i < params.size(); ++i)
        fields += (i ? "," : "") + Quoted(params[i].first) + ":" + Quoted(params[i].second);
    writeLine("events", fields + "}");
}

void JsonLinesAnalytics::startTracker(const std::string& apiKey) {
    // The key identifies the game to the tracker; it is not written anywhere.
    std::lock_guard lock(mutex_);
    trackerStarted_ = !apiKey.empty();
    if (!trackerStarted_) platform_.log(LogLevel::Warning, "the install tracker has no key and stays off");
}

void JsonLinesAnalytics::logAppActivated() {
    {
        std::lock_guard lock(mutex_);
        if (!trackerStarted_) return;
    }
    writeLine("tracker", "\"event\":\"app_activated\"");
}

void JsonLinesAnalytics::writeLine(const std::string& service, const std::string& fields) {
    std::string line = "{\"time\":" + std::to_string(NowMs()) + ",\"service\":" + Quoted(service) + "," + fields + "}\n";
    std::lock_guard lock(mutex_);
    // The tracker may write before the check has opened the file: the first line opens it then.
    if (int error = openLocked()) {
        logFailureOnce(error);
        return;
    }
    long before = std::ftell(file_);
    if (std::fwrite(line.data(), 1, line.size(), file_) == line.size()) {
        failureLogged_ = false;
        return;
    }
    int error = errno ? errno : EIO;
    // Whatever part of the line reached the file is cut back off, so that the file stays whole lines.
    std::clearerr(file_);
    if (before >= 0 && ::ftruncate(fileno(file_), before) == 0) std::fseek(file_, 0, SEEK_END);
    logFailureOnce(error);
}

}  // namespace engine
