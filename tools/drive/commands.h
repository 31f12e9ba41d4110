// The driver's commands. To add one, write a function and put it in the table at the end of its file.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "drive/driver.h"

namespace ostrel {

// The rest of a command's line, taken from the left. What is missing or malformed raises an error.
class Arguments final {
public:
    explicit Arguments(std::string_view text) : left_(trim(text)) {}

    bool empty() const { return left_.empty(); }
    std::string_view word();
    int integer();
    double number();
    // All that is left, which may be nothing.
    std::string_view rest() { return std::exchange(left_, {}); }
    // Call it before acting, so that a mistyped command does nothing.
    void requireEnd() const;

private:
    std::string_view left_;
};

struct Command {
    std::string_view name;
    std::string_view usage;  // the arguments: "KEY VALUE"
    // Adds its results, if any, to the answer. It fails by raising an error.
    void (*run)(Driver& driver, Arguments& arguments, Json& answer);
};

std::span<const Command> runCommands();    // launching, time, the save and the host
std::span<const Command> inputCommands();  // pointer and keys
std::span<const Command> stateCommands();  // looking and checking
std::span<const Command> boardCommands();  // playing a level
std::span<const Command> botCommands();    // letting the bot play it

// Every command above.
std::vector<Command> allCommands();

// The "board" of the state; null outside a level.
Json boardState();

}  // namespace ostrel
