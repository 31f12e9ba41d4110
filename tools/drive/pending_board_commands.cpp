/*
 * Supplies an empty command list and a null board state.
 */
#include "drive/commands.h"

namespace ostrel {

std::span<const Command> boardCommands() {
    return {};
}

Json boardState() {
    return nullptr;
}

}  // namespace ostrel
