/*
 * Launches pictures from a cell or a widget along curved paths, and does the game's work in the
 * completion of the tween: crediting a goal, making a piece special, or setting off a lock or a
 * cannon. The public methods pick a template and a target, launch creates the flyer under
 * flyParent, and a path helper moves it. Pieces and counters can change during a flight, so
 * several landings test their target again. idle reports whether a flight is running or pending,
 * from the children of flyParent and the waiting_ count.
 */
#include "resolution/flights.h"

#include <algorithm>

#include "data/tables.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/resources.h"
#include "obstacles/cannon.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/goal_pictures.h"
#include "specials/area_queries.h"

namespace ostrel {

using namespace board_view;

namespace {

// Limit for the longer side of a goal's picture on arrival, used by shrinkToCounter.
constexpr float kCounterPixels = 60;
// Seconds. The later pieces of a wave fly faster, so that they arrive one by one.
constexpr float kShortestSwoop = 0.54f;
constexpr float kSwoopPerCell = 0.09f;
constexpr float kSwoopLeadPerPiece = 0.13f;
constexpr float kDelayedStart = 0.5f;
constexpr float kTiltSeconds = 0.2f;
constexpr float kIconSpeed = 40;  // world units a second
constexpr float kCounterSecondsPerUnit = 0.25f;
constexpr float kVanishSeconds = 0.3f;
constexpr SkillType kWinGifts[] = {SkillType::H_SKILL, SkillType::V_SKILL, SkillType::T_SKILL};

Sprite& spriteOf(const Node& flyer, std::string_view child) {
    return Ref<Node>(flyer.find(child))->require<Sprite>();
}

int typeOf(std::string_view key) {
    return DataGameObj::GetKeyAndType_Int(key, DataGameObjType::type);
}

// The plate slips out from under a colour piece as it tilts, and back again on the way.
void showPlate(Node& flyer, int colour, float duration) {
    // Splits the flight in two: 0.2 s to tilt and slide the plate out, and what is left to undo
    // both. A flight of 1.2 s gives a rest of 1 s. The clamp keeps the rest from going negative on
    // very short flights. The colour indexes the plate pictures, so callers check isColourType
    // first.
    Sprite& plate = spriteOf(flyer, "Img2");
    plate.picture = MyResources::targetSpritesBg[colour];
    const float rest = std::max(duration - kTiltSeconds, 0.0f);
    Sequence()
        .then(tween::move(plate.node(), {0.3f, -0.4f}, kTiltSeconds).ease(Ease::OutSine))
        .with(tween::rotate(flyer, 10, kTiltSeconds).ease(Ease::OutSine))
        .then(tween::move(plate.node(), {}, rest).ease(Ease::OutSine))
        .with(tween::rotate(flyer, 0, rest).ease(Ease::OutSine));
}

// Even an object of several cells arrives no larger than its counter's picture.
void shrinkToCounter(Node& flyer, Picture picture, float duration) {
    // A picture of 120 by 90 ends at scale 60 / 120 = 0.5. One of 60 or less keeps its size, and
    // so does a flyer without a picture, whose side counts as 0.
    const float side = picture ? std::max(picture.size().x, picture.size().y) : 0;
    if (side > kCounterPixels) tween::scale(flyer, kCounterPixels / side, duration).ease(Ease::InQuad);
}

bool coinToss() {
    // The upper bound is taken as exclusive, giving 0 or 1. sendSkillWin relies on the same when
    // it passes an array's length.
    return Ulti::RandomInt(0, 2) == 0;
}

Tween flyOnto(Node& icon, const Obj& piece) {
    const Vec2 start = icon.position();
    // The end is fixed at launch, so the icon does not follow a piece that moves meanwhile. At 40
    // units a second, 20 units take 0.5 s.
    const Vec2 end = piece.node().worldPosition();
    const Vec2 bend = FlyGeneration::GetCenterPost(start, end, 2, coinToss());
    return tween::path(icon, {bend, end}, distance(start, end) / kIconSpeed, PathShape::CatmullRom)
        .ease(Ease::Linear);
}

void landIcon(Node& icon) {
    FxGeneration::instance->Fx_MoveWinHit(icon.position());
    icon.destroy();
}

float secondsToCounter(Vec2 start, Vec2 target) {
    return distance(start, target) * kCounterSecondsPerUnit;
}

float secondsBeforeVanishing(Vec2 start, Vec2 target) {
    // Times the shrinking to end with the landing. Four units take 1 s, so it starts at 0.7 s.
    // Below 1.2 units the whole flight is shorter than the shrinking, and the delay stays at 0.
    return std::max(secondsToCounter(start, target) - kVanishSeconds, 0.0f);
}

// Comes up to a counter on the board from below, on the side that it started from, and vanishes into it.
Tween flyToCounter(Node& flyer, Vec2 target) {
    const Vec2 start = flyer.position();
    const bool fromTheRight = start.x > target.x;
    // Left of a leftward flight and right of a rightward one are both downward, so the path sags
    // whichever side it comes from.
    const Vec2 bend = FlyGeneration::GetCenterPost(start, target, 2, fromTheRight);
    const Vec2 below = target + Vec2{fromTheRight ? 0.4f : -0.4f, -0.8f};
    // Runs beside the path tween on the same node, so position and scale change independently.
    tween::scale(flyer, 0, kVanishSeconds).delay(secondsBeforeVanishing(start, target));
    return tween::path(flyer, {bend, below, target}, secondsToCounter(start, target), PathShape::CatmullRom)
        .ease(Ease::InOutSine);
}

}  // namespace

void FlyGeneration::onWake() {
    instance = this;
    // The parent is this component's own node, so any other child added to it would keep idle()
    // false.
    flyParent = node().setOrder(draw_order::kFlights);
}

bool FlyGeneration::idle() const {
    // waiting_ covers flights that Wait has promised but that have no node yet.
    return waiting_ == 0 && flyParent->childCount() == 0;
}

Node& FlyGeneration::launch(std::string_view flyerTemplate, Vec2 position, Picture picture) {
    Node& flyer = instantiate(flyerTemplate, *flyParent).setPosition(position);
    // Without a picture the flyer keeps the one its template was built with, as the coin and the
    // win icon do.
    if (picture) spriteOf(flyer, "Img").picture = picture;
    return flyer;
}

Vec2 FlyGeneration::GetCenterPost(Vec2 start, Vec2 end, int r, bool toTheLeft) {
    const Vec2 half = (end - start) / 2;
    // From (0, 0) to (0, 8) with r = 2, half is (0, 4) and leftward is (-4, 0) / 2 = (-2, 0), so
    // the bend lies at (-2, 4).
    const Vec2 leftward = Vec2{-half.y, half.x} / static_cast<float>(r);
    return start + half + (toTheLeft ? leftward : -leftward);
}

float FlyGeneration::swoopSeconds(int row, int col, int crushindex) {
    // With 9 rows, row 3 and column 4 give 0.54 + 0.09 * 10 = 1.44 s. The piece with crushindex 3
    // saves 0.39 s and takes 1.05 s. A high crushindex would go below zero, hence the clamp.
    const float flight = kShortestSwoop + kSwoopPerCell * static_cast<float>(col + rows() - row);
    return std::max(flight - kSwoopLeadPerPiece * static_cast<float>(crushindex), 0.0f);
}

Tween FlyGeneration::swoop(Node& flyer, int col, Vec2 target, float duration) {
    const Vec2 start = flyer.position();
    // Column 0 dips 0.2 to the left and column 4 a full unit, always one unit down.
    const Vec2 dip = start + Vec2{-0.2f - 0.2f * static_cast<float>(col), -1};
    return tween::path(flyer, {dip, GetCenterPost(start, target, 4, true), target}, duration,
                       PathShape::CatmullRom)
        .ease(Ease::OutSine);
}

// The order of the tests matters. A bonus payout comes first and ignores the level's kind, and a
// call for another kind is then dropped. Some credits are booked at once without a flight: on
// timed levels, for keys that do not fly, and on list levels when no goal was given.
void FlyGeneration::NewFlyObj(LevelsType levelsType, Vec2 startPos, Picture sprite, std::string_view key,
                              Ref<TargetItem> goal, Ref<Obj> baseObj, int crushindex) {
    GameUI& display = *GameUI::instance;
    if (display.paysBonus()) return flyBonusCoin(startPos, crushindex);
    if (!levelIs(levelsType)) return;
    const bool listed = LevelManager::checkNew();
    if (levelIs(LevelsType::Timed) || Ulti::isNotFly(key) || (listed && !goal)) {
        return display.RefreshTargetNumber_FlyEnd(startPos, key);
    }

    if (listed) {
        // On a list level the key decides the picture, and a sprite passed in is ignored.
        sprite = flyingGoalPicture(key);
    } else if (!sprite) {
        sprite = MyResources::GetTargetSprite(static_cast<int>(levelsType) - 1);
    }
    const Vec2 target = listed ? goal->node().worldPosition() : display.GetTargetPos();
    const bool colourPiece = baseObj && isColourType(baseObj->data.type);
    // Anything but a colour piece is timed and bent as if from a default Cell, wherever it really
    // stood.
    const Cell from = colourPiece ? baseObj->data.pos : Cell{};
    const float duration = swoopSeconds(from.row, from.col, crushindex);

    Node& flyer = launch(colourPiece ? flyPrefab2 : flyPrefab, startPos, sprite);
    // The piece and the key are tested separately: the piece chose the template with the plate,
    // while the key names the plate's colour and may be empty or no colour.
    if (colourPiece && DataGameObj::has(key) && isColourType(typeOf(key)))
        showPlate(flyer, typeOf(key), duration);
    shrinkToCounter(flyer, sprite, duration);
    AudioManage::Play3DME("target_fly");
    AudioManage::Play3DME("madness_collect_fly");
    swoop(flyer, from.col, target, duration)
        .onComplete({&flyer, [&flyer, startPos, credited = std::string(key)] {
                         AudioManage::Play3DME("rw0");
                         flyer.destroy();
                         GameUI::instance->RefreshTargetNumber_FlyEnd(startPos, credited);
                     }});
}

void FlyGeneration::flyBonusCoin(Vec2 startPos, int crushindex) {
    GameUI& display = *GameUI::instance;
    // Timed levels count the coin at once, with no flight and no sound from here.
    if (levelIs(LevelsType::Timed)) return display.addBonusCoin();

    Node& coin = launch(flyPrefabGB, startPos);
    // Coins ignore their cell, so those of one wave differ in duration only by crushindex.
    const float duration = swoopSeconds(0, 0, crushindex);
    // Passed in whole milliseconds, and set back to 0 when the coin lands.
    display.SetWinflytime(static_cast<int>(duration * 1000));
    AudioManage::Play3DME("target_fly");
    AudioManage::Play3DME("coin_appear");
    swoop(coin, 0, display.NewTargetWinGB->worldPosition(), duration)
        .onComplete({&coin, [&coin] {
                         GameUI::instance->SetWinflytime(0);
                         AudioManage::Play3DME("coin_appear2");
                         coin.destroy();
                         GameUI::instance->addBonusCoin();
                     }});
}

Routine FlyGeneration::Wait(LevelsType levelsType, Vec2 startPos) {
    // Counted before the pause, so idle() stays false through the half second. The count drops
    // right before NewFlyObj, with no suspension between, and NewFlyObj checks the level's kind
    // only then.
    ++waiting_;
    co_await seconds(kDelayedStart);
    --waiting_;
    NewFlyObj(levelsType, startPos);
}

Picture FlyGeneration::iconOf(SkillType kind) {
    switch (kind) {
        case SkillType::X_SKILL: return MyResources::skillSprites_X[0];
        case SkillType::H_SKILL: return MyResources::skillSprites_H[0];
        case SkillType::V_SKILL: return MyResources::skillSprites_V[0];
        case SkillType::C_SKILL: return MyResources::skillSprites_C;
        // Any other kind, L_SKILL included, shows the T picture.
        default: return MyResources::skillSprites_T[0];
    }
}

void FlyGeneration::sendSkill(const Node& start, Ref<Obj> piece, SkillType skillType) {
    if (!isOnBoard(piece)) return;
    Node& icon = launch(flyPrefab, start.worldPosition(), iconOf(skillType));
    const auto land = [&icon, piece, skillType] {
        landIcon(icon);
        // The piece may have left the board during the flight. The icon still lands and
        // disappears, but nothing is changed.
        if (!isOnBoard(piece)) return;
        piece->ChangeToSkill(skillType);
        if (skillType == SkillType::C_SKILL) return;
        FxGeneration::instance->RangeChangeSkillFx_Skill(centreOf(piece->data.pos));
    };
    flyOnto(icon, *piece).onComplete({&icon, land});
}

void FlyGeneration::sendSkillWin(const Node& start, Ref<Obj> piece) {
    if (!isOnBoard(piece)) return;
    Node& icon = launch(flyWinPrefab, start.worldPosition());
    // Drawn at launch, though the icon does not show it: flyWinPrefab keeps its own picture.
    const SkillType kind = kWinGifts[Ulti::RandomInt(0, std::ssize(kWinGifts))];
    const auto land = [&icon, piece, kind] {
        landIcon(icon);
        if (isOnBoard(piece)) piece->ChangeToSkill(kind);
        AudioManage::Play3DME("flyhit");
    };
    flyOnto(icon, *piece).onComplete({&icon, land});
}

void FlyGeneration::topflytop(Vec2 startPos, std::string_view key, Ref<TopObj> lock) {
    Node& flyer = launch(flyPrefab, startPos, MyResources::GetObjImg(typeOf(key)));
    // The lock must exist at the call, since its place is read here. On landing it is tested again
    // before show().
    const Vec2 target = lock->node().worldPosition() + lock->myTopSuoAddVectore;
    // The sound waits until the flyer starts to shrink, where wjjfly plays it at launch.
    after(secondsBeforeVanishing(startPos, target), [] { AudioManage::Play3DME("madness_collect_fly"); });
    const auto land = [&flyer, lock] {
        AudioManage::Play3DME(coinToss() ? "potion_bottle_break1" : "potion_bottle_break2");
        flyer.destroy();
        if (lock) lock->show();
    };
    flyToCounter(flyer, target).onComplete({&flyer, land});
}

void FlyGeneration::wjjfly(Vec2 startPos, std::string_view key, Ref<Obj_WJJ> cannon) {
    Node& flyer = launch(flyPrefab, startPos, MyResources::GetObjImg(typeOf(key)));
    AudioManage::Play3DME("madness_collect_fly");
    const auto land = [&flyer, cannon] {
        flyer.destroy();
        if (cannon) cannon->Remove();
    };
    // Aims at the cannon's number and not at the cannon's own node. The cannon must exist now, and
    // is tested again on landing.
    flyToCounter(flyer, cannon->TNumber->worldPosition()).onComplete({&flyer, land});
}

}  // namespace ostrel
