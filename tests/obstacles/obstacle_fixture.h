// Hands hits to obstacles directly, so that no refill or cascade can add one of its own.
#pragma once

#include <string>

#include "board/piece_board.h"
#include "resolution/gravity.h"
#include "specials/special_pieces.h"
#include "support/board_fixture.h"

namespace ostrel {

class ObstacleTest : public BoardTest {
protected:
    // As a match of that colour beside the cell does.
    void matchBeside(Cell cell, const std::string& colour = "A") {
        ObjGeneration::instance->DesGroundObjObj(colour, {piece(cell)}, "test" + std::to_string(++groups_),
                                                 SkillType::None, {});
    }
    // As a firing does; by default one that no obstacle remembers, like the hammer's.
    static void blast(Cell cell, const std::string& firing = "0", SkillType cause = SkillType::X_SKILL) {
        SkillManager::insance->RemoveObj(piece(cell), {}, cause, firing);
    }
    // Far enough apart for each to count.
    void blasts(Cell cell, int times) {
        for (int i = 0; i < times; ++i) {
            blast(cell);
            wait(0.2);
        }
    }

private:
    int groups_ = 0;
};

}  // namespace ostrel
