// Where a level's files are, for the game that reads them and the packer that writes them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ostrel::level_paths {

inline constexpr std::string_view kMainFolder = "l";
inline constexpr std::string_view kLineBFolder = "lbr";
inline constexpr std::string_view kLineCFolder = "lc";
inline constexpr std::string_view kSideEventFolder = "lhd100";

inline constexpr int kLastFile = 1900;
inline constexpr int kFirstReplayedFile = 1501;
inline constexpr int kLastLineBFile = 100;
inline constexpr int kLastLineCFile = 400;
inline constexpr int kLastSideEventFile = 300;
// Above this level, all lines share their drop and tutorial scripts.
inline constexpr int kLastOwnScript = 100;

// Past the last file, the last 400 are played again and again.
constexpr int fileNumber(int level) {
    if (level <= kLastFile) return std::max(level, 1);
    return kFirstReplayedFile + (level - kFirstReplayedFile) % (kLastFile - kFirstReplayedFile + 1);
}

constexpr std::string_view lineFolder(std::string_view line, int file) {
    if (line == "B" && file <= kLastLineBFile) return kLineBFolder;
    if (line == "C" && file <= kLastLineCFile) return kLineCFolder;
    return kMainFolder;
}

inline std::string fileName(int file) {
    return "l_" + std::to_string(file) + ".data";
}

inline std::string scriptFolder(std::string_view lineFolder, int level) {
    if (level <= kLastOwnScript && lineFolder == kLineBFolder) return "levelguidebr/";
    if (level <= kLastOwnScript && lineFolder == kLineCFolder) return "levelguidec/";
    return "levelguide/";
}

inline std::string dropScript(const std::string& scriptFolder, int level) {
    return scriptFolder + "Drop_" + std::to_string(level) + ".json";
}

inline std::string tutorialScript(const std::string& scriptFolder, int level) {
    return scriptFolder + "Guid_" + std::to_string(level) + ".json";
}

}  // namespace ostrel::level_paths
