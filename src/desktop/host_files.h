// The few files that the desktop host keeps beside the save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace ostrel {

class HostFiles final {
public:
    // A log starts again at this size, and one older log is kept beside it.
    static constexpr std::uintmax_t kLogLimit = std::uintmax_t{512} * 1024;

    // With an empty folder, or one that is only read, files written last only as long as this object and
    // logs are dropped.
    explicit HostFiles(std::filesystem::path folder, bool writes = true)
        : folder_(std::move(folder)), writes_(writes) {}

    // Empty when there is no such file.
    std::string read(const std::string& name) const;
    // All or nothing. False when the disk refused.
    bool write(const std::string& name, const std::string& text);
    // A line that cannot be written is dropped: no log is worth interrupting the game for.
    void appendToLog(const std::string& name, std::string_view line) const;

private:
    std::filesystem::path folder_;
    bool writes_;
    std::map<std::string, std::string> written_;  // what this run wrote, even if the disk refused
};

}  // namespace ostrel
