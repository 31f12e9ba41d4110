// What obstacles do once a move, after its effects have played.
#include <algorithm>

#include "board/codes.h"
#include "board/cover_layer.h"
#include "board/level.h"
#include "board/piece_board.h"
#include "engine/engine.h"
#include "obstacles/lamp.h"
#include "play/level_play.h"
#include "resolution/effects.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

// Waiting in short steps spares the frame loop; the longer step serves waits that tend to take
// longer.
constexpr float kPollSeconds = 0.1f;
constexpr float kLongPollSeconds = 0.3f;

// Empty cells count as idle, so holes in the board do not hold up the wait in IETiao.
bool boardIsIdle() {
    return std::ranges::all_of(ObjGeneration::instance->objArray,
                               [](const Ref<Obj>& piece) { return !piece || piece->isIdle(); });
}

// A cell without a cover counts as free. Either kind of shackle keeps its piece out of TestQW.
bool isShackled(Cell cell) {
    const Ref<TopObj>& cover = TopGeneration::instance->TopObjArray[cell];
    return cover && code::isAnyOf(cover->top.Key, code::kShackle, code::kDoubleShackle);
}

}  // namespace

Routine GameManager::IEmoveStepChangeState() {
    do {
        // The wait comes before the first check, so at least a tenth of a second passes even when
        // no effect is playing.
        co_await seconds(kPollSeconds);
    } while (!FxGeneration::instance->checkFxingisNull());

    const LevelManager& level = *LevelManager::instance;
    // `tiao` stays true while an IETiao still waits for the board, so a further move does not
    // start a second one beside it.
    if (level.isNQW && !tiao) run(IETiao());
    if (level.isdeng) {
        for (const Ref<obj_deng>& lamp : alldeng) {
            if (lamp) lamp->changecolor();
        }
    }
    if (level.isHDJ) SkillManager::ChangeHDJ();
    if (level.isDL) SkillManager::ChangeDL();
}

Routine GameManager::IETiao() {
    tiao = true;
    while (SkillManager::insance->skillXFlying) co_await seconds(kPollSeconds);
    while (SkillManager::insance->isCCSillIng) co_await seconds(kLongPollSeconds);
    while (!boardIsIdle()) co_await seconds(kLongPollSeconds);
    co_await seconds(kPollSeconds);
    // Hop first, mark afterwards: a piece that is not marked yet sits out this turn and can go
    // from the next one.
    TestQW();
    setQWState();
    tiao = false;
}

// From the top down, so that a balloon makes room for the one below it.
void GameManager::TestQW() {
    const ObjGeneration& board = *ObjGeneration::instance;
    for (int row = board.objArray.rows() - 1; row >= 0; --row) {
        for (int col = 0; col < board.objArray.cols(); ++col) {
            Obj* piece = board.pieceAt({row, col});
            if (piece != nullptr && piece->data.qwTiao && !isShackled({row, col})) piece->QWTiao();
        }
    }
}

void GameManager::setQWState() {
    for (const Ref<Obj>& piece : ObjGeneration::instance->pieces()) {
        if (piece->data.qw) piece->data.qwTiao = true;
    }
}

}  // namespace ostrel
