/*
 * Runs a block of nine lights that loses one for each admitted hit, or all to a cannon shot.
 * changecolor moves the number on at once, while a routine brings the key and then the pictures
 * after it, so a match made in between is still judged by the old key. Remove only counts down;
 * PD_Count, asked after it, reports the end.
 */
#include "obstacles/lamp.h"

#include "board/codes.h"
#include "engine/engine.h"
#include "obstacles/breakage.h"

namespace ostrel {

namespace {

constexpr int kColours = 4;
constexpr const char* kBulbs[kColours] = {"obstacles/light_red", "obstacles/light_yellow",
                                          "obstacles/light_blue", "obstacles/light_green"};
constexpr float kLightGap = 66;  // art pixels
constexpr float kChangeDelay = 0.5f;
constexpr float kFadeDelay = 0.05f;
constexpr float kFadeStepSeconds = 0.08f;
constexpr int kDimmestTenths = 7;

}  // namespace

void obj_deng::initData(std::string_view key) {
    addPart("obstacles/beacon");
    for (const float row : {-1.f, 0.f, 1.f}) {
        // Lights are shed from the back of the list, so the order here makes the top left one go
        // first and the bottom right one last.
        for (const float col : {1.f, 0.f, -1.f}) {
            Node& light = addPart({}, {col * kLightGap, row * kLightGap + 2}).node();
            light.addChild("Creature").setScale(0.52f).add<Sprite>();
            denglist_.emplace_back(light);
        }
    }
    // The code must end in a digit from 1 to 4, because mycolor - 1 is an index into kBulbs.
    mycolor = key.back() - '0';
    ChangeColorInit();
    IEKey();
}

void obj_deng::ChangeColorInit() {
    for (const Ref<Node>& light : denglist_) {
        light->require<Sprite>().picture = kBulbs[mycolor - 1];
        light->child(0).require<Sprite>().picture = creatureOf(mycolor - 1);
    }
}

void obj_deng::IEKey() {
    // Colour 1 gives "A" and 4 gives "D", the form in which a match names its colour.
    mykey.assign(1, static_cast<char>('A' + mycolor - 1));
}

void obj_deng::changecolor() {
    // Colour 2 becomes 3, and 4 wraps round to 1.
    mycolor = mycolor % kColours + 1;
    run(IEChange());
}

Routine obj_deng::IEChange() {
    co_await seconds(kChangeDelay);
    IEKey();
    co_await ChangeColorLine();
}

Routine obj_deng::ChangeColorLine() {
    co_await seconds(kFadeDelay);
    for (int tenths = 9; tenths >= kDimmestTenths; --tenths) {
        co_await seconds(kFadeStepSeconds);
        dimLights(tenths);
    }
    // The pictures are swapped at the dimmest point, 0.5 + 0.05 + 3 * 0.08 = 0.79 seconds after
    // the change began.
    ChangeColorInit();
    flinch();
    for (int tenths = kDimmestTenths + 1; tenths <= 10; ++tenths) {
        co_await seconds(kFadeStepSeconds);
        dimLights(tenths);
    }
}

void obj_deng::dimLights(int tenths) const {
    for (const Ref<Node>& light : denglist_) light->setAlpha(static_cast<float>(tenths) / 10);
}

void obj_deng::Remove(const Hit& hit) {
    if (hit.isCannonShot()) {
        // Every light left is counted in one go, and a second shot finds 0 and counts nothing. The
        // lights are not shed, as PD_Count now answers true and the whole block breaks.
        countGoal(code::kLamp1, position(), std::exchange(max, 0));
        return;
    }
    if (!firings_.admits(hit) || (hit.isMatch() && hit.mainkey != mykey) || max <= 0) return;
    --max;
    flinch();
    countGoal(code::kLamp1, position());
    playClink();
    playChips(material::kSparkle, shedLast(denglist_));
}

bool obj_deng::PD_Count() const {
    if (max > 0) return false;
    playBreak(material::kTeal, position(), 3, 3);
    return true;
}

}  // namespace ostrel
