// The plane: it strikes its four neighbours, flies to a cell that the goals need, and hits that.
#include <algorithm>
#include <array>

#include "board/codes.h"
#include "board/level.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/slot_blocks.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/cell_lookups.h"
#include "specials/cell_marks.h"
#include "specials/hits.h"
#include "specials/special_effects.h"
#include "specials/special_pieces.h"
#include "specials/target_choice.h"

namespace ostrel {

namespace {

constexpr int kLargestLooseFlock = 5;  // more planes than this wait for each other
constexpr float kTakeOffInterval = 0.025f;
constexpr float kFiringTail = 0.01f;
constexpr double kGravityAfterMilliseconds = 600;
constexpr float kPollSeconds = 0.1f;
constexpr float kNeighbourDelay = 0.2f;
// Looked up with at(), so an index must lie from 0 to 2.
constexpr std::array<Vec2, 3> kFlockOffsets{{{0, 0}, {0.3f, 0.3f}, {-0.3f, 0.3f}}};

constexpr float kUnfoldSeconds = 0.1f;
constexpr float kSecondsPerUnit = 0.045f;
constexpr float kPlainFlightSeconds = 0.5f;
constexpr float kLadenFlightSeconds = 0.7f;
constexpr float kDiveSeconds = 0.02f;
constexpr float kClaimSeconds = 3;
constexpr int kTimedLevelRetargets = 3;

// A level's single goal is in no list of goals, but a plane must not turn away from it.
bool countsForAGoal(const Obj& piece) {
    const std::string& key = piece.data.clearkey;
    return Ulti::checkRewu(Ulti::getRenwuKey(), key) ||
           (!LevelManager::checkNew() && key == board_view::level().ObjTarget_Queue.key);
}

// A plane that arrives here had better look for another cell.
bool isWasted(Cell cell, int flycount) {
    // The order of these tests matters. A tile makes the cell worth hitting even without a piece,
    // and the null test has to come before the piece is read.
    if (board_view::hasTile(cell)) return false;
    const Obj* piece = board_view::pieceAt(cell);
    if (piece == nullptr) return true;
    if (board_view::hasCover(cell)) return false;
    if (board_view::isItem(*piece)) return true;
    const std::string& key = piece->data.key;
    // These take a plane gladly whatever the goals say: "DJ" is in the code of every chain and flap.
    if (code::isAnyOf(key, code::kCoin, code::kHat) || code::contains(key, "DJ")) return false;
    // True here means that no goal is served, which is just what makes the landing wasted.
    return SkillManager::checkRenwu(cell, flycount);
}

}  // namespace

Routine SkillManager::SkillRemoveIE_X(Ref<Obj> obj) {
    const std::vector<Pilot> flock = gatherFlock(*obj);
    if (!flock.empty()) skillXFlying = true;
    // Shared by all flocks: a later take-off renews it and so prolongs the wait at the end of this
    // routine. If a second flock leaves 400 ms after the first, the first one asks for gravity
    // about 1000 ms after its own start.
    flytime = Ulti::gethaomiao();
    // Five planes pass a gate of 0 and aim on their own; a sixth puts the whole flock behind
    // kFlockGateMilliseconds.
    const int gate = std::ssize(flock) > kLargestLooseFlock ? kFlockGateMilliseconds : 0;
    for (const Pilot& pilot : flock) {
        AudioManage::PlayME("flyfly");
        SkillXPlay(pilot, gate);
        co_await seconds(kTakeOffInterval);
    }
    co_await seconds(kFiringTail);
    TriggerSkillEnd();
    while (Ulti::isRecent(flytime, kGravityAfterMilliseconds)) co_await seconds(kPollSeconds);
    requestGravity();
}

// A removal pass may take the marked planes away before their turn, so each is noted down here.
std::vector<SkillManager::Pilot> SkillManager::gatherFlock(Obj& leader) {
    Pieces planes;
    // A leader that is already leaving is not added here, so that it does not take off twice. Its
    // state is set before the search collects the rest of the flock.
    if (leader.data.objState != ObjState::ReMoveIng) planes.emplace_back(leader);
    leader.data.objState = ObjState::ReMoveIng;
    ObjGeneration::instance->IsObjGroundXAll(planes, leader.data.pos.row, leader.data.pos.col);

    std::vector<Pilot> flock;
    for (const Ref<Obj>& plane : planes) {
        if (plane->isCovered()) {
            plane->data.objState = ObjState::None;  // it could not leave, and would fly again and again
        } else {
            // A plane with CXSKILL set still flies, but does not strike its neighbours first.
            flock.push_back({{plane->node().worldPosition(), plane->data.pos, plane}, !plane->data.CXSKILL});
        }
    }
    return flock;
}

void SkillManager::SkillXPlay(const Pilot& pilot, int time) {
    if (pilot.strikesNeighbours) SkillXplayNoFlay(pilot.origin, pilot.origin.cell);
    AudioManage::PlayME("flyup");
    // The piece on the board leaves unfired, since its firing is what runs here. What flies is a
    // new node, started from the position noted in the pilot.
    removeUnfired(pilot.origin.piece, SkillType::X_SKILL);
    movetoRemoveX(pilot.origin.position, 0, time);
}

void SkillManager::SkillXplayNoFlay(const Origin& takeOff, Cell centre) {
    BuildSkillFx(takeOff.position, takeOff.cell, AllSkillType::X_SKILL);
    Pieces neighbours = ObjGeneration::instance->IsObjGroundAllforX(centre.row, centre.col);
    // The balloons are held at once, while the hit itself comes kNeighbourDelay later.
    for (const Ref<Obj>& neighbour : neighbours) disarmBalloons({neighbour->data.pos});
    if (!neighbours.empty()) launch(IERemoveX4(std::move(neighbours)));
}

Routine SkillManager::IERemoveX4(Pieces neighbours) {
    co_await seconds(kNeighbourDelay);
    // One id serves all the neighbours, so an obstacle reached through two of them takes a single
    // hit.
    const std::string skillid = newSkillId("");
    for (const Ref<Obj>& neighbour : neighbours) {
        // A neighbour may have gone during the delay, so the reference is tested before it is
        // used.
        if (neighbour && !board_view::isItem(*neighbour))
            hitPiece(neighbour, nullptr, SkillType::X_SKILL, skillid);
    }
}

void SkillManager::movetoRemoveX(Vec2 start, int index, int time) {
    Node& plane = instantiate(FlyGeneration::flyfeijiPrefab, *FlyGeneration::instance->flyParent);
    // The plane starts with no height, and the tween below unfolds it to full size.
    plane.setPosition(start + kFlockOffsets.at(index)).setScale({1, 0});
    tween::scale(plane, 1, kUnfoldSeconds);
    // Each take-off renews this time, and feijioneIE measures from it. The planes of a large flock
    // therefore count their gate from the last one to leave, and aim at about the same moment.
    lastFeijiOne = Ulti::gethaomiao();
    AudioManage::PlayME("flyfly");
    launch(feijioneIE(plane, time));
}

void SkillManager::movetoRemove2Obj(Node& plane, Cell target, SkillType kind) {
    launch(FJFlyx(plane, target, kind, 0));
}

Routine SkillManager::feijioneIE(Ref<Node> plane, int time) {
    while (Ulti::isRecent(*lastFeijiOne, time)) co_await seconds(kPollSeconds);
    aimPlane(*plane, 0);
}

// flycount is the number of times this plane has already turned away from a cell: 0 on the first
// aim, one more on each call from landPlane. With no cell left to aim at, the plane vanishes and
// its flight ends as after a hit.
void SkillManager::aimPlane(Node& plane, int flycount) {
    const Cell target = Ulti::GetObjGround_X_Skill();
    if (target == kNoCell) {
        FxGeneration::instance->decorate(kPlaneVanishing, plane.position());
        endFlight(plane);
    } else {
        launch(FJFlyx(plane, target, SkillType::X_SKILL, flycount));
    }
}

Routine SkillManager::FJFlyx(Ref<Node> plane, Cell target, SkillType kind, int flycount) {
    const bool laden = kind != SkillType::X_SKILL;
    if (laden) AudioManage::PlayME("fly2flay");
    tween::scale(*plane, 1, kUnfoldSeconds);
    co_await seconds(kUnfoldSeconds);

    AudioManage::Play3DME("target_fly");
    const Vec2 start = plane->position();
    const Vec2 end = board_view::centreOf(target);
    const Vec2 bend = FlyGeneration::GetCenterPost(start, end, laden ? 4 : 2, Ulti::RandomInt(1, 10) < 5);
    // The time grows with the straight distance, not with the length of the bent path. Over 10
    // units a plain plane takes 0.45 + 0.5 = 0.95 seconds, and a laden one 0.45 + 0.7 = 1.15.
    const float duration =
        distance(start, end) * kSecondsPerUnit + (laden ? kLadenFlightSeconds : kPlainFlightSeconds);
    tween::path(*plane, {bend, end}, duration, PathShape::CatmullRom).ease(Ease::Linear);
    bankPlane(*plane, start, bend, end, duration);
    // The mark gets the same time as the wait below, dive included, so it covers the flight up to
    // the landing.
    marks_->aim(target, duration + kDiveSeconds);
    co_await seconds(duration + kDiveSeconds);

    if (laden) {
        dropCargo(*plane, target, kind);
    } else {
        landPlane(*plane, target, flycount);
    }
}

void SkillManager::landPlane(Node& plane, Cell cell, int flycount) {
    // Runs beside the landing, and starts before the plane can turn away, so a cell that is passed
    // over loses its claim too.
    run(IEDelFindx(cell));
    const int retargets = board_view::levelIs(LevelsType::Timed) ? kTimedLevelRetargets : 1;
    // On most levels the second landing strikes whatever is there. On timed levels flycount may
    // reach 3, but checkRenwu answers false from 2 on, so the third landing turns away only from
    // an empty cell or an item, and the fourth strikes regardless.
    if (flycount < retargets && isWasted(cell, flycount)) {
        aimPlane(plane, flycount + 1);
        return;
    }
    ObjGeneration::instance->Clear();
    AudioManage::Play3DME("flyhit");
    marks_->flash(cell);
    if (Obj* piece = board_view::pieceAt(cell)) {
        FxGeneration::instance->Fx_XDown_Skill(board_view::centreOf(cell));
        strikeFromAbove(*piece);
    } else {
        FxGeneration::instance->decorate(FxGeneration::XDown_Prefab, board_view::centreOf(cell));
        // Without a piece to pass the hit on, the tile has to be hit directly.
        RemoveManager::instance->hitTile(cell);
    }
    endFlight(plane);
}

void SkillManager::strikeFromAbove(Obj& piece) {
    // A covered special piece is removed like a plain one, so that it does not fire from under its
    // cover. One that is already leaving is left alone, or it would fire twice.
    if (!piece.isSpecial() || piece.isCovered()) {
        removeUnfired(piece, SkillType::X_SKILL);
    } else if (piece.data.objState != ObjState::ReMoveIng) {
        TriggerSkill(piece);
    }
}

void SkillManager::dropCargo(Node& plane, Cell cell, SkillType cargo) {
    const Origin origin{board_view::centreOf(cell), cell};
    const bool isLine = cargo == SkillType::H_SKILL || cargo == SkillType::V_SKILL;
    AudioManage::Play3DME(isLine ? "hvhit" : "tnt3");
    FxGeneration::instance->Fx_XDown_Skill(origin.position);
    if (isLine) {
        // The cast needs both enums to give the two line kinds the same values.
        const auto kind = static_cast<AllSkillType>(cargo);
        launch(SkillRemoveIE_HVFly(origin, lineThrough(cell, kind), kind));
    } else {
        Cells area = Ulti::GetObjGround_L_Skill_Pos(cell);
        // The landing cell joins the area, so the bomb also strikes what lies right below it.
        area.push_back(cell);
        launch(FlaySkillRemoveIE_LT(origin, std::move(area), AllSkillType::T_SKILL));
    }
    endFlight(plane);
}

void SkillManager::endFlight(Node& plane) {
    plane.destroy();
    skillXFlying = false;
    requestGravity();
}

// True means that nothing at the cell serves a goal: not its piece, its tile or its cover, nor the
// XN and NQW lookups on levels that have those. A bcount above 1 answers false at once, so that
// the planes stop being choosy.
bool SkillManager::checkRenwu(Cell cell, int bcount) {
    if (bcount > 1) return false;
    const Obj* piece = board_view::pieceAt(cell);
    if (piece != nullptr && countsForAGoal(*piece)) return false;
    const LevelManager& level = *LevelManager::instance;
    if ((level.isXN && Ulti::findeTopNXN(cell)) || (level.isNQW && Ulti::findeTopNQW(cell))) return false;
    return !board_view::hasTile(cell) && !board_view::hasGoalCover(cell);
}

void SkillManager::AddFindX(Cell cell) {
    const Obj* piece = board_view::pieceAt(cell);
    if (piece != nullptr && piece->data.key == code::kSlotBlock) {
        if (Obj_YS* block = Ulti::slotBlockAt(cell)) block->findRemove();
    }
    // Marked for slot blocks as well, on top of the findRemove call. IEDelFindx clears the mark.
    xArray[cell] = true;
}

Routine SkillManager::IEDelFindx(Cell cell) {
    co_await seconds(kClaimSeconds);
    xArray[cell] = false;
}

}  // namespace ostrel
