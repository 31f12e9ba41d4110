/*
 * Plays levels unattended: a cycle scatters special pieces over the board, fires them one by one
 * and then changes the obstacles. The outer loop awaits one cycle at a time and moves on to the
 * next level after enough of them. The autorun flag is read only between cycles, so clearing it
 * lets the current one finish.
 */
#include "devtools/autoplay.h"

#include "data/user_data.h"
#include "devtools/level_cheats.h"
#include "engine/engine.h"
#include "obstacles/lamp.h"
#include "platform/bridge.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/board_view.h"
#include "resolution/gravity.h"
#include "specials/special_pieces.h"

namespace ostrel {

using namespace board_view;
using namespace level_cheats;

namespace {

constexpr int kCyclesPerLevel = 50;
constexpr int kBombsPerCycle = 10;
constexpr float kBeat = 0.1f;
constexpr float kPauseBeforeFiring = 3;
constexpr float kFiringInterval = 0.05f;

// The scene may change during any wait, so the board is looked for anew after each.
Routine fireAllSpecials() {
    for (int row = 0; boardInPlay() && row < rows(); ++row) {
        for (int col = 0; boardInPlay() && col < cols(); ++col) {
            Obj* piece = pieceAt({row, col});
            if (piece == nullptr || !piece->isSpecial()) continue;
            SkillManager::insance->RemoveObj(piece, nullptr, SkillType::None, "0");
            co_await seconds(kFiringInterval);
        }
    }
}

void changeObstacles() {
    for (const Ref<obj_deng>& lamp : GameManager::instance->alldeng) {
        if (lamp) lamp->changecolor();
    }
    if (level().isHDJ) SkillManager::ChangeHDJ();
    if (level().isDL) SkillManager::ChangeDL();
}

Routine playOneCycle() {
    // The loop needs no check of the board, as giveSpecial does nothing when none is in play. Ten
    // beats of 0.1 s and the pause of 3 s make about 4 s before the firing.
    for (int bomb = 0; bomb < kBombsPerCycle; ++bomb) {
        giveSpecial(SkillType::L_SKILL);
        co_await seconds(kBeat);
    }
    giveSpecial(SkillType::X_SKILL);
    co_await seconds(kPauseBeforeFiring);
    if (boardInPlay()) DropManager::instance->StartDetectDrop(false);
    co_await fireAllSpecials();
    if (boardInPlay()) changeObstacles();
}

}  // namespace

Routine autoruns() {
    int startcount = 0;  // cycles on this level
    while (true) {
        co_await seconds(kBeat);
        if (!TarviSDK::autorun) co_return;
        // Goes back to the wait, so without a ready level this looks again every 0.1 s.
        if (!GameManager::instance || !GameManager::instance->ready()) continue;
        // A level of coins has no goal to reach.
        if (GameUI::instance->Debugwin || levelIs(LevelsType::Coins) || ++startcount > kCyclesPerLevel) {
            // The count passes the limit on the 51st try, so a level gets at most 50 cycles.
            startcount = 0;
            stepLevel(1);
            // Read after stepLevel, so that the number stored is that of the level being entered.
            UserData::DB_PassLevel.set(LevelManager::level());
        } else {
            co_await playOneCycle();
        }
    }
}

}  // namespace ostrel
