// ostrel-drive: the whole game, headless, by script.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/command_line.h"

namespace {

using namespace ostrel;

bool runScript(Driver& driver, std::istream& script) {
    bool allOk = true;
    for (std::string line; std::getline(script, line);) {
        if (!Driver::isCommand(line)) continue;
        const Json answer = driver.execute(line);
        // Stays false once a command has failed, but the later lines still run and get their
        // answers.
        allOk = allOk && answer.at("ok") == true;
        // Flushed, because whoever feeds the commands may be waiting for this answer.
        std::cout << printed(answer) << '\n' << std::flush;
    }
    return allOk;
}

}  // namespace

// The exit code is 0 when every command worked, 1 when one failed, and 2 when an exception ended
// the program, as with a malformed option or an unreadable script.
int main(int argc, char** argv) try {
    const DriveCommandLine line = parseDriveCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (line.help) {
        std::cout << driveHelpText();
        return 0;
    }
    std::ifstream file(line.script);
    // With no script named, the file fails to open, which does not matter because standard input
    // is read in its place.
    if (!line.script.empty() && !file) fail("cannot read {}", line.script);

    Driver driver(line.options);
    return runScript(driver, line.script.empty() ? std::cin : file) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "ostrel-drive: " << error.what() << '\n';
    return 2;
}
