/*
 * Prints a log line to standard error if its level reaches the threshold, and hands it to the
 * listeners whatever its level. Listeners join the list when built and leave it when destroyed.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace ostrel {
namespace {

LogLevel threshold = LogLevel::Warning;

std::vector<LogListener*>& listeners() {
    static std::vector<LogListener*> all;
    return all;
}

const char* prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void writeLog(LogLevel level, std::string_view line) {
    // Not fmt::print, which throws when standard error is closed.
    if (level >= threshold) std::fputs(fmt::format("{}: {}\n", prefixOf(level), line).c_str(), stderr);
    // No listener may be created or destroyed inside hear_, since that would change the vector
    // under this loop.
    for (LogListener* listener : listeners()) listener->hear_(level, line);
}

void setLogThreshold(LogLevel level) {
    threshold = level;
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
    listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(listeners(), this);
}

}  // namespace ostrel
