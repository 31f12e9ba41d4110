// The game's read-only data, as the content build leaves it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

std::optional<std::string> readFile(const std::string& path);

// The data folder that belongs to this program, found from the program's own place.
std::string findDataFolder();

// Where a path relative to the data folder leads; the engine's override folder is searched first.
std::optional<std::string> findDataFile(std::string_view relativePath);
std::optional<std::string> readDataFile(std::string_view relativePath);

}  // namespace ostrel
