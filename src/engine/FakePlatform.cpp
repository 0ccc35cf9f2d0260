// FakePlatform.cpp: the fake's log keeps every line so that tests can look for failures.
#include "engine/FakePlatform.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Keeps log lines in the order they arrive, whatever their level, and answers counts and text
// searches over that record by level; echoing to standard error is an extra on top of recording.
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

int FakePlatform::logCount(LogLevel level) const {
    int count = 0;
    for (const auto& entry : logs) count += entry.first == level;
    return count;
}

void FakePlatform::log(LogLevel level, const std::string& message) {
    logs.emplace_back(level, message);
    if (echoLogs) std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

bool FakePlatform::logged(LogLevel level, const std::string& message) const {
    // The level must match exactly, but the message may be any part of the logged line, so an
    // empty message matches any line of that level.
    return std::any_of(logs.begin(), logs.end(), [&](const auto& line) {
        return line.first == level && line.second.find(message) != std::string::npos;
    });
}

}  // namespace engine
