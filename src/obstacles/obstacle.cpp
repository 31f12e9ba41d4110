/*
 * Supplies what the obstacle components build on: filters that decide whether a hit counts,
 * helpers that add and shed parts, and functions that pay into the level's goals. A typical hit
 * passes a filter, makes the obstacle flinch, sheds a part and uses the place that shed returns
 * for chips or credit. When an obstacle has ended, its owner calls dismantle, and must start the
 * fall of other pieces itself where one is needed.
 */
#include "obstacles/obstacle.h"

#include <algorithm>

#include "board/level.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/resources.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "resolution/flights.h"

namespace ostrel {

namespace {

constexpr float kShedSeconds = 0.22f;
constexpr float kDismantleSeconds = 0.22f;
constexpr int kForgivenItems = 10;

void playOneOf(std::string_view first, std::string_view second) {
    AudioManage::Play3DME(randomInt(0, 2) == 0 ? first : second);
}

}  // namespace

// A firing with the id "17" that covers four cells of a block asks four times: the first passes
// and is noted, the other three are refused. Ids are kept as long as the obstacle lives, and a
// separate log is needed for each obstacle.
bool FiringLog::admits(const Hit& hit) {
    if (hit.isMatch() || hit.skillid.empty() || hit.skillid == "0") return true;
    if (std::ranges::find(taken_, hit.skillid) != taken_.end()) return false;
    taken_.emplace_back(hit.skillid);
    return true;
}

// A refused hit does not renew the time, so a quick stream of hits still gets one through after
// each gap.
bool Debounce::checktime() {
    if (Ulti::isRecent(lasttime_, gap_)) return false;
    lasttime_ = Ulti::gethaomiao();
    return true;
}

Obstacle::Obstacle(Obj& carrier) : piece_(carrier) {}

Cell Obstacle::cell() const {
    return piece_->data.pos;
}

Vec2 Obstacle::position() const {
    return node().worldPosition();
}

Sprite& Obstacle::addPart(Picture picture, Vec2 offset, float scale) const {
    return node().addChild("Part", offset / kArtPixelsPerWorldUnit).setScale(scale).add<Sprite>(picture);
}

Vec2 Obstacle::shed(Node& part) {
    tween::scale(part, part.scale() * 1.4f, kShedSeconds);
    tween::fade(part, 0, kShedSeconds);
    // The node outlives the call by the length of the tweens, so its place can still be read
    // below.
    part.destroy(kShedSeconds);
    return part.worldPosition();
}

// The stack must not be empty; callers check that first.
Vec2 Obstacle::shedLast(std::vector<Ref<Node>>& stack) {
    Node& part = *stack.back();
    stack.pop_back();
    return shed(part);
}

void Obstacle::flinch() {
    // Through the pose, so that it fights no tween of the node and moves nothing that a rule reads.
    tween::value(*this, 0, 1, 0.35f, [this](float t) {
        // The swing is nil at both ends, so the pose returns to {1, 1}. At t = 1/6 the sine is 1
        // and the look is about 1.083 wide and 0.917 high.
        const float squash = 0.1f * (1 - t) * std::sin(t * 3 * kPi);
        node().pose().scale = {1 + squash, 1 - squash};
    }).ease(Ease::Linear);
}

Picture creatureOf(int colour) {
    return MyResources::GetObjImg(colour);
}

// "C" gives 2. A longer code is turned away by its length, and a single character that is no
// colour by isColourType.
int colourOf(std::string_view code) {
    const int colour = code.size() == 1 ? code.front() - 'A' : -1;
    return isColourType(colour) ? colour : -1;
}

TargetItem* openGoal(std::string_view key) {
    for (const Ref<TargetItem>& goal : GameUI::instance->newtargetObjList) {
        if (goal->key == key && goal->numberint > 0) return goal.get();
    }
    return nullptr;
}

void creditGoal(std::string_view key, Vec2 from) {
    if (TargetItem* goal = openGoal(key)) {
        FlyGeneration::instance->NewFlyObj(LevelManager::levelsType, from, {}, key, goal);
    }
}

void countGoal(std::string_view key, Vec2 at, int items) {
    // The goal is looked up before each item, so nine items for a goal that wants four stop after
    // the fourth.
    for (int i = 0; i < items && openGoal(key) != nullptr; ++i) {
        GameUI::instance->RefreshTargetNumber_FlyEnd(at, key);
    }
}

void forgiveGoal(std::string_view key) {
    for (int i = 0; i < kForgivenItems && openGoal(key) != nullptr; ++i) GameUI::instance->rongcuo(key);
}

void playClink() {
    playOneOf("potion_bottle_break1", "potion_bottle_break2");
}

void playRustle() {
    playOneOf("caocrush1", "caocrush2");
}

// The cell is free at once, while the node stays for 0.22 seconds to shrink. Callers rely on that
// to read the piece's position and code after this call.
void dismantle(Obj& piece) {
    ObjGeneration::instance->vacate(piece);
    piece.data.objState = ObjState::RemoveOK;
    // A block's look stands off its anchor, and must shrink toward its own middle.
    for (const Ref<Node>& look : piece.otherObj->children()) {
        tween::scale(*look, 0, kDismantleSeconds).ease(Ease::InBack);
    }
    piece.node().destroy(kDismantleSeconds);
}

}  // namespace ostrel
