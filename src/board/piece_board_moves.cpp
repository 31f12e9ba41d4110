// Tests of what a swap would make, for the hint and for telling a dead board. They change nothing.
#include <algorithm>

#include "board/piece_board.h"

namespace ostrel {

namespace {

// The runs that a piece would find on another's cell.
struct Runs {
    int row;
    int col;

    // Both runs are measured around the other piece's cell but with the moving piece's type, as if
    // the swap were done.
    Runs(const Obj& moving, const Obj& other)
        : row(moving.rowRunLength(other.data.pos, moving.data.type)),
          col(moving.colRunLength(other.data.pos, moving.data.type)) {}

    int longest() const { return std::max(row, col); }
};

bool eitherCovered(const Obj& moving, const Obj& other) {
    return moving.isCovered() || other.isCovered();
}

// This gate comes before any run is measured: the type must be at most kColourBombType, both
// pieces must have b_Change set and neither may be covered.
bool couldMatch(const Obj& moving, const Obj& other) {
    return moving.data.type <= kColourBombType && moving.data.b_Change && other.data.b_Change &&
           !eitherCovered(moving, other);
}

Pieces runPieces(const Obj& moving, const Obj& other) {
    Pieces pieces = moving.GetRow(other.data.pos, moving.data.type, nullptr, true);
    const Pieces column = moving.GetCol(other.data.pos, moving.data.type, nullptr, true);
    pieces.insert(pieces.end(), column.begin(), column.end());
    return pieces;
}

// The tests overlap: a row of 3 with a column of 2 passes for both T_SKILL and H_SKILL, but fails
// C_SKILL. Only X_SKILL rules out longer runs, so a square that comes with a run of 2 is not
// reported as X_SKILL.
bool wouldMake(const Obj& moving, const Obj& other, SkillType skill) {
    const Runs runs(moving, other);
    switch (skill) {
        case SkillType::C_SKILL: return runs.longest() >= 4;
        case SkillType::T_SKILL: return runs.row >= 2 && runs.col >= 2;
        case SkillType::H_SKILL: return runs.longest() >= 3;
        case SkillType::X_SKILL:
            return runs.longest() < 2 && (moving.makesSquareAt(other) || other.makesSquareAt(moving));
        default: return false;
    }
}

}  // namespace

// A special obj1 needs no run, only that neither piece is covered; warnObjs is then left as the
// caller passed it.
bool ObjGeneration::PD_CanRemoveAndSkill(const Ref<Obj>& obj1, const Ref<Obj>& obj2, Pieces& warnObjs,
                                         int count) {
    if (obj1->isSpecial()) return !eitherCovered(*obj1, *obj2);
    return GetTipList(obj1, obj2, warnObjs, count);
}

// warnObjs is overwritten only on success, so a caller may try one skill after another without
// losing an earlier result.
bool ObjGeneration::PD_CanRemoveSkill(const Ref<Obj>& obj1, const Ref<Obj>& obj2, Pieces& warnObjs,
                                      SkillType skill) {
    if (obj1->isSpecial() || !couldMatch(*obj1, *obj2) || !wouldMake(*obj1, *obj2, skill)) return false;
    warnObjs = runPieces(*obj1, *obj2);
    return true;
}

// Two special pieces pass whatever their runs, in which case warnObjs may be given few pieces or
// none. Otherwise the longer of the two runs must reach count.
bool ObjGeneration::GetTipList(const Ref<Obj>& obj1, const Ref<Obj>& obj2, Pieces& warnObjs, int count) {
    if (!couldMatch(*obj1, *obj2)) return false;
    if (Runs(*obj1, *obj2).longest() < count && !(obj1->isSpecial() && obj2->isSpecial())) return false;
    warnObjs = runPieces(*obj1, *obj2);
    return true;
}

// Every piece is tried against its four neighbours, so both directions of a swap come up in the
// course of the loop and makesSquareAt need be asked one way only. One uncovered special piece is
// enough, with no neighbour examined.
bool ObjGeneration::hasMove() const {
    for (const Ref<Obj>& piece : objArray) {
        if (!piece) continue;
        if (piece->isSpecial() && !piece->isCovered()) return true;
        const Cell cell = piece->data.pos;
        for (const Cell next : {cell.left(), cell.right(), cell.up(), cell.down()}) {
            const Obj* other = pieceAt(next);
            if (other == nullptr || !couldMatch(*piece, *other)) continue;
            if (Runs(*piece, *other).longest() >= 2 || piece->makesSquareAt(*other)) return true;
        }
    }
    return false;
}

}  // namespace ostrel
