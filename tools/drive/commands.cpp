/*
 * Splits a command's line into typed arguments from the left, and joins the five command tables
 * into one list. integer() and number() both go through word(), so a word that fails to parse has
 * already been taken.
 */
#include "drive/commands.h"

#include <charconv>

namespace ostrel {

std::string_view Arguments::word() {
    if (empty()) fail("an argument is missing");
    // On the last word find_first_of() gives npos, and substr() then takes all that is left.
    const std::string_view first = left_.substr(0, left_.find_first_of(" \t"));
    left_ = trim(left_.substr(first.size()));
    return first;
}

int Arguments::integer() {
    const std::string_view text = word();
    const std::optional<int> value = parseInt(text);
    if (!value) fail("{} is not a whole number", text);
    return *value;
}

double Arguments::number() {
    const std::string_view text = word();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up, so "1.5x" fails. from_chars() accepts "inf" and "nan", hence
    // the test for a finite value.
    if (error != std::errc{} || stop != text.data() + text.size() || !std::isfinite(value))
        fail("{} is not a number", text);
    return value;
}

void Arguments::requireEnd() const {
    if (!empty()) fail("unexpected argument: {}", left_);
}

std::vector<Command> allCommands() {
    std::vector<Command> all;
    for (const std::span<const Command> table :
         {runCommands(), inputCommands(), stateCommands(), boardCommands(), botCommands()}) {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

}  // namespace ostrel
