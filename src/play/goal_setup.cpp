// The goals at the start of a level, and the goal pieces that the refill is to bring in for them.
#include <algorithm>

#include "board/codes.h"
#include "board/piece_pool.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/resources.h"
#include "play/display_layout.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "resolution/board_view.h"
#include "resolution/goal_pictures.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr float kTopUpDelay = 0.5f;
constexpr int kShoalSizes = 6;
constexpr int kSmallestCountedShoal = 4;

// How many more of a goal's pieces may be made: what the goal wants, less what stands on the board.
struct Allowance {
    // Pointers to members, so that one loop in CalcDown can serve all the flags and counters of
    // the level.
    bool LevelManager::*levelHasThem;
    int LevelManager::*counter;
    std::string_view goal;
    std::string_view piece{};
    std::string_view otherPiece{};
};

constexpr Allowance kAllowances[] = {
    {&LevelManager::isXN, &LevelManager::iAddXn, code::kBringDown, code::kBringDown},
    {&LevelManager::isNG, &LevelManager::iAddNG, code::kConverter},
    {&LevelManager::isJD, &LevelManager::iAddJD, code::kEgg, code::kEgg},
    {&LevelManager::isHDJ, &LevelManager::iaddHDJ, code::kFlapOpen, code::kFlapOpen, code::kFlapShut},
    {&LevelManager::isDL, &LevelManager::iaddDL, code::kOysterShut, code::kOysterOpen},
    {&LevelManager::isNPIG, &LevelManager::iAddNPIG, code::kHelmet, code::kHelmet},
    {&LevelManager::isNHP1, &LevelManager::iAddNHP1, code::kAmphora1, code::kAmphora2},
    {&LevelManager::isNBS1, &LevelManager::iAddNBS1, code::kGem1, code::kGem2},
    {&LevelManager::isNZHUA1, &LevelManager::iAddNZHUA1, code::kAnemone1, code::kAnemone2},
    {&LevelManager::isNZZ1, &LevelManager::iAddNZZ1, code::kBarrel1, code::kBarrel3},
    {&LevelManager::isNE, &LevelManager::iNeCount, code::kPostBuoy},
    {&LevelManager::isGT, &LevelManager::iNGTCount, code::kWhale},
    {&LevelManager::isFEID, &LevelManager::iFEIDCount, code::kBinnacle},
    {&LevelManager::isNMAOZI, &LevelManager::iAddcolorZ, code::kViolet, code::kViolet},
};

// Empty cells are null and do not count. A piece counts once, whichever of the codes it matches.
template <class... Codes>
int countPieces(const Codes&... codes) {
    return static_cast<int>(std::ranges::count_if(board().objArray, [&](const Ref<Obj>& piece) {
        return piece && code::isAnyOf(piece->data.key, codes...);
    }));
}

}  // namespace

// Fills the display's slots in the order of the level's goals. Too many goals fail before any slot
// is touched. CalcDown has to come last, since it reads both the finished list and the flags that
// are set along the way.
void GameUI::showListedGoals() {
    LevelManager& running = level();
    if (running.NewTarget.size() > goalSlots.size()) {
        fail("it has {} goals, and the display shows {}", running.NewTarget.size(), goalSlots.size());
    }
    for (const auto& goal : running.NewTarget) {
        const int count = countsUp(goal.key) ? 0 : goal.value;
        // The list grows by one with each goal, so its size is the index of the next free slot.
        TargetItem& slot = *goalSlots[newtargetObjList.size()];
        slot.node().setActive(true);
        slot.initListed(goal.key, count, goalPicture(goal.key));
        newtargetObjList.emplace_back(slot);
        // Goals of 10 and 15 make 25. A goal that counts up adds 0, and so has no part in the
        // total.
        bosstargetCount += count;
        if (code::isAnyOf(goal.key, code::kFlapOpen, code::kFlapShut)) running.isHDJ = true;
        if (goal.key == code::kOysterShut) running.isDL = true;
    }
    // Total and remainder start out equal, so showGoalBar has 0 collected to begin with.
    goalTotal_ = bosstargetCount;
    arrangeGoals(newtargetObjList);
    NewTargetListObj->setActive(true);
    CalcDown();
}

void GameUI::showSingleGoal() {
    const int kind = static_cast<int>(*LevelManager::levelsType);
    // A count of its own beside the queue's: GetTargetPos lowers this one when an item asks where
    // to fly, while the queue's value drops when the item lands.
    currentCountLs_ = level().ObjTarget_Queue.value;
    singleGoal->node().setActive(true);
    singleGoal->Init(kind, currentCountLs_, MyResources::GetTargetSprite(kind - 1));
}

// Sets how many more pieces of each kind may be made. With 8 wanted and 3 on the board the counter
// becomes 5; with 2 wanted and 3 on the board it stays at 0. A goal that is met or not listed
// counts as 0 wanted. Where the level's flag is off, the counter keeps its old value.
void GameUI::CalcDown() {
    for (const Allowance& allowance : kAllowances) {
        if (!(level().*allowance.levelHasThem)) continue;
        const auto goal = std::ranges::find_if(newtargetObjList, [&](const Ref<TargetItem>& listed) {
            return listed->key == allowance.goal && listed->numberint > 0;
        });
        const int wanted = goal == newtargetObjList.end() ? 0 : (*goal)->numberint;
        level().*allowance.counter = std::max(wanted - countPieces(allowance.piece, allowance.otherPiece), 0);
    }
}

// The count is taken afresh from the queue before YUBuild, which works out from it what is
// missing.
Routine GameUI::Clear() {
    co_await seconds(kTopUpDelay);
    if (!LevelManager::checkNew()) currentCountLs_ = level().ObjTarget_Queue.value;
    if (levelIs(LevelsType::Shoal)) YUBuild();
}

void GameUI::YUBuild() const {
    PoolManager& pool = *PoolManager::instance;
    if (pool.PDCon(code::kShoalFamily)) return;
    int missing = currentCountLs_ - countPieces("YU1", "YU2", "YU3");
    logInfo("YU还差 生成 {}", missing);
    // Only sizes of 4 and up lower the shortfall, so more pieces may be added than were missing:
    // the sizes 2, 5, 1, 4 settle a shortfall of 2 with four pieces. The number of rounds is
    // therefore random.
    while (missing > 0) {
        const int size = Ulti::RandomInt(1, kShoalSizes + 1);
        pool.AddObjKey(fmt::format("YU{}", size));
        if (size >= kSmallestCountedShoal) --missing;
    }
}

// Adds one fish at most for each call. With 5 still wanted and 4 on the board it adds one; with 5
// on the board, none. RefreshTargetNumber_FlyEnd calls it again after each arrival that does not
// win the level.
void GameUI::VNewObj() {
    if (level().ObjTarget_Queue.value > countPieces(code::kFallingFish)) {
        PoolManager::instance->AddObjKey(code::kFallingFish);
    }
}

}  // namespace ostrel
