// The shuffle, which leaves one sure move, and the loss of a board that has no room for one.
#include <algorithm>
#include <utility>

#include "board/piece_board.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/effects.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kQuietPollSeconds = 0.1f;
// For this long shufflePlayIng stays set, which keeps isQuiet false and makes Obj::FindDrop refuse
// to move anything.
constexpr float kShuffleSeconds = 0.6f;

bool isMoving(const Ref<Obj>& piece) {
    return piece && (piece->data.objState == ObjState::Drop || piece->data.objState == ObjState::MoveIng);
}

// A shuffle rewrites many cells at once, so it waits until effects, specials, gravity and moving
// pieces have all come to rest. A shuffle still playing counts as unrest too, so two cannot
// overlap.
bool isQuiet() {
    const SkillManager& specials = *SkillManager::insance;
    return FxGeneration::instance->checkFxingisNull() && GameUI::instance->groupsHavePopped() &&
           !specials.isCCSillIng && !specials.busy() && !GameManager::instance->shufflePlayIng &&
           DropManager::instance->idle() && std::ranges::none_of(ObjGeneration::instance->objArray, isMoving);
}

// A special piece takes part even under a cover; other pieces must be uncovered and have a type of
// at most kColourBombType.
bool isCandidate(const Ref<Obj>& piece) {
    return piece->isSpecial() || (piece->data.type <= kColourBombType && !piece->isCovered());
}

// The first type, in board order, of which there are three; -1 when there is none.
int firstTypeOfThree(const Pieces& candidates) {
    const auto typeOf = [](const Ref<Obj>& piece) { return piece->data.type; };
    for (const Ref<Obj>& piece : candidates) {
        if (std::ranges::count(candidates, piece->data.type, typeOf) >= 3) return piece->data.type;
    }
    return -1;
}

// Takes the first candidate that suits, or else the last.
Ref<Obj> take(Pieces& candidates, const auto& suits) {
    // The search stops short of the last element, so when nothing suits, found already points at
    // the last one. The list must not be empty, as end() - 1 would then be invalid.
    const auto found = std::find_if(candidates.begin(), candidates.end() - 1, suits);
    // Copied before the erase, which invalidates the iterator.
    const Ref<Obj> piece = *found;
    candidates.erase(found);
    return piece;
}

// Only the new cell is written and the old one is not cleared. That works because rearrange deals
// the candidates back onto the very cells they came from, so each old entry is overwritten in
// turn.
void place(Obj& piece, Cell cell) {
    ObjGeneration::instance->objArray[cell] = piece;
    piece.data.pos = cell;
    piece.restoreDrop();  // it may come from under a cover
    piece.CloseShuffleAnim(positionOf(cell));
}

}  // namespace

// Shuffles only a dead board, and does nothing if a request is already waiting.
void ObjGeneration::xipai() {
    if (!shuffleWaiting()) shuffleRequest_ = run(shuffleWhenQuiet(true, {}));
}

// Replaces a waiting request and shuffles even when moves remain. onShuffled is called only if the
// rearrangement succeeds.
void ObjGeneration::requestShuffle(std::function<void()> onShuffled) {
    shuffleRequest_.stop();
    shuffleRequest_ = run(shuffleWhenQuiet(false, std::move(onShuffled)));
}

Routine ObjGeneration::shuffleWhenQuiet(bool onlyIfDead, std::function<void()> onShuffled) {
    while (!isQuiet()) co_await seconds(kQuietPollSeconds);
    // Checked after the wait, since the level may have ended in the meantime.
    if (GameUI::instance->isWin || GameUI::instance->isLost) co_return;
    // Taken before rearrange changes the board. It also decides the failure: a requested shuffle
    // that finds no room loses the level only if no move was left.
    const bool dead = !hasMove();
    if (onlyIfDead && !dead) co_return;
    if (rearrange()) {
        run(ShuffleIE());
        if (onShuffled) onShuffled();
    } else if (dead) {
        Lose();
    }
}

// The flag is still set while RefreshRemoveObj runs and falls only afterwards, so nothing that
// waits for isQuiet gets in between.
Routine ObjGeneration::ShuffleIE() {
    GameManager::instance->shufflePlayIng = true;
    co_await seconds(kShuffleSeconds);
    RemoveManager::instance->RefreshRemoveObj();
    GameManager::instance->shufflePlayIng = false;
}

// False, with nothing moved, when the board has no room for a sure move.
bool ObjGeneration::rearrange() {
    Pieces candidates = pieces();
    std::erase_if(candidates, std::not_fn(isCandidate));
    std::vector<Cell> cells;
    for (const Ref<Obj>& piece : candidates) cells.push_back(piece->data.pos);
    // The order of the cells decides both which plan FindJunction meets first and which piece is
    // dealt where.
    Ulti::UpsetArr(cells);

    const std::optional<ShuffleData> plan = FindJunction(cells);
    const int colour = firstTypeOfThree(candidates);
    const auto hasColour = [colour](const Ref<Obj>& piece) { return piece->data.type == colour; };
    // The plan needs a piece of another type for changePos, so a board whose candidates all share
    // one colour is refused as well. Nothing has been moved up to this point, which is what lets
    // the caller treat false as no change.
    if (!plan || colour < 0 || std::ranges::all_of(candidates, hasColour)) {
        logInfo("!!!Lose  {}", colour);
        return false;
    }

    // The cell the player must swap into gets a piece of some other colour, so the planned line is
    // not complete at once. From here on, each piece taken goes with one cell erased, which keeps
    // both lists the same length.
    place(*take(candidates, std::not_fn(hasColour)), plan->changePos);
    std::erase(cells, plan->changePos);
    for (const Cell cell : plan->targetPos) {
        place(*take(candidates, hasColour), cell);
        std::erase(cells, cell);
    }
    Pieces dealt;
    // Each cell prefers a piece that finds no run of 2 there, but take falls back on the last
    // candidate, so the deal always completes. All are chosen before any is placed.
    for (const Cell cell : cells) {
        dealt.push_back(
            take(candidates, [cell](const Ref<Obj>& piece) { return !PD_CanRemove(piece, cell, 2); }));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) place(*dealt[i], cells[i]);
    return true;
}

// The list is taken by value, so dropping covered cells here does not remove them from the
// caller's deal. The first cell that yields a plan wins.
std::optional<ShuffleData> ObjGeneration::FindJunction(std::vector<Cell> cells) const {
    // A move through a covered cell could not be made.
    std::erase_if(cells, [this](Cell cell) { return objArray[cell]->isCovered(); });
    for (const Cell cell : cells) {
        if (std::optional<ShuffleData> plan = Ulti::GetConnectionPos(cell, cells)) return plan;
    }
    return std::nullopt;
}

void ObjGeneration::Lose() {
    GameUI::instance->Lose();
    GameManager::instance->wait = true;
}

}  // namespace ostrel
