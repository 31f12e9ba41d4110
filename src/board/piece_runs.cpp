// The runs of one colour through a cell, which matches, swaps and hints all ask for.
#include "board/cover_layer.h"
#include "board/floor_layer.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "data/utilities.h"
#include "resolution/removal.h"

namespace ostrel {

namespace {

constexpr Cell kLeft{0, -1};
constexpr Cell kRight{0, 1};
constexpr Cell kUp{1, 0};
constexpr Cell kDown{-1, 0};

bool allowsMatch(Cell cell) {
    const TopObj* cover = TopGeneration::instance->TopObjArray[cell].get();
    return cover == nullptr || cover->b_DownMatch;
}

// Counts the pieces of the colour from pos outward, without pos itself. The asking piece is
// imagined at pos, so the walk ends at the column or row it really stands in: a piece at column 3
// asking about column 4 of its row gets 0 to the left, as it would have left that cell.
int runLength(const Obj& asking, Cell pos, Cell step, int type, bool idleOnly) {
    const ObjGeneration& board = *ObjGeneration::instance;
    int length = 0;
    for (Cell cell = pos + step;; cell = cell + step, ++length) {
        if (step.row == 0 ? cell.col == asking.data.pos.col : cell.row == asking.data.pos.row) break;
        const Obj* piece = board.pieceAt(cell);
        // The walk has no bounds test of its own and relies on pieceAt giving null beyond the
        // edge. Special pieces end a run even in the right colour.
        if (piece == nullptr || piece->data.type != type || piece->isSpecial()) break;
        if (idleOnly && !piece->isIdle()) break;
        if (!GridGeneration::instance->floorObjArray[cell] || !allowsMatch(cell)) break;
    }
    // A cover on pos that forbids matching voids the whole run, however long it is.
    return length > 0 && allowsMatch(pos) ? length : 0;
}

// Lists the nearest piece first; pos is a copy that walks along.
Pieces runFrom(const Obj& asking, Cell pos, Cell step, int type, bool idleOnly) {
    Pieces run(static_cast<std::size_t>(runLength(asking, pos, step, type, idleOnly)));
    for (Ref<Obj>& piece : run) {
        pos = pos + step;
        piece = ObjGeneration::instance->objArray[pos];
    }
    return run;
}

// The bonus only joins a run that exists, so a piece without neighbours yields an empty list and
// not itself alone.
Pieces joined(const Pieces& before, const Pieces& after, const Ref<Obj>& bonus) {
    return before.empty() && after.empty() ? Pieces{} : Ulti::ListPlus(before, after, bonus);
}

}  // namespace

Pieces Obj::GetLeft(Cell pos, int type, bool typeY) const {
    return runFrom(*this, pos, kLeft, type, typeY);
}

Pieces Obj::GetRight(Cell pos, int type, bool typeY) const {
    return runFrom(*this, pos, kRight, type, typeY);
}

Pieces Obj::GetTop(Cell pos, int type, bool typeY) const {
    return runFrom(*this, pos, kUp, type, typeY);
}

Pieces Obj::GetBot(Cell pos, int type, bool typeY) const {
    return runFrom(*this, pos, kDown, type, typeY);
}

Pieces Obj::GetRow(Cell pos, int type, const Ref<Obj>& bonus, bool typeY) const {
    return joined(GetLeft(pos, type, typeY), GetRight(pos, type, typeY), bonus);
}

Pieces Obj::GetCol(Cell pos, int type, const Ref<Obj>& bonus, bool typeY) const {
    return joined(GetTop(pos, type, typeY), GetBot(pos, type, typeY), bonus);
}

// Counts idle pieces only and leaves out pos: one on the left and two on the right give 3, which
// makes a line of four with the piece at pos.
int Obj::rowRunLength(Cell pos, int type) const {
    return runLength(*this, pos, kLeft, type, true) + runLength(*this, pos, kRight, type, true);
}

int Obj::colRunLength(Cell pos, int type) const {
    return runLength(*this, pos, kUp, type, true) + runLength(*this, pos, kDown, type, true);
}

// Nothing moves for this test: it takes the other piece's cell as the target, with this piece's
// colour and present cell.
bool Obj::makesSquareAt(const Obj& other) const {
    const Cell to = other.data.pos;
    return RemoveManager::Pd_XSkill(to.row, to.col, data.type, data.pos.row, data.pos.col);
}

}  // namespace ostrel
