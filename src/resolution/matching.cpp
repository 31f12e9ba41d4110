// Matches are found around one piece at a time: the one that has just moved, landed or been freed.
#include <algorithm>
#include <array>

#include "board/codes.h"
#include "data/tables.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/special_pieces.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr std::size_t kLineLength = 3;
constexpr std::size_t kSquareSide = 2;
constexpr std::size_t kSmallestGroup = 3;
constexpr float kFlourishLife = 0.8f;

// From a piece to the opposite corner of each square that holds it, in the order in which they are tried.
constexpr std::array<Cell, 4> kDiagonals{{{1, -1}, {1, 1}, {-1, -1}, {-1, 1}}};

bool FindObjByList(const Pieces& pieces, const Obj& piece) {
    return std::ranges::any_of(pieces, [&](const Ref<Obj>& member) { return member.get() == &piece; });
}

void addOnce(Pieces& pieces, Obj& piece) {
    if (!FindObjByList(pieces, piece)) pieces.emplace_back(piece);
}

// Only a cage lets the piece inside it join a square or a group.
bool isShutAway(Cell cell) {
    const TopObj* cover = coverAt(cell);
    return cover != nullptr && cover->top.Key != code::kCage;
}

// Whether `cell` can be a corner of the square around `centre`.
bool IsFSkill(Cell cell, int type, Cell centre, Cell swappedIn) {
    if (cell == swappedIn) {
        const Obj* leaving = pieceAt(centre);
        if (leaving == nullptr || leaving->data.type != type) return false;
    }
    const Obj* piece = pieceAt(cell);
    return piece != nullptr && !piece->isSpecial() && piece->data.type == type && !isShutAway(cell);
}

bool canBeMatched(const Obj& piece) {
    // A piece that is sliding into a special piece has been matched and credited already.
    return !piece.isCovered() && !piece.data.buildNotDrop && !piece.data.changeSkillMove &&
           piece.data.type <= kColourBombType && DataGameObj::flag(piece.data.key, DataGameObjType::b_Change);
}

struct Lines {
    Pieces matched;
    bool specialCentre = false;  // the centre is a special piece: it joins the group, and stays
};

// The row and the column through a piece, where they are long enough.
Lines linesThrough(Obj& centre, std::size_t needed) {
    const Obj::Data& data = centre.data;
    Lines lines;
    for (const Pieces& run : {centre.GetRow(data.pos, data.type, {}, true),  //
                              centre.GetCol(data.pos, data.type, {}, true)}) {
        if (run.size() + 1 < needed) continue;
        lines.matched.insert(lines.matched.end(), run.begin(), run.end());
        if (!centre.isSpecial()) {
            addOnce(lines.matched, centre);
        } else if (data.skillType != SkillType::C_SKILL) {
            lines.specialCentre = true;
        }
    }
    return lines;
}

// The idle plain pieces of one colour that are connected to a piece, which comes first.
Pieces groupAround(Obj& start) {
    Pieces group{start};
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const Ref<Obj>& neighbour : Ulti::GetObjGround(group[next])) {
            if (neighbour->isIdle() && !neighbour->isSpecial() && !isShutAway(neighbour->data.pos)) {
                addOnce(group, *neighbour);
            }
        }
    }
    return group;
}

}  // namespace

bool RemoveManager::Pd_FSkill(int row, int col, int type, int y_row, int y_col, Cell& pos) {
    if (type > kColourBombType) return false;
    const Cell centre{row, col};
    const auto fits = [&](Cell step) { return IsFSkill(centre + step, type, centre, {y_row, y_col}); };
    for (const Cell diagonal : kDiagonals) {
        if (fits({0, diagonal.col}) && fits({diagonal.row, 0}) && fits(diagonal)) {
            pos = centre + diagonal;
            return true;
        }
    }
    return false;
}

bool RemoveManager::Pd_XSkill(int row, int col, int type, int y_row, int y_col) {
    Cell corner;
    return Pd_FSkill(row, col, type, y_row, y_col, corner);
}

SkillType RemoveManager::CheckSearchSkill(Obj& piece) {
    const Cell cell = piece.data.pos;
    const int type = piece.data.type;
    const int inRow = piece.rowRunLength(cell, type);
    const int inColumn = piece.colRunLength(cell, type);

    if (inRow >= 4 || inColumn >= 4) return SkillType::C_SKILL;
    if (inRow >= 2 && inColumn >= 2) {
        const bool midColumn =
            !piece.GetTop(cell, type, true).empty() && !piece.GetBot(cell, type, true).empty();
        const bool midRow =
            !piece.GetLeft(cell, type, true).empty() && !piece.GetRight(cell, type, true).empty();
        return midColumn || midRow ? SkillType::T_SKILL : SkillType::L_SKILL;
    }
    // Four in a line leave a piece that clears across that line.
    if (inRow >= 3) return SkillType::V_SKILL;
    if (inColumn >= 3) return SkillType::H_SKILL;
    return Pd_XSkill(cell.row, cell.col, type) ? SkillType::X_SKILL : SkillType::None;
}

RemoveManager::SpecialChoice RemoveManager::GetSkill(Obj& piece) {
    SpecialChoice best;
    const Pieces group = groupAround(piece);
    if (group.size() < kSmallestGroup) return best;
    // The kinds are numbered by rank, and a tie goes to the earlier member: to the piece that moved.
    for (const Ref<Obj>& member : group) {
        if (member->isSpecial()) continue;
        if (const SkillType kind = CheckSearchSkill(*member); kind > best.kind) best = {kind, member};
    }
    return best;
}

bool RemoveManager::CheckObj(Ref<Obj> piece) {
    if (SkillManager::insance->isCCSillIng) return false;
    if (!isOnBoard(piece) || piece->data.objState == ObjState::ReMoveIng) return false;
    piece->data.objState = ObjState::None;
    const bool matched = NewCheckObj(*piece);
    AddRemobeDes();
    return matched;
}

bool RemoveManager::RefreshRemoveObj() {
    bool anyMatched = false;
    for (int row = 0; row < rows(); ++row) {
        for (int col = 0; col < cols(); ++col) anyMatched |= CheckObj(pieceAt({row, col}));
    }
    return anyMatched;
}

bool RemoveManager::NewCheckObj(Obj& piece) {
    if (!canBeMatched(piece)) return false;
    const Cell cell = piece.data.pos;
    SpecialChoice choice = GetSkill(piece);

    // A square whose other pieces are still falling leaves nothing yet, and must not cost a bare pair.
    Cell corner;
    const bool inSquare = Pd_FSkill(cell.row, cell.col, piece.data.type, kNoSwap, kNoSwap, corner) &&
                          (choice.piece || piece.isSpecial());
    Lines lines = linesThrough(piece, inSquare ? kSquareSide : kLineLength);
    if (inSquare && choice.kind == SkillType::X_SKILL && !isClaimed(*pieceAt(corner))) {
        addOnce(lines.matched, *pieceAt(corner));
    }

    if (choice.piece && !FindObjByList(lines.matched, *choice.piece)) {
        // The best shape of the group lies elsewhere, waiting for a check of its own. It goes first.
        if (choice.piece.get() != &piece && NewCheckObj(*choice.piece)) {
            return !piece.isOnBoard() || piece.data.changeSkillMove || NewCheckObj(piece);
        }
        choice = {};
        lines = linesThrough(piece, kLineLength);
    }

    Pieces group = lines.matched;
    if (lines.specialCentre) group.emplace_back(piece);
    SetDownAffect(group);

    if (choice.piece) {
        formSpecial(choice, lines.matched);
        return true;
    }
    for (const Ref<Obj>& member : lines.matched) member->data.objState = ObjState::ReMoveIng;
    return FindObjByList(lines.matched, piece);
}

void RemoveManager::formSpecial(const SpecialChoice& choice, const Pieces& matched) {
    Obj& special = *choice.piece;
    const Cell cell = special.data.pos;

    // The pieces are claimed first: a cover that breaks below has its own piece checked at once, and that
    // check must not match them again.
    special.data.skillType = choice.kind;
    special.SkillTime = Ulti::gethaomiao();
    if (choice.kind == SkillType::C_SKILL) {
        special.data.key = code::kColourBomb;
        special.data.type = kColourBombType;
    }
    Pieces sliding;
    Pieces covered;
    for (const Ref<Obj>& member : matched) {
        if (member == choice.piece) continue;
        member->data.objState = ObjState::WaitRemove;
        (member->isCovered() ? covered : sliding).push_back(member);
    }

    const bool tileHit = hitTileUnderSpecial(cell);
    hitCoversAround(special);
    hitObstaclesAround(special);
    special.ChangeToSkill(SkillType::None, true, static_cast<int>(matched.size()), false, !tileHit);
    collectIfFreed(cell);
    FxGeneration::instance->decorate(FxGeneration::rangeChangeSkillFx_Prefab, centreOf(cell), kFlourishLife);

    for (const Ref<Obj>& member : sliding) {
        if (isOnBoard(member)) member->ChangeSkillMove(special.node().position());
    }
    for (const Ref<Obj>& member : covered) {
        if (isOnBoard(member)) member->data.objState = ObjState::ReMoveIng;
    }
}

bool RemoveManager::hitTileUnderSpecial(Cell cell) {
    const DownObj* tile = tileAt(cell);
    if (tile == nullptr) return false;
    if (LevelManager::_affect && DataGameDown::flag(tile->down.Key, DataGameDownType::b_AffectByObj)) {
        DownGeneration::instance->Affect(cell.row, cell.col, code::kSpreadTile, false);
    } else if (!LevelManager::_iceDown ||
               !DataGameDown::flag(tile->down.Key, DataGameDownType::b_RemoveByObj)) {
        return false;
    }
    hitTile(cell);
    return true;
}

}  // namespace ostrel
