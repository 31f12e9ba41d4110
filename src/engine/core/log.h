// The log, and the one kind of error that the engine and the game raise.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ostrel {

enum class LogLevel { Info, Warning, Error };

void writeLog(LogLevel level, std::string_view line);

// Lines below this level are not printed to standard error; listeners still hear them. Default: Warning.
void setLogThreshold(LogLevel level);

// Hears every log line for as long as it lives.
class LogListener final {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void writeLog(LogLevel level, std::string_view line);
    std::function<void(LogLevel, std::string_view)> hear_;
};

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// An error line always means a fault: tests and the bot fail on it.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Errors that a caller needs to tell apart derive from it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises an Error. Left uncaught, it ends the present callback and is logged.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

// Runs one callback of the frame loop: what it raises is logged and goes no further.
template <class Work>
void runContained(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& error) {
        writeLog(LogLevel::Error, error.what());
    }
}

}  // namespace ostrel
