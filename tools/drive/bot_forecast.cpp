/*
 * Estimates what each possible move is worth by playing it on a copy of the board as the bot saw
 * it. moves lists the taps and swaps, and worthOf plays one: the swap or the shot, then up to
 * three rounds of falling and matching, adding points as cells are hit. Matches, blasts and
 * combinations all end in hit, which decides what a cell gives up and may set off further special
 * pieces. The scratch board, the points, the confidence and the current group are shared by these
 * steps, so worthOf resets or replaces them for each move.
 */
#include "drive/bot_forecast.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/ready_matches.h"

namespace ostrel {

namespace {

using Kind = SeenPiece::Kind;
using enum SkillType;

// Offsets of row and column. Row 0 is at the bottom, as fall shows, so {1, 0} is the cell above.
constexpr std::array<Cell, 4> kSides{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
// More than any reach needed; blastBox cuts it down to the board.
constexpr int kWholeBoard = 99;
constexpr int kCascadesForeseen = 3;
constexpr float kCascadeConfidence = 0.9f;
// Special pieces are worth keeping only while there are moves left to fire them with.
constexpr int kMovesToUseSpecials = 5;
constexpr float kCombinationWorth = 10;

bool isLine(SkillType kind) {
    return kind == H_SKILL || kind == V_SKILL;
}

// Less than a blast brings: a bot that values its special pieces more hoards them, and is slower for it.
float worthOfHolding(SkillType kind) {
    switch (kind) {
        case X_SKILL: return 8;
        case H_SKILL:
        case V_SKILL: return 7;
        case L_SKILL:
        case T_SKILL: return 15;
        case C_SKILL: return 22;
        default: return 0;
    }
}

// Both cells of a swap must pass this, so a covered or empty cell is no place to drag a piece to.
bool canPickUp(const SeenCell& cell) {
    return cell.piece.idle && cell.piece.swappable && !cell.cover.present;
}

bool isFreeSpecial(const SeenCell& cell) {
    return cell.piece.kind == Kind::Special && !cell.cover.present;
}

// The bounds are tested first, so callers may pass cells beyond the edge. A covered piece can
// still join if its cover allows matches.
bool joinsMatch(const BoardView& board, Cell cell, int colour) {
    if (!board.contains(cell)) return false;
    const SeenCell& seen = board[cell];
    return seen.piece.kind == Kind::Plain && seen.piece.colour == colour && seen.piece.idle &&
           (!seen.cover.present || seen.cover.letsMatch);
}

// joinsMatch goes first because it also checks that the cell is on the board, which the lookups
// after it rely on.
bool joinsSquare(const BoardView& board, Cell cell, int colour) {
    return joinsMatch(board, cell, colour) && (!board[cell].cover.present || board[cell].cover.letsSquare);
}

// Whether the piece at `from` would complete a line or a square at `to`.
bool matchesAt(const BoardView& board, Cell from, Cell to) {
    const SeenPiece& piece = board[from].piece;
    if (piece.kind != Kind::Plain) return false;
    // The piece leaves its old cell, so that cell must not count. Moved from column 3 to column 4,
    // beside its colour in column 5, it makes two in a row and not three.
    const auto joins = [&](Cell cell) { return cell != from && joinsMatch(board, cell, piece.colour); };
    const auto squares = [&](Cell cell) { return cell != from && joinsSquare(board, cell, piece.colour); };
    return completesLine(to, joins) || completesSquare(to, kAllCorners, squares);
}

// A cover hides whatever lies under it, so only the cover's worth counts. Special pieces and
// sinkers are worth nothing as targets.
float worthOfBlastAt(const SeenCell& cell) {
    if (cell.cover.present) return cell.cover.hitDirectly ? cell.cover.worth : 0;
    if (cell.piece.kind == Kind::Plain) return cell.piece.worth + cell.tileWorth;
    if (cell.piece.kind == Kind::Obstacle) return cell.piece.hitByBlast ? cell.piece.worth : 0;
    return cell.piece.kind == Kind::Nothing ? cell.tileWorth : 0;
}

}  // namespace

Forecast::Forecast(const BoardView& view) : view_(view), specialsBefore_(worthOfSpecials(view)) {}

// A tap is a move whose two cells are the same. Two neighbouring special pieces are listed in both
// directions, since the combination goes off where the dragged one lands.
std::vector<BotMove> Forecast::moves() const {
    std::vector<BotMove> moves;
    for (int row = 0; row < view_.rows; ++row) {
        for (int col = 0; col < view_.cols; ++col) {
            const Cell from{row, col};
            if (!canPickUp(view_[from])) continue;
            const bool special = isFreeSpecial(view_[from]);
            if (special) moves.push_back({from, from});
            for (const Cell side : kSides) {
                const Cell to = from + side;
                if (!view_.contains(to) || !canPickUp(view_[to])) continue;
                // A special piece is always the one dragged; a pair of plain ones is listed once.
                const bool plainMatch = from < to && !isFreeSpecial(view_[to]) &&
                                        (matchesAt(view_, from, to) || matchesAt(view_, to, from));
                if (special || plainMatch) moves.push_back({from, to});
            }
        }
    }
    return moves;
}

// Starts from a fresh copy of the view each time, so one forecast can value many moves in any
// order.
float Forecast::worthOf(BotMove move) {
    board_ = view_;
    points_ = 0;
    confidence_ = 1;
    if (move.isTap()) {
        fire(move.from);
    } else {
        swap(move.from, move.to);
    }
    for (int cascade = 0; cascade < kCascadesForeseen; ++cascade) {
        fall();
        if (moved_.empty()) break;
        // Lowered after the fall and before its matches, so these count at 0.9, 0.81 and 0.729 in
        // turn. What the first fall itself earns still counts in full.
        confidence_ *= kCascadeConfidence;
        // A cell emptied by an earlier match of the round is still in the list; findMatch turns it
        // away.
        for (const Cell cell : moved_) resolveMatch(cell);
    }
    // With three moves left, two remain afterwards, and a change in special pieces counts 2 / 5 =
    // 0.4 of its worth. On the last move it counts nothing, and from six moves left it counts in
    // full. Spending a special piece lowers the sum, so its blast has to bring more than was lost.
    const int movesAfter = std::clamp(view_.movesLeft - 1, 0, kMovesToUseSpecials);
    const float patience = static_cast<float>(movesAfter) / kMovesToUseSpecials;
    return points_ + patience * (worthOfSpecials(board_) - specialsBefore_);
}

// Only the pieces change places; covers and tiles stay with their cells.
void Forecast::swap(Cell from, Cell to) {
    std::swap(board_[from].piece, board_[to].piece);
    // Copies, because the matches below may empty both cells before the partner's colour is
    // needed.
    const SeenPiece dragged = board_[to].piece;
    const SeenPiece partner = board_[from].piece;
    // Positive when the dragged piece goes down: from row 5 to row 4 gives 1. The partner goes the
    // other way, hence the minus sign for it.
    const auto rowsDown = static_cast<float>(from.row - to.row);
    if (dragged.kind == Kind::Sinker) points_ += dragged.worth * rowsDown;
    if (partner.kind == Kind::Sinker) points_ -= partner.worth * rowsDown;

    if (dragged.kind == Kind::Special && partner.kind == Kind::Special) {
        combine(to, from);
        return;
    }
    resolveMatch(to);
    resolveMatch(from);
    // Fired after the matches. The partner's colour tells a colour bomb what to clear.
    if (dragged.kind == Kind::Special) fire(to, partner.colour);
}

// Fills the match with the centre and the cells that go with it, and says which special piece it
// makes. The centre itself must be uncovered, though covered neighbours may join. A centre left
// alone is no match.
bool Forecast::findMatch(Cell centre, Match& match) const {
    const SeenCell& seen = board_[centre];
    if (seen.piece.kind != Kind::Plain || seen.cover.present) return false;
    const auto joins = [&](Cell cell) { return joinsMatch(board_, cell, seen.piece.colour); };
    const auto squares = [&](Cell cell) { return joinsSquare(board_, cell, seen.piece.colour); };
    // Collects the run through the centre in both directions. Two cells on one side and one on the
    // other give a length of 4 with the centre. A run shorter than three is taken out again, so
    // that it leaves no stray cells in the match.
    const auto addLine = [&](Cell step) {
        const std::size_t before = match.cells.size();
        for (const Cell way : {step, Cell{-step.row, -step.col}}) {
            for (Cell cell = centre + way; joins(cell); cell = cell + way) match.cells.push_back(cell);
        }
        const std::size_t length = match.cells.size() - before + 1;
        if (length < 3) match.cells.resize(before);
        return length;
    };
    match.cells.assign(1, centre);
    const std::size_t across = addLine({0, 1});
    const std::size_t upright = addLine({1, 0});

    match.makes = None;
    // The order ranks the results: five in a line beat a cross, a cross beats four in a line, and
    // a square is looked for last.
    if (across >= 5 || upright >= 5) {
        match.makes = C_SKILL;
    } else if (across >= 3 && upright >= 3) {
        match.makes = T_SKILL;
    } else if (across == 4 || upright == 4) {
        // The line piece stands across the run that made it: four side by side make the one that
        // clears a column.
        match.makes = across == 4 ? V_SKILL : H_SKILL;
    } else {
        // Reached only if the lines made no special piece. A run of three may still be there; the
        // square's cells are then added to it without repeats. The first square that fits is
        // taken.
        for (const Cell corner : kAllCorners) {
            const std::array square{centre + corner, centre + Cell{corner.row, 0},
                                    centre + Cell{0, corner.col}};
            if (!std::ranges::all_of(square, squares)) continue;
            for (const Cell cell : square) {
                if (std::ranges::find(match.cells, cell) == match.cells.end()) match.cells.push_back(cell);
            }
            match.makes = X_SKILL;
            break;
        }
    }
    return match.cells.size() > 1;
}

void Forecast::resolveMatch(Cell centre) {
    if (!findMatch(centre, match_)) return;
    // Copied now, because the hits below empty the centre; the new special piece keeps this
    // colour.
    SeenPiece made = board_[centre].piece;
    // If one cell of the match already spreads, all of its cells do, so this is settled before the
    // first hit.
    beginGroup(std::ranges::any_of(match_.cells, [this](Cell cell) { return board_[cell].spreads; }));
    for (const Cell cell : match_.cells) {
        // Neighbours are hit from uncovered cells only. The hit on the cell itself is not a blast,
        // so it reaches covers that a blast would not.
        if (!board_[cell].cover.present) hitNeighbours(cell, made.colour);
        hit(cell, false);
    }
    if (match_.makes == None) return;
    made.kind = Kind::Special;
    made.special = match_.makes;
    made.idle = false;  // too young to be set off by this move
    // Put in place after all the hits, which would otherwise have taken it as part of the match.
    board_[centre].piece = made;
}

// Lets pieces fall straight down, and lists those that may now match.
void Forecast::fall() {
    // Goes up each column once, moving each piece to the lowest place open to it. With rows 0 and
    // 1 empty, the pieces of rows 2 and 3 land in 0 and 1. No new pieces come in from above, so
    // the forecast leaves them out.
    moved_.clear();
    for (int col = 0; col < board_.cols; ++col) {
        int landing = -1;  // the lowest free row that pieces above can reach
        for (int row = 0; row < board_.rows; ++row) {
            SeenCell& cell = board_[{row, col}];
            if (!cell.floor) {
                // A passable gap lets pieces from above reach the free rows below it; any other
                // gap closes them off.
                if (!cell.passable) landing = -1;
            } else if (cell.piece.kind == Kind::Nothing) {
                if (landing < 0) landing = row;
            } else if (!cell.piece.falls || (cell.cover.present && !cell.cover.letsFall)) {
                // A piece that stays put also holds up everything above it, so free rows are
                // counted anew from there.
                landing = -1;
            } else if (landing >= 0) {
                if (cell.piece.kind == Kind::Sinker) {
                    // Paid by the row: a sinker that falls from row 5 to row 2 earns three times
                    // its worth.
                    points_ += confidence_ * cell.piece.worth * static_cast<float>(row - landing);
                }
                board_[{landing, col}].piece = std::exchange(cell.piece, {});
                moved_.push_back({landing, col});
                // The next landing skips cells without a floor. It stops at this piece's old row
                // at the latest, which has one and is now empty.
                ++landing;
                while (!board_[{landing, col}].floor) ++landing;
            }
        }
    }
}

float Forecast::worthOfSpecials(const BoardView& board) {
    float worth = 0;
    bool combination = false;
    for (int row = 0; row < board.rows; ++row) {
        for (int col = 0; col < board.cols; ++col) {
            const Cell cell{row, col};
            if (!isFreeSpecial(board[cell])) continue;
            worth += worthOfHolding(board[cell].piece.special);
            // Looking right and up is enough to meet each neighbouring pair from one of its ends.
            // The bonus is added once, however many pairs there are.
            for (const Cell next : {cell.right(), cell.up()}) {
                combination = combination || (board.contains(next) && isFreeSpecial(board[next]));
            }
        }
    }
    return worth + (combination ? kCombinationWorth : 0);
}

// A group is one match or one blast. An obstacle counts once within it, so the list of those hit
// starts empty.
void Forecast::beginGroup(bool spreading) {
    spreading_ = spreading;
    blocksHit_.clear();
}

// Everything that strikes a cell itself comes through here. The topmost thing takes the hit: a
// cover shields the piece and the tile, and sinkers and obstacles shield the tile.
void Forecast::hit(Cell cell, bool byBlast) {
    if (!board_.contains(cell)) return;
    SeenCell& seen = board_[cell];
    if (seen.cover.present) {
        if (seen.cover.hitDirectly || !byBlast) hitCover(seen);
        return;
    }
    if (seen.piece.kind == Kind::Sinker) return;
    if (seen.piece.kind == Kind::Obstacle) {
        if (seen.piece.hitByBlast) hitObstacle(cell);
        return;
    }
    // The tile's worth is taken out as it is counted, so a second hit on the cell does not earn it
    // again.
    points_ += confidence_ * (std::exchange(seen.tileWorth, 0.0f) + seen.pull);
    if (spreading_ && seen.floor) {
        points_ += confidence_ * std::exchange(seen.spreadWorth, 0.0f);
        seen.spreads = true;
    }
    if (seen.piece.kind == Kind::Plain) {
        points_ += confidence_ * std::exchange(seen.piece, {}).worth;
    } else if (seen.piece.kind == Kind::Special && seen.piece.idle) {
        // The shot begins a group of its own and sets the flag for it, so the flag is put back for
        // the remaining cells of this one.
        const bool wasSpreading = spreading_;
        fire(cell);
        spreading_ = wasSpreading;
    }
}

void Forecast::hitNeighbours(Cell cell, int colour) {
    for (const Cell side : kSides) {
        const Cell next = cell + side;
        if (!board_.contains(next)) continue;
        SeenCell& seen = board_[next];
        if (seen.cover.present) {
            // A covered neighbour passes nothing on, so an obstacle below a cover is not reached
            // from beside.
            if (seen.cover.hitFromBeside) hitCover(seen);
        } else if (seen.piece.kind == Kind::Obstacle && (seen.piece.hitByColours >> colour & 1) != 0) {
            hitObstacle(next);
        }
    }
}

// The cover stays in the picture, since it may have more layers, but counts only once.
void Forecast::hitCover(SeenCell& cell) {
    points_ += confidence_ * std::exchange(cell.cover.worth, 0.0f);
}

void Forecast::hitObstacle(Cell cell) {
    SeenPiece& piece = board_[cell].piece;
    // Cells with the same block number are one obstacle, which earns its worth once in a group
    // however many of them are struck. One that survives can earn it again in a later group.
    if (std::ranges::find(blocksHit_, piece.block) != blocksHit_.end()) return;
    blocksHit_.push_back(piece.block);
    points_ += confidence_ * piece.worth;
    if (!piece.survivesHits) piece = {};
}

void Forecast::fire(Cell cell, int colour) {
    // The piece is taken off before its own cell is hit. Left there, it would be found by hit and
    // fired again without end.
    const SkillType kind = std::exchange(board_[cell].piece, {}).special;
    beginGroup(board_[cell].spreads);
    hit(cell, true);
    if (kind == C_SKILL) {
        // Without a usable colour, as when set off by another blast, a colour bomb takes the
        // commonest one.
        clearColour(isColourType(colour) ? colour : commonestColour(), None);
    } else {
        blast(kind, cell);
    }
}

void Forecast::blast(SkillType kind, Cell centre) {
    if (kind == X_SKILL) {
        for (const Cell side : kSides) hit(centre + side, true);
        // The flight is a strike of its own, so it may count an obstacle that the four hits around
        // the start have already struck. The target is chosen after those hits, from what they
        // left.
        blocksHit_.clear();
        if (const auto target = planeTarget()) hit(*target, true);
    } else if (kind == H_SKILL) {
        blastBox(centre, 0, kWholeBoard);
    } else if (kind == V_SKILL) {
        blastBox(centre, kWholeBoard, 0);
    } else {
        // A reach of two each way covers five rows by five columns.
        blastBox(centre, 2, 2);
    }
}

// The reach is counted from the centre and cut at the edges: a row reach of 2 around row 1 covers
// rows 0 to 3.
void Forecast::blastBox(Cell centre, int rowReach, int colReach) {
    const int lastRow = std::min(board_.rows - 1, centre.row + rowReach);
    const int lastCol = std::min(board_.cols - 1, centre.col + colReach);
    for (int row = std::max(0, centre.row - rowReach); row <= lastRow; ++row) {
        for (int col = std::max(0, centre.col - colReach); col <= lastCol; ++col) hit({row, col}, true);
    }
}

// Both pieces are taken off first, so that the blasts do not set them off singly. The branches
// need SkillType to rank X_SKILL lowest, then the line pieces, then L_SKILL and T_SKILL, and
// C_SKILL highest. A weaker piece that is C_SKILL then means two colour bombs, and a stronger one
// that is X_SKILL means two planes.
void Forecast::combine(Cell centre, Cell other) {
    SeenPiece weaker = std::exchange(board_[centre].piece, {});
    SeenPiece stronger = std::exchange(board_[other].piece, {});
    if (weaker.special > stronger.special) std::swap(weaker, stronger);
    beginGroup(board_[centre].spreads || board_[other].spreads);

    if (weaker.special == C_SKILL) {
        blastBox(centre, kWholeBoard, kWholeBoard);
    } else if (stronger.special == C_SKILL) {
        // The pieces of the other piece's colour each go off as a piece of its kind.
        clearColour(isColourType(weaker.colour) ? weaker.colour : commonestColour(), weaker.special);
    } else if (stronger.special == X_SKILL) {
        // Each of the three picks its target anew, after the one before has struck.
        for (int plane = 0; plane < 3; ++plane) blast(X_SKILL, centre);
    } else if (weaker.special == X_SKILL) {
        // The plane carries the other piece to the best target and fires it there, or on the spot
        // if nothing is worth a flight.
        blast(stronger.special, planeTarget().value_or(centre));
    } else if (isLine(weaker.special)) {
        // Two line pieces clear one row and one column. A line piece with a larger blast clears
        // three of each.
        const int halfWidth = isLine(stronger.special) ? 0 : 1;
        blastBox(centre, halfWidth, kWholeBoard);
        blastBox(centre, kWholeBoard, halfWidth);
    } else {
        blastBox(centre, 4, 4);
    }
}

void Forecast::clearColour(int colour, SkillType convertTo) {
    for (int row = 0; row < board_.rows; ++row) {
        for (int col = 0; col < board_.cols; ++col) {
            const Cell cell{row, col};
            // Reads the board as it now is, so pieces that an earlier blast of this loop removed
            // are passed over. Covered pieces are left out even if their cover would let them
            // match.
            if (board_[cell].cover.present || !joinsMatch(board_, cell, colour)) continue;
            hit(cell, true);
            if (convertTo == None) {
                hitNeighbours(cell, colour);
                continue;
            }
            // Each converted piece is a blast of its own and may strike the same obstacle again.
            // The two directions alternate like a chessboard: row 2, column 4 clears its row, and
            // row 2, column 3 its column.
            blocksHit_.clear();
            // Converted line pieces point either way.
            blast(isLine(convertTo) ? ((row + col) % 2 == 0 ? H_SKILL : V_SKILL) : convertTo, cell);
        }
    }
}

int Forecast::commonestColour() const {
    std::array<int, kColourCount> counts{};
    for (const SeenCell& cell : board_.cells) {
        if (cell.piece.kind == Kind::Plain && !cell.cover.present) {
            // The cast turns a negative colour into a large index, which at() refuses with an
            // exception.
            ++counts.at(static_cast<unsigned char>(cell.piece.colour));
        }
    }
    // The lowest colour wins a tie. With no plain piece in the open, the answer is 0.
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

// Planes make for what the goals need most.
std::optional<Cell> Forecast::planeTarget() const {
    // The best has to be beaten outright, starting from 0. A board with nothing to gain therefore
    // gives no target, and among equals the lowest row and then the lowest column is kept.
    std::optional<Cell> target;
    float best = 0;
    for (int row = 0; row < board_.rows; ++row) {
        for (int col = 0; col < board_.cols; ++col) {
            const float worth = worthOfBlastAt(board_[{row, col}]);
            if (worth <= best) continue;
            best = worth;
            target = Cell{row, col};
        }
    }
    return target;
}

}  // namespace ostrel
