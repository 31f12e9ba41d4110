// The options of ostrel-drive, which a scenario may also give on its first line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace ostrel {

struct DriveCommandLine {
    DriverOptions options;
    std::string script;  // empty: standard input
    bool help = false;
};

// Without the program's own name. Raises an error on anything unknown or malformed.
DriveCommandLine parseDriveCommandLine(std::span<const std::string_view> arguments);
std::string driveHelpText();

}  // namespace ostrel
