// What all firings share: their ids, and the plain removal of a piece.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "board/piece_kinds.h"
#include "engine/core/ref.h"

namespace ostrel {

class Obj;

// The id of a single hit, which obstacles never remember.
inline constexpr const char* kNoSkillId = "0";

// Names one firing. An obstacle takes one hit for each id, so no two are alike, even within a frame.
std::string newSkillId(std::string_view tag);
// A line piece's wave goes by the piece's own id, if it has one.
std::string lineSkillId(const Obj& piece);

// Hands a piece to the removal pipeline, without firing it if it is special.
void removeUnfired(const Ref<Obj>& piece, SkillType cause, const std::string& skillid = kNoSkillId);
// Balloons above a hit cell wait a move before they rise.
void disarmBalloons(const std::vector<Cell>& cells);
// On levels with spreading tiles, makes the pieces on `cells` one group, under which the sources' tile
// spreads.
void spreadTiles(const std::vector<Cell>& cells, const std::vector<Cell>& sources);
void requestGravity();

}  // namespace ostrel
