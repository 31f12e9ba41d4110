/*
 * Reads the running level into a BoardView whose cells carry points for what a move could gain
 * there. The unmet goals are weighed first, because the worth of pieces, tiles and covers is
 * scaled by them. One pass over the cells records floor, piece and cover; two later passes need
 * the whole board. The first raises the worth of what stands in the way, and the second reads
 * those raised worths to spread a slight pull around valuable cells. Goals are gathered afresh for
 * each observation.
 */
#include "drive/bot_view.h"

#include <algorithm>
#include <array>

#include "board/codes.h"
#include "data/tables.h"
#include "engine/render/sprite.h"
#include "obstacles/cannon.h"
#include "obstacles/emitters.h"
#include "obstacles/groups.h"
#include "obstacles/lamp.h"
#include "obstacles/slot_blocks.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/board_view.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

using namespace board_view;
using Kind = SeenPiece::Kind;

// What one step toward the most pressing goal is worth.
constexpr float kColourWorth = 7;
// Multiplied by how much the goal presses, so a wanted hit brings between 10 and 20 points and
// outranks a plain blocker.
constexpr float kHitWorth = 20;
constexpr float kTileWorth = 14;
constexpr float kRowWorth = 14;

// What things are worth that no goal names.
constexpr float kBlockerWorth = 6;
constexpr float kGiftWorth = 12;
constexpr float kChargeWorth = 4;  // a piece for a lock or a cannon
constexpr float kLowRowWorth = 0.12f;
constexpr float kNearGoalWorth = 3;
// The share of a goal's worth that goes to what only leads to it: a cover over it, or its source.
constexpr float kLeadsThere = 0.6f;

// How much each unmet goal presses, from 0.5 up to 1 for the one that has furthest to go.
class Goals final {
public:
    Goals() {
        // Here the level's type names a goal, with an effort of 1. It goes in first, so a lookup
        // finds it ahead of a target with the same key.
        if (!LevelManager::checkNew()) goals_.push_back({singleKey(), 1});
        for (const Ref<TargetItem>& goal : GameUI::instance->newtargetObjList) {
            // In a Coins level the coin goal counts as one step short whatever its number, so it
            // still presses at zero.
            const int left = levelIs(LevelsType::Coins) && goal->key == code::kCoin ? 1 : goal->numberint;
            if (left > 0) goals_.push_back({goal->key, static_cast<float>(left) * effortOf(goal->key)});
        }
        for (const Goal& goal : goals_) most_ = std::max(most_, goal.effort);
    }

    // A met or absent goal gives 0, which callers also use as the test for an unwanted key. With
    // efforts of 30 and 15 the results are 1 and 0.75. The divisor is at least 1, since most_
    // starts there.
    float operator[](std::string_view key) const {
        const auto goal = std::ranges::find(goals_, key, &Goal::key);
        return goal == goals_.end() ? 0 : (1 + goal->effort / most_) / 2;
    }

private:
    struct Goal {
        std::string_view key;
        float effort;
    };

    // Makes counts of different things comparable. One balloon weighs as much as 15 pieces of a
    // colour, so 2 balloons left (30) press harder than 20 pieces (20).
    static float effortOf(std::string_view key) {
        if (colourOf(key) >= 0) return 1;
        return code::isAnyOf(key, code::kBringDown, code::kBalloon) ? 15 : 3;
    }

    static std::string_view singleKey() {
        switch (*LevelManager::levelsType) {
            case LevelsType::Spread: return code::kSpreadTile;
            case LevelsType::Collect: return code::kIce;
            case LevelsType::Pearls: return code::kPearl;
            case LevelsType::FallingFish: return code::kFallingFish;
            case LevelsType::Bottles: return code::kBottle4;
            case LevelsType::Strawberries: return code::kStrawberryBox;
            case LevelsType::Shoal: return code::kShoal1;
            default: return code::kSandcastle;
        }
    }

    std::vector<Goal> goals_;
    float most_ = 1;
};

// A key that names no colour gives an empty mask, which also avoids a shift by a negative count.
// Colour 2 gives 4.
std::uint8_t colourBit(std::string_view letter) {
    const int colour = colourOf(letter);
    return colour < 0 ? 0 : static_cast<std::uint8_t>(1 << colour);
}

// Two waiting slots of one colour set the same bit, so the mask tells which colours are wanted but
// not how many.
std::uint8_t waitingColours(const std::vector<ColourSlot>& slots) {
    unsigned colours = 0;
    for (const ColourSlot& slot : slots) colours |= slot.waiting ? 1U << slot.colour : 0;
    return static_cast<std::uint8_t>(colours);
}

// The piece that shows a block's state: the anchor, for all cells of a block of four or a lamp.
const Obj& ownerOf(const Obj& piece) {
    // Tries the cell itself, then the two columns before it, then the same three columns one row
    // higher, and so on. The lights of a lamp thus all lead to the piece that holds _obj_deng.
    if (code::contains(piece.data.key, code::kLampFamily)) {
        for (int offset = 0; offset < obj_deng::kLights; ++offset) {
            const Obj* anchor = pieceAt(piece.data.pos + Cell{offset / 3, -(offset % 3)});
            if (anchor != nullptr && anchor->_obj_deng) return *anchor;
        }
    }
    // A piece with its own picture speaks for itself. So does one whose anchor cell turns out to
    // be empty, which keeps the returned reference valid.
    const Obj* anchor = piece.img->picture ? nullptr : pieceAt(piece.GetPanziObjPos());
    return anchor != nullptr ? *anchor : piece;
}

// The first test that applies decides, so an owner that matches cannot remove gives 0 even if it
// has colours. The crate case reads the single letter after the family prefix, and whatever is
// left accepts any colour.
std::uint8_t coloursThatHit(const Obj& owner) {
    const std::string& key = owner.data.key;
    if (!owner.data.b_ByGroundRemove) return 0;
    if (owner._obj_deng) return colourBit(owner._obj_deng->mykey);
    if (owner._Obj_YS) return waitingColours(owner._Obj_YS->slots());
    if (owner._Obj_BP) return waitingColours(owner._Obj_BP->slots());
    if (!ObjGeneration::checkmuban("", key)) return colourBit(key.substr(code::kCrateFamily.size(), 1));
    return SeenPiece::kAnyColour;
}

float worthOfHitting(const Obj& owner, const Goals& goals) {
    const Obj::Data& data = owner.data;
    const bool emptyBed =
        (owner._Obj_BZ && owner._Obj_BZ->removestate) || (owner._Obj_BZ2 && owner._Obj_BZ2->removestate);
    // This comes before the goal lookup, so these are worth nothing even when a goal names them.
    if (emptyBed || (owner.objHdj && !owner.objHdj->openstate) || data.key == code::kPearl) return 0;
    if (const float pressing = goals[data.clearkey]; pressing > 0) {
        // A converter's own hits only make the pieces that count.
        return kHitWorth * pressing * (owner.objNG ? kLeadsThere : 1);
    }

    // Each pair holds an obstacle and the goal it feeds. With the fed goal pressing at 1, a hit on
    // the source brings 20 * 0.6 = 12.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSources{{
        {code::kHat, code::kViolet},
        {code::kLauncherBlock, code::kBringDown},
        {code::kGrassBlock, code::kGrass},
        {code::kSower, code::kGrass},
        {code::kAnemone1, code::kPetals},
        {code::kSpreader1, code::kSpreadTile},
    }};
    for (const auto& [source, goal] : kSources) {
        if (data.clearkey == source && goals[goal] > 0) return kHitWorth * goals[goal] * kLeadsThere;
    }
    if (data.clearkey == code::kGift) return kGiftWorth;
    return data.can_Des || owner.obj_MQ ? kBlockerWorth : 0;
}

std::array<float, kColourCount> colourWorths(const Goals& goals) {
    std::array<float, kColourCount> worths{};
    for (std::size_t colour = 0; colour < worths.size(); ++colour) {
        const std::string letter(1, static_cast<char>('A' + colour));
        const bool charges =
            TopGeneration::instance->clearTopSuo(letter) ||
            std::ranges::any_of(GameManager::instance->allwjj, [&](const Ref<Obj_WJJ>& cannon) {
                return cannon && cannon->max > 0 && cannon->mykey == letter;
            });
        // A colour that is the most pressing goal and also charges something is worth 1 + 7 + 4 =
        // 12; one that nobody wants stays at 1.
        worths.at(colour) = 1 + kColourWorth * goals[letter] + (charges ? kChargeWorth : 0);
    }
    return worths;
}

class Observer final {
public:
    BoardView observe() {
        // The size must be set before any piece is seen, because block numbers and cell lookups
        // are computed from cols.
        view_.rows = rows();
        view_.cols = cols();
        view_.movesLeft = DataManager::moveStep();
        view_.cells.resize(level().cells().size());
        for (const Cell cell : level().cells()) {
            SeenCell& seen = view_[cell];
            seeFloor(cell, seen);
            if (const Obj* piece = pieceAt(cell)) seen.piece = seePiece(*piece);
            if (const TopObj* cover = coverAt(cell)) seen.cover = seeCover(*cover);
        }
        addWorthOfWhatIsInTheWay();
        addPull();
        // Moves the member out instead of copying it, so an Observer can observe only once.
        return std::move(view_);
    }

private:
    void seeFloor(Cell cell, SeenCell& seen) const {
        const GridGeneration& floor = *GridGeneration::instance;
        seen.floor = floor.hasFloor(cell);
        seen.passable = floor.CheckFloorIs_MoveDown(cell.row, cell.col);
        const DownObj* tile = tileAt(cell);
        seen.spreads = tile != nullptr && tile->down.Key == code::kSpreadTile;
        // Without checkNew(), only the cells that the level names gain from a spread tile; with
        // it, any floor cell that lacks one does.
        if (seen.floor && !seen.spreads && (LevelManager::checkNew() || level().wantsSpreadTile(cell))) {
            seen.spreadWorth = kTileWorth * goals_[code::kSpreadTile];
        }
        if (tile == nullptr || seen.spreads) return;
        // In a Collect level a tile counts only where collectArray marks its cell.
        const bool uselessIce = levelIs(LevelsType::Collect) && !floor.collectArray[cell];
        seen.tileWorth = uselessIce ? 0 : kTileWorth * goals_[tile->down.clearkey];
    }

    SeenPiece seePiece(const Obj& piece) const {
        const Obj::Data& data = piece.data;
        SeenPiece seen{.idle = piece.isIdle(), .swappable = data.b_Change, .falls = data.drop};
        if (isColourType(data.type)) seen.colour = static_cast<std::int8_t>(data.type);
        if (piece.isSpecial()) {
            seen.kind = Kind::Special;
            seen.special = data.skillType;
            // A spared special piece is reported as not idle, even if it is at rest.
            seen.idle = seen.idle && !SkillManager::isSpared(piece);
        } else if (piece.isPlain()) {
            seen.kind = Kind::Plain;
            seen.worth = colourWorths_.at(static_cast<std::size_t>(data.type));
        } else if (code::isAnyOf(data.key, code::kFallingFish, code::kBringDown, code::kBalloon)) {
            seen.kind = Kind::Sinker;
            seen.worth = kRowWorth * goals_[data.key];
        } else {
            const Obj& owner = ownerOf(piece);
            seen.kind = Kind::Obstacle;
            // The owner's index serves as the block number, so all cells that share an owner get
            // the same one and a blast over several of them can be counted once.
            seen.block = static_cast<std::int16_t>(view_.index(owner.data.pos));
            seen.hitByBlast = data.b_RemoveBySkill;
            seen.hitByColours = coloursThatHit(owner);
            // What has no picture of its own is a block, a group or a chain, and takes many hits.
            seen.survivesHits =
                !data.can_Des || !piece.img->picture ||
                !DataGameObj::GetKeyAndType(data.key, DataGameObjType::s_NextLevelKey).empty();
            seen.worth = worthOfHitting(owner, goals_);
        }
        return seen;
    }

    SeenCover seeCover(const TopObj& cover) const {
        const std::string& key = cover.top.Key;
        const Obj* held = pieceAt(cover.top.Position);
        // Both kinds of shackle count toward the one shackle goal.
        const float own = goals_[key == code::kDoubleShackle ? std::string_view(code::kShackle) : key];
        // A plain piece under the cover adds nothing here; other held pieces lend the cover the
        // worth of their goal.
        const float hidden = held != nullptr && !held->isPlain() ? goals_[held->data.clearkey] : 0;
        return {.present = true,
                .letsMatch = cover.b_DownMatch,
                .letsSquare = key == code::kCage,
                .letsFall = code::isAnyOf(key, code::kFoam, code::kInk),
                .hitFromBeside = cover.b_RemoveByGroundSkill,
                .hitDirectly = cover.b_RemoveBySkill,
                .worth = std::max(kBlockerWorth, kHitWorth * std::max(own, hidden))};
    }

    // An obstacle or a cover is worth more when it lies on a wanted tile, under an item to bring down, or
    // over cells that it keeps empty.
    void addWorthOfWhatIsInTheWay() {
        for (int col = 0; col < view_.cols; ++col) {
            float sinkerAbove = 0;
            // Goes from the top row down, so that sinkerAbove holds the worth of the nearest
            // sinker at or above the cell. A cover on the sinker itself gets it too.
            for (int row = view_.rows - 1; row >= 0; --row) {
                SeenCell& seen = view_[{row, col}];
                if (seen.piece.kind == Kind::Sinker) sinkerAbove = seen.piece.worth;
                const bool starves = row > 0 && view_[{row - 1, col}].floor &&
                                     view_[{row - 1, col}].piece.kind == Kind::Nothing;
                // An obstacle on a tile worth 14, with a sinker worth 14 above and an empty floor
                // cell below, gains 8.4 + 14 + 6 = 28.4.
                const float extra = kLeadsThere * (seen.tileWorth + seen.spreadWorth) + sinkerAbove +
                                    (starves ? kBlockerWorth : 0);
                // The cover takes the whole extra and the obstacle under it none, so it is not
                // counted twice. Uncovered obstacles worth 0 stay at 0.
                if (seen.cover.present) {
                    seen.cover.worth += extra;
                } else if (seen.piece.kind == Kind::Obstacle && seen.piece.worth > 0) {
                    seen.piece.worth += extra;
                }
            }
        }
    }

    // Low moves stir more of the board, and moves near the goals bring their chances.
    void addPull() {
        std::vector<Cell> wanted;
        for (const Cell cell : level().cells()) {
            const SeenCell& seen = view_[cell];
            // Plain pieces are left out, or a wanted colour would make cells all over the board
            // count as goals. The strict comparison below also drops blockers that gained no
            // extra.
            const float piece = seen.piece.kind == Kind::Plain ? 0 : seen.piece.worth;
            if (std::max({piece, seen.cover.worth, seen.tileWorth, seen.spreadWorth}) > kBlockerWorth) {
                wanted.push_back(cell);
            }
        }
        for (const Cell cell : level().cells()) {
            // Larger than any distance on the board, so with nothing wanted the cells still get a
            // small, equal share.
            int nearest = view_.rows + view_.cols;
            for (const Cell goal : wanted) {
                nearest = std::min(nearest, std::abs(goal.row - cell.row) + std::abs(goal.col - cell.col));
            }
            // With 9 rows, a wanted cell in row 0 gets 1.08 + 3 = 4.08, and a cell in that row two
            // steps from the nearest wanted one gets 1.08 + 1 = 2.08.
            view_[cell].pull = kLowRowWorth * static_cast<float>(view_.rows - cell.row) +
                               kNearGoalWorth / static_cast<float>(1 + nearest);
        }
    }

    Goals goals_;
    // Must stay declared after goals_, since members are initialised in that order and this one
    // reads it.
    std::array<float, kColourCount> colourWorths_ = colourWorths(goals_);
    BoardView view_;
};

}  // namespace

BoardView observeBoard() {
    return Observer().observe();
}

}  // namespace ostrel
