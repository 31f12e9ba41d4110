// The shapes that the assisted refill tries to complete, in the order in which it tries them.
#pragma once

#include <span>
#include <vector>

#include "board/cell.h"
#include "board/piece_kinds.h"

namespace ostrel {

// The other cells of a shape, as offsets from the new cell that completes it.
using AssistShape = std::vector<Cell>;

// The family of X_SKILL, H_SKILL, V_SKILL, T_SKILL, C_SKILL or S_SKILL; empty for any other kind.
std::span<const AssistShape> assistShapes(SkillType kind);

}  // namespace ostrel
