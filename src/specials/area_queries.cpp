/*
 * Computes target cells by running offset tables or straight scans through small cell tests, and
 * turns the cells into pieces where a caller wants pieces. The test handed to around or outward
 * also decides what happens beyond the edge, since those helpers check no bounds themselves.
 * Colour bomb targets are drawn from the full piece list instead. RemoveState filters candidates
 * and marks those it takes, so its caller must go on with the returned list. A result is a
 * snapshot that goes stale once pieces move.
 */
#include "specials/area_queries.h"

#include <algorithm>
#include <array>
#include <span>

#include "board/codes.h"
#include "data/utilities.h"
#include "specials/cell_lookups.h"

namespace ostrel::Ulti {

namespace {

using Cells = std::vector<Cell>;

constexpr std::array<Cell, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
// Relies on kBombArea listing the inner ring first. Reordering that table would change which cells
// count as neighbours here.
constexpr std::span<const Cell> kRing = std::span(board_view::kBombArea).first<8>();
// The 4x4 square around a 2x2 block's anchor. The first nine are the 3x3 square around a piece.
// clang-format off
constexpr std::array<Cell, 16> kSownArea{{
    {0, 0}, {-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1},
    {1, 2}, {0, 2}, {-1, 2}, {-2, 2}, {-2, -1}, {-2, 0}, {-2, 1}}};
// The cell that a piece moves into, then the two that it lines up with.
constexpr std::array<std::array<Cell, 3>, 16> kSureMoves{{
    {{{-1, 0}, {-1, -1}, {-1, 1}}},  {{{1, 0}, {1, -1}, {1, 1}}},
    {{{0, -1}, {-1, -1}, {1, -1}}},  {{{0, 1}, {-1, 1}, {1, 1}}},
    {{{-1, 0}, {-1, 1}, {-1, 2}}},   {{{-1, 0}, {-1, -1}, {-1, -2}}},
    {{{1, 0}, {1, 1}, {1, 2}}},      {{{1, 0}, {1, -1}, {1, -2}}},
    {{{0, -1}, {-1, -1}, {-2, -1}}}, {{{0, -1}, {1, -1}, {2, -1}}},
    {{{0, 1}, {-1, 1}, {-2, 1}}},    {{{0, 1}, {1, 1}, {2, 1}}},
    {{{-1, 0}, {-2, 0}, {-3, 0}}},   {{{1, 0}, {2, 0}, {3, 0}}},
    {{{0, -1}, {0, -2}, {0, -3}}},   {{{0, 1}, {0, 2}, {0, 3}}}}};
// clang-format on

constexpr int kDoubleBombSpreads = 3;
constexpr int kLastConvertibleColour = 3;

bool holds(const Cells& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// Results keep the order of `offsets`. A test that accepts everything also lets in cells outside
// the board.
Cells around(Cell centre, std::span<const Cell> offsets, bool (*accept)(Cell)) {
    Cells cells;
    for (const Cell offset : offsets) {
        if (accept(centre + offset)) cells.push_back(centre + offset);
    }
    return cells;
}

// `from`, then the cells on both sides of it along `step`, nearest first, backward before forward.
Cells outward(Cell from, Cell step, bool (*accept)(Cell)) {
    // The start cell goes in untested, so callers get it even when `accept` would refuse it.
    Cells cells{from};
    // The longer side of the board reaches every cell from any start. The surplus steps fall
    // outside and are left to `accept` to refuse. From column 3 along a row, the order is 3, 2, 4,
    // 1, 5 and so on.
    const int reach = std::max(board_view::rows(), board_view::cols());
    for (int k = 1; k <= reach; ++k) {
        for (const int signedK : {-k, k}) {
            const Cell cell = from + Cell{step.row * signedK, step.col * signedK};
            if (accept(cell)) cells.push_back(cell);
        }
    }
    return cells;
}

// The occupied cells from `first` to the edge of the board.
Cells occupiedRay(Cell first, Cell step) {
    // A gap is skipped and does not end the ray, so pieces behind empty cells are found too.
    Cells cells;
    for (Cell cell = first; board_view::isInside(cell); cell = cell + step) {
        if (CheckObjNull_Skill(cell)) cells.push_back(cell);
    }
    return cells;
}

// Empty cells and other pieces do not stop the climb. A start outside the board gives false at
// once.
bool standsAtOrAbove(Cell cell, std::string_view key) {
    for (; board_view::isInside(cell); cell = cell.up()) {
        const Obj* piece = board_view::pieceAt(cell);
        if (piece != nullptr && piece->data.key == key) return true;
    }
    return false;
}

bool takesNewTile(Cell cell) {
    // isFloorNull is false outside the board, so its negation alone would let outside cells pass.
    // isDownNull is what keeps them out.
    return isDownNull(cell) && !isFloorNull(cell) && CheckObjIsNoRemove(cell);
}

// What a colour bomb can see: the uncovered pieces that are not special, in board order.
Pieces colourBombCandidates() {
    // This is a local copy, so the erasing below leaves the board's own list alone.
    Pieces candidates = ObjGeneration::instance->pieces();
    std::erase_if(candidates, [](const Ref<Obj>& piece) { return piece->isSpecial() || piece->isCovered(); });
    return candidates;
}

// The higher colour wins a tie.
int mostNumerousColour(const Pieces& pieces) {
    std::array<int, kColourCount> counts{};
    for (const Ref<Obj>& piece : pieces) {
        if (isColourType(piece->data.type)) ++counts.at(piece->data.type);
    }
    // The search runs from the last colour down and max_element keeps the first maximum it meets,
    // which settles ties. With three colours counted 4, 7, 7 it stops at the last one, and 3 - 1
    // gives index 2. If no piece has a colour, all counts are zero and the highest colour is
    // returned.
    return static_cast<int>(counts.rend() - std::max_element(counts.rbegin(), counts.rend())) - 1;
}

bool isLine(SkillType kind) {
    return kind == SkillType::H_SKILL || kind == SkillType::V_SKILL;
}

bool isBomb(SkillType kind) {
    return kind == SkillType::L_SKILL || kind == SkillType::T_SKILL;
}

}  // namespace

bool CheckGroudHVT_Skill(Cell cell) {
    const Obj* piece = board_view::pieceAt(cell);
    // Without a piece, a tile is what makes the cell worth hitting. Under a piece the tile no
    // longer counts, and the piece or its cover must allow the hit.
    if (piece == nullptr) return board_view::hasTile(cell);
    const TopObj* cover = board_view::coverAt(cell);
    return piece->data.b_RemoveBySkill || (cover != nullptr && cover->b_RemoveBySkill);
}

bool CheckObjNull_Skill(Cell cell) {
    return board_view::pieceAt(cell) != nullptr;
}

bool CheckCandyNull(Cell cell) {
    return CheckObjNull_Skill(cell) && board_view::hasFloor(cell);
}

bool isDownNull(Cell cell) {
    return board_view::isInside(cell) && !board_view::hasTile(cell);
}

bool isFloorNull(Cell cell) {
    // A bare floor counts as no floor here, although hasFloor is true for it. CheckCandyNull makes
    // no such exception.
    return board_view::isInside(cell) &&
           (!board_view::hasFloor(cell) || board_view::floorKey(cell) == code::kBareFloor);
}

bool CheckObjIsNoRemove(Cell cell) {
    const Obj* piece = board_view::pieceAt(cell);
    return piece == nullptr || !code::isAnyOf(piece->data.key, code::kPostBuoy, code::kHat, code::kConverter,
                                              code::kConverted1, code::kBinnacle, code::kSower);
}

bool checkRewu(const std::vector<std::string>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

bool checktopXN(int col) {
    // Row 0 is the bottom, so the upward scan covers the whole column.
    return findeTopNXN({0, col});
}

bool findeTopNXN(Cell cell) {
    return standsAtOrAbove(cell, code::kBringDown);
}

bool findeTopNQW(Cell cell) {
    return standsAtOrAbove(cell, code::kBalloon);
}

Cells GetObjLittleH_Skill_Pos(Cell cell) {
    return outward(cell, {0, 1}, CheckGroudHVT_Skill);
}

Cells GetObjLittleV_Skill_Pos(Cell cell) {
    return outward(cell, {1, 0}, board_view::isInside);
}

Cells GetObjGround_L_Skill_Pos(Cell centre) {
    return around(centre, board_view::kBombArea, CheckGroudHVT_Skill);
}

Cells FindeGroudT9_9(Cells& all, Cell cell) {
    // The ring has no repeated offsets and known cells are dropped before the append, so `all`
    // stays free of duplicates if it started that way.
    Cells found = around(cell, kRing, CheckGroudHVT_Skill);
    std::erase_if(found, [&](Cell neighbour) { return holds(all, neighbour); });
    all.insert(all.end(), found.begin(), found.end());
    return found;
}

Cells GetObjBigGround_Tian9_9(Cell centre) {
    // The first ring spreads whatever it holds.
    Cells edge = around(centre, kRing, [](Cell) { return true; });
    // Centre and first ring enter untested so that the spread can start from them. The last filter
    // drops those that cannot be hit, the centre included.
    Cells all{centre};
    all.insert(all.end(), edge.begin(), edge.end());
    for (int spread = 0; spread < kDoubleBombSpreads; ++spread) {
        // Marks where this round's finds begin. A count stays valid when `all` grows and
        // reallocates, which an iterator would not. On an open board far from the edges the total
        // goes from 9 to 25, 49 and 81 cells.
        const auto known = static_cast<std::ptrdiff_t>(all.size());
        for (const Cell cell : edge) FindeGroudT9_9(all, cell);
        // Only the newly found cells spread in the next round. If a round finds none, the edge is
        // empty and the remaining rounds do nothing.
        edge.assign(all.begin() + known, all.end());
    }
    std::erase_if(all, [](Cell cell) { return !CheckGroudHVT_Skill(cell); });
    return all;
}

Cells getwjj(Cell cell, int dir) {
    constexpr std::array<Cell, 4> kSteps{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};
    // Any direction outside 1 to 4 yields an empty list. The ray starts one step away, so the cell
    // itself is left out: direction 3 from column 5 looks at column 4 first.
    if (dir < 1 || dir > std::ssize(kSteps)) return {};
    const Cell step = kSteps.at(dir - 1);
    return occupiedRay(cell + step, step);
}

Cells CreateCXDown(Cell anchor) {
    // The table reaches from two rows below the anchor to one above, and from one column left to
    // two right. Anchor (5, 5) covers rows 3 to 6 and columns 4 to 7, so the block itself fills
    // rows 4 and 5, columns 5 and 6.
    return around(anchor, kSownArea, takesNewTile);
}

Cells CreateZHDown(Cell cell) {
    return around(cell, std::span(kSownArea).first<9>(), takesNewTile);
}

Cells GetMaoziObj(int count) {
    Cells cells;
    for (const Ref<Obj>& piece : ObjGeneration::instance->pieces()) {
        const Cell cell = piece->data.pos;
        // The floor must be exactly kFloor, with no tile or cover on the cell, and the piece must
        // be idle, plain and of type 3 or lower.
        if (piece->isIdle() && piece->isPlain() && piece->data.type <= kLastConvertibleColour &&
            board_view::floorKey(cell) == code::kFloor && !board_view::hasTile(cell) &&
            !board_view::hasCover(cell)) {
            cells.push_back(cell);
        }
    }
    // Mixing comes before the cut, or the kept cells would follow board order. A negative count
    // gives an empty list, and a count above the number of candidates returns them all.
    RObjV(cells);
    if (std::ssize(cells) > count) cells.resize(std::max(count, 0));
    return cells;
}

// Empty cells are dropped, so the pieces keep the order of `cells` but need not match it index by
// index.
Pieces getObjforList(const Cells& cells) {
    Pieces pieces;
    for (const Cell cell : cells) {
        if (Obj* piece = board_view::pieceAt(cell)) pieces.emplace_back(piece);
    }
    return pieces;
}

Pieces GetObjLittleH_PropsSkill(Cell cell) {
    return getObjforList(occupiedRay({cell.row, 0}, {0, 1}));
}

Pieces GetObjLittleV_PropsSkill(Cell cell) {
    // Starts at the top row whatever the cell's own row is. Only its column matters.
    return getObjforList(occupiedRay({board_view::rows() - 1, cell.col}, {-1, 0}));
}

// The other neighbour queries filter this result, so its order and its demand for a floor carry
// over to them.
Pieces GetObjGround_NoType(const Ref<Obj>& piece) {
    Pieces neighbours;
    neighbours.reserve(kSides.size());
    for (const Cell side : kSides) {
        const Cell cell = piece->data.pos + side;
        if (CheckCandyNull(cell)) neighbours.emplace_back(board_view::pieceAt(cell));
    }
    return neighbours;
}

Pieces GetObjGround(const Ref<Obj>& piece) {
    Pieces neighbours = GetObjGround_NoType(piece);
    std::erase_if(neighbours, [&](const Ref<Obj>& other) { return other->data.type != piece->data.type; });
    return neighbours;
}

Pieces GetObjGround_NoTypeXIAOYU5(const Ref<Obj>& piece) {
    return isColourType(piece->data.type) ? GetObjGround_NoType(piece) : Pieces{};
}

Pieces GetObjGround_SKill(const Ref<Obj>& piece) {
    Pieces neighbours = GetObjGround_NoType(piece);
    std::erase_if(neighbours, [](const Ref<Obj>& other) { return !other->isSpecial(); });
    return neighbours;
}

Pieces GetObj_C_Skill(int c_type) {
    Pieces targets = colourBombCandidates();
    if (c_type == kFirstFreeColour) {
        const auto first = std::ranges::find_if(targets, [](const Ref<Obj>& piece) {
            return piece->isPlain() && !board_view::isClaimed(*piece);
        });
        if (first == targets.end()) return {};
        c_type = (*first)->data.type;
        // Drops the candidates before the chosen piece, so that piece becomes the first target.
        targets.erase(targets.begin(), first);
    }
    // Where coins are counted up, a colour bomb takes a quarter of whatever there is.
    if (board_view::levelIs(LevelsType::Coins)) {
        std::erase_if(targets, [](const Ref<Obj>& piece) { return piece->data.key == code::kBlastBlock; });
        // Blast blocks are gone by now and do not swell the quarter. The division rounds down: 10
        // candidates give 2 targets, and fewer than 4 give none. Colour plays no part in this
        // branch.
        UpsetArr(targets).resize(targets.size() / 4);
        return targets;
    }
    const int colour = isColourType(c_type) ? c_type : mostNumerousColour(targets);
    std::erase_if(targets, [colour](const Ref<Obj>& piece) { return piece->data.type != colour; });
    return targets;
}

Pieces RemoveState(const Pieces& pieces) {
    Pieces taken;
    for (const Ref<Obj>& piece : pieces) {
        if (!piece || !piece->isOnBoard()) continue;
        const bool free =
            !board_view::isClaimed(*piece) && piece->data.objState != ObjState::WaitSkillTwoRemove;
        // Types above kColourBombType are taken even when claimed, waiting for a double special or
        // not marked as removable by skills.
        if ((free && piece->data.b_RemoveBySkill) || piece->data.type > kColourBombType) {
            piece->data.objState = ObjState::WaitRemove;
            taken.push_back(piece);
        }
    }
    return taken;
}

SkillTypeMax combinationOf(SkillType a, SkillType b) {
    using enum SkillType;
    // Sorting makes the result independent of swap direction. The tests below need None to compare
    // lowest, X_SKILL before lines and bombs, and lines before bombs. T_SKILL with H_SKILL becomes
    // H_SKILL with T_SKILL and gives HL_VL5.
    if (b < a) std::swap(a, b);
    if (a == None) return SkillTypeMax::None;
    if (a == C_SKILL || b == C_SKILL) return a == b ? SkillTypeMax::C2Max : SkillTypeMax::C3Skill;
    if (a == X_SKILL) {
        if (b == X_SKILL) return SkillTypeMax::XX7;
        if (isBomb(b)) return SkillTypeMax::XT8;
        if (isLine(b)) return b == H_SKILL ? SkillTypeMax::XH9 : SkillTypeMax::XV10;
    }
    if (isLine(a) && isLine(b)) return SkillTypeMax::H_V_HV4;
    if (isLine(a) && isBomb(b)) return SkillTypeMax::HL_VL5;
    // Two bombs, of the same kind or not, end here.
    return SkillTypeMax::HL_VL6;
}

SkillTypeMax PD_IsCSkill(const Ref<Obj>& obj1, const Ref<Obj>& obj2) {
    return combinationOf(obj1->data.skillType, obj2->data.skillType);
}

bool isNotFly(std::string_view key) {
    using namespace code;
    return code::contains(key, kCrateFamily) ||
           isAnyOf(key, kGrass, kEgg, kGrassBlock, kLayeredGroup, kLayeredGroup2, kOysterShut, kLamp1, kLamp2,
                   kLamp3, kLamp4, kLamp5, kStrongbox, kBlastBlock, kVault, kLauncherBlock, kHelmet,
                   kPlateBlock, kStone1, kAmphora1, kInk, kShackle, kDoubleShackle, kFoam, kChain1, kChain2,
                   kChain3, kChain4, kToughChain1, kToughChain2, kToughChain3, kToughChain4, kAnemone1,
                   kSlotBlock);
}

bool PD_IsShuffleEndDropPos_X(const Cells& tPos, const Cells& pos_List) {
    // An empty tPos gives true.
    return std::ranges::all_of(tPos, [&](Cell cell) { return holds(pos_List, cell); });
}

std::optional<ShuffleData> GetConnectionPos(Cell pos, const Cells& pos_List) {
    for (const auto& [into, second, third] : kSureMoves) {
        // Table order decides between several moves, and `pos` itself is not looked up. From (2,
        // 2) the first entry needs (1, 2), (1, 1) and (1, 3) in the list. It returns (2, 2), (1,
        // 1), (1, 3) as the cells and (1, 2) as the destination.
        if (PD_IsShuffleEndDropPos_X({pos + into, pos + second, pos + third}, pos_List)) {
            return ShuffleData{{pos, pos + second, pos + third}, pos + into};
        }
    }
    return std::nullopt;
}

}  // namespace ostrel::Ulti
