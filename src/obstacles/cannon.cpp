/*
 * Runs a cannon that covers two cells, counts down its charges and shoots along a line once `max`
 * is 0. clearWJJ picks a cannon and takes the charge at once, while Remove shows the new number or
 * fires. A shot is three things on one clock: removeani draws it, RemoveObj hits the cells, and
 * removeme waits for the hits and then takes the cannon off the board. GameUI's `wjjing` is true
 * from the firing until the line has been worked through.
 */
#include "obstacles/cannon.h"

#include <fmt/format.h>

#include "board/piece.h"
#include "board/piece_board.h"
#include "data/level_counters.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "obstacles/breakage.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr const char* kBarrels[] = {"obstacles/cannon_red", "obstacles/cannon_yellow",
                                    "obstacles/cannon_blue", "obstacles/cannon_green",
                                    "obstacles/cannon_violet"};
// By direction: up, down, left, right.
constexpr float kBarrelAngles[] = {0, 180, 90, -90};
// Along the barrel from its middle, in world units.
constexpr float kBadgeOffset = 0.34f;
// Negative, so the number sits behind the middle, away from the muzzle.
constexpr float kCounterOffset = -0.26f;

// clearWJJ tries the orders 1 to 5, and a cannon with another order is passed over.
constexpr int kLastOrder = 5;
// removeani and RemoveObj both reckon with this time and the next, which keeps the ball and the
// hits together.
constexpr float kAimSeconds = 0.13f;
constexpr float kCellSeconds = 0.1f;
constexpr float kLingerSeconds = 1.5f;

}  // namespace

bool ObjGeneration::WJJfly(std::string_view key, int row, int col) const {
    // The charge is taken here, before anything flies. With a piece on the cell the flight starts
    // from its picture; with none, the cannon reacts at once. False means that no cannon of this
    // key had a charge left.
    Obj_WJJ* cannon = clearWJJ(key);
    if (cannon == nullptr) return false;
    if (const Obj* piece = pieceAt({row, col})) {
        FlyGeneration::instance->wjjfly(piece->GetImgPostion(), key, cannon);
    } else {
        cannon->Remove();
    }
    return true;
}

// Lower orders are served first, and within one order the list decides. Taking the charge at once
// keeps two pieces from sharing it: with one left, the second piece finds `max` at 0 and goes to
// another cannon or gets nullptr.
Obj_WJJ* ObjGeneration::clearWJJ(std::string_view key) {
    for (int order = 1; order <= kLastOrder; ++order) {
        for (const Ref<Obj_WJJ>& cannon : GameManager::instance->allwjj) {
            if (!cannon || cannon->order != order || cannon->mykey != key || cannon->max <= 0) continue;
            cannon->ReadRemove();
            return cannon.get();
        }
    }
    return nullptr;
}

void Obj_WJJ::initKey(std::string_view key) {
    // A key ending in "b3" gives the colour key "b" and direction 3, left. The key needs at least
    // two characters, and its digit must be 1 to 4 because it indexes kBarrelAngles.
    mykey = key.substr(key.size() - 2, 1);
    mydir = key.back() - '0';
    const Cell toSecond = {secondCell().row - cell().row, secondCell().col - cell().col};
    // Half a cell towards the second one, so the cannon is drawn across both.
    const Vec2 middle =
        Vec2{static_cast<float>(toSecond.col), static_cast<float>(toSecond.row)} * DataManager::gridGap / 2;

    const int colour = colourOf(mykey);
    TSp_ = node().addChild("Cannon", middle);
    // Just the barrel is turned. The creature and the number are its siblings, placed along aim(),
    // and so stay upright.
    TSp_->addChild("Barrel").setRotation(kBarrelAngles[mydir - 1]).add<Sprite>(kBarrels[colour]);
    TSp_->addChild("Creature", aim() * kBadgeOffset).setScale(0.42f).add<Sprite>(creatureOf(colour));
    TNumber = TSp_->addChild("Counter", aim() * kCounterOffset).setSize({0.36f, 0.36f});
    counter_ = TNumber->add<Label>("", TextStyle{.size = 26, .colour = kWhite, .wrap = false});
}

Cell Obj_WJJ::secondCell() const {
    // The piece's own cell is the upper or the left one of the two, whichever way the barrel
    // points.
    return mydir <= 2 ? cell().down() : cell().right();
}

Vec2 Obj_WJJ::aim() const {
    // Barrel angles count from up and those of direction() from the right, so left is 90 + 90 =
    // 180.
    return direction(90 + kBarrelAngles[mydir - 1]);
}

void Obj_WJJ::initnumber(int charges) {
    max = charges;
    setNumber(max);
}

void Obj_WJJ::setNumber(int charges) {
    counter_->setText(std::to_string(charges));
}

void Obj_WJJ::ReadRemove() {
    if (max > 0) --max;
}

void Obj_WJJ::Remove() {
    playBreak(material::kSparkle, TNumber->worldPosition(), 0.6f);
    if (max > 0) {
        // `max` also lacks the charges that are still on their way, so the number can drop by more
        // than one.
        setNumber(max);
        playClink();
        flinch();
    } else if (!std::exchange(fired_, true)) {
        // If the last two charges are both in flight, `max` is already 0 when the first lands.
        // `fired_` keeps the second from firing again.
        const std::vector<Cell> line = Ulti::getwjj(cell(), mydir);
        removeani(line);
        GameUI::instance->wjjing = true;
        // The inner run starts the hits and gives removeme the handle to wait for.
        run(removeme(run(RemoveObj(line))));
    }
}

// The barrel kicks back, and the ball passes each cell of the line as that cell is hit.
void Obj_WJJ::removeani(const std::vector<Cell>& line) {
    counter_->setText({});
    const Vec2 rest = TSp_->position();
    Sequence()
        .then(tween::move(*TSp_, rest + aim() * 0.06f, kAimSeconds))
        .then(tween::move(*TSp_, rest - aim() * 0.22f, 0.07f))
        .then(tween::move(*TSp_, rest, 0.5f).ease(Ease::OutBack));

    const Vec2 muzzle = TSp_->worldPosition() + aim() * DataManager::gridGap;
    playChips(material::kEmber, muzzle);
    Node& ball =
        FxGeneration::instance->fxParent->addChild("Cannonball", muzzle).setOrder(draw_order::kEffects);
    ball.add<Particles>(ParticleStyle{.pictures = {"effects/bubble"},
                                      .rate = 50,
                                      .life = {0.3f, 0.6f},
                                      .radius = {0, 18},
                                      .speed = {10, 50},
                                      .size = {0.3f, 0.7f},
                                      .trail = true});
    ball.add<Sprite>("obstacles/cannonball");
    Sequence flight;
    // A wait of 0.03 seconds and a flight of 0.1 bring the ball to the first cell at 0.13, just as
    // RemoveObj hits it.
    flight.wait(kAimSeconds - kCellSeconds);
    Vec2 at = muzzle;
    for (const Cell target : line) {
        // The cannon's own second cell lies behind the muzzle. The ball stays where it is for that
        // step but still spends 0.1 seconds, so the later cells keep time.
        if (target != secondCell()) at = DataManager::GetPositionByRowCol(target.row, target.col);
        flight.then(tween::move(ball, at, kCellSeconds).ease(Ease::Linear));
    }
    flight.then(tween::move(ball, at + aim() * 2 * DataManager::gridGap, 2 * kCellSeconds).ease(Ease::Linear))
        .with(tween::fade(ball, 0, 2 * kCellSeconds));
    flight.last().onComplete({&ball, [&ball] { ball.destroy(); }});
}

// The line is taken by value because the routine outlives the call of Remove that made it.
Routine Obj_WJJ::RemoveObj(std::vector<Cell> line) {
    co_await seconds(kAimSeconds);
    // The cell tells apart cannons that fire in one frame.
    const std::string skillid = fmt::format("HV{:.0f}-{}-{}-{}", Ulti::gethaomiao(), Ulti::RandomInt(10, 100),
                                            cell().row, cell().col);
    // The hits on pieces share one skillid, as parts of one shot. A cell without a piece has its
    // tile hit instead.
    for (const Cell target : line) {
        if (Obj* hit = ObjGeneration::instance->pieceAt(target)) {
            SkillManager::insance->RemoveObj(hit, {}, SkillType::WJJ_SKILL, skillid);
        } else {
            RemoveManager::instance->hitTile(target);
        }
        AudioManage::Play3DME("st2");
        co_await seconds(kCellSeconds);
        AudioManage::Play3DME("st2");
    }
    GameUI::instance->wjjing = false;
    // The line can refill while the cannon still stands; removeme asks again once the cannon's own
    // cells are free.
    DropManager::instance->StartDetectDrop();
}

Routine Obj_WJJ::removeme(RoutineHandle shot) {
    // Nine cells take 0.13 + 0.9 = 1.03 seconds and are done by then. Fourteen would take 1.53,
    // and the loop that follows covers such a line.
    co_await seconds(kLingerSeconds);
    while (shot.running()) co_await seconds(kCellSeconds);
    playChips(material::kBrass, TSp_->worldPosition(), 1.5f);
    Obj* second = ObjGeneration::instance->pieceAt(secondCell());
    // The second cell may be empty or hold something else, so an equal key has to show that it is
    // the cannon's other half.
    if (second != nullptr && second->data.key == piece().data.key) dismantle(*second);
    dismantle(piece());
    DropManager::instance->StartDetectDrop();
}

}  // namespace ostrel
