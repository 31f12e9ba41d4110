/*
 * Finds and reads data files. With an engine running, readDataFile() tries its memory files, then
 * its override folder, then its data folder; without one, only the folder found from the program's
 * own path. A file that cannot be found or read gives nullopt.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <fstream>

#include "engine/runtime.h"

namespace ostrel {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Reading fewer bytes than the size taken above is a failure too, so no partly filled string
    // gets out.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::string findDataFolder() {
    std::error_code error;
    // A program at /usr/bin/game has the prefix /usr: /usr/share/ostrel if that is a folder,
    // otherwise /usr/data.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share" / "ostrel";
    return fs::is_directory(installed, error) ? installed : prefix / "data";
}

std::optional<std::string> findDataFile(std::string_view relativePath) {
    const auto lookIn = [relativePath](const std::string& folder) -> std::optional<std::string> {
        // An empty folder would turn "a.png" into "/a.png", at the root of the file system.
        if (folder.empty()) return std::nullopt;
        std::error_code error;
        std::string path = fmt::format("{}/{}", folder, relativePath);
        return fs::exists(path, error) ? std::optional(std::move(path)) : std::nullopt;
    };
    if (!Engine::exists()) return lookIn(findDataFolder());
    const EngineOptions& options = Engine::current().options();
    if (auto path = lookIn(options.overrideFolder)) return path;
    return lookIn(options.dataFolder);
}

std::optional<std::string> readDataFile(std::string_view relativePath) {
    if (Engine::exists()) {
        const StringMap<std::string>& files = Engine::current().memoryFiles;
        if (const auto found = files.find(relativePath); found != files.end()) return found->second;
    }
    const std::optional<std::string> path = findDataFile(relativePath);
    return path ? readFile(*path) : std::nullopt;
}

}  // namespace ostrel
