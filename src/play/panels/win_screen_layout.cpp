/*
 * Builds the win screen and leaves parts of it waiting for the logic to bring them on. The filled
 * stars, the balance, the star box, Continue and the hand start inactive, and landStar, FlyCoin
 * and flyOneCoin reveal them in turn. The scenery is added before the flyers, so that they pass in
 * front of it. The order in layOut also matters for data: flyStars is built from stars, which
 * layOutStars must have filled.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/boxes/box_buttons.h"
#include "home/cat/cat.h"
#include "play/panels/win_screen.h"

namespace ostrel {

namespace {

constexpr Vec2 kClamAt{0, -150};
constexpr float kFlyerSize = 44;  // they fly at 1.7 times this

void throwConfetti(Node& stage) {
    ParticleStyle confetti{
        .pictures = {"panels/confetti_strip", "panels/confetti_curl", "effects/star"},
        .colours = {rgb(0xff6b6b), rgb(0xffd93d), rgb(0x6be05a), rgb(0x5fd6ff), rgb(0xd58cff)},
        .burst = 46,
        .life = {1.8f, 3},
        .speed = {700, 2300},
        .drag = 2.2f,
        .gravity = {0, -620},
        .wobble = 14,
        .size = {0.6f, 1.1f},
        .rotation = {0, 360},
        .spin = {-320, 320},
        .fadeOut = 0.25f};
    for (const float side : {-1.0f, 1.0f}) {
        // Both sides aim inwards: the left one at 70 degrees and the right one at 110, where 90 is
        // straight up, each with a spread of 16 either way.
        const float aim = 90 + side * 20;
        confetti.heading = {aim - 16, aim + 16};
        stage.addChild("Confetti", {side * 380, -260}).add<Particles>(confetti);
    }
}

}  // namespace

void wubWinPanel::layOut() {
    Node& stage = kit::body(*this, 0);
    bg->addChild("Water").fillParent().add<Image>("panels/bright_water");
    kit::rays(stage, {0, 200}, 1250, rgb(0xe4fff4, 0.6f));
    kit::risingBubbles(stage, {0, -700}, 720, 1300);
    banner_ = *kit::ribbon(stage, "Well done!", {0, 386}, 640).node().parent();
    kit::bob(*banner_, 4, 3.4f);

    layOutTreasure(stage);
    layOutStars(stage);
    layOutButtons(stage);
    throwConfetti(stage);
    layOutTargets();
    flyingCoins_ = kit::group(stage, kClamAt + Vec2{0, 40});
    // Each flyer starts where its star has landed. The socket's position is used because the star
    // itself sits at the socket's origin, and socket and flyer share the stage as parent.
    for (const Ref<Node>& star : stars) {
        flyStars.emplace_back(
            kit::icon(stage, "ui/star", star->parent()->position(), kFlyerSize * 1.3f).node());
        flyStars.back()->setActive(false);
    }
}

void wubWinPanel::layOutStars(Node& stage) {
    Node& plate = kit::image(stage, "ui/plate", {0, 72}, {340, 72}).node();
    kit::caption(plate, "Score", {-78, 1}, {132, 46}, {.size = 28, .colour = rgb(0x9fe8ff)});
    scoreText = kit::label(plate, {66, 1}, {150, 56}, {.size = 42, .wrap = false});

    for (int i = 0; i < starCount; ++i) {
        // side is -1, 0 and 1 from left to right, so the middle star is bigger, higher and
        // upright, and the outer ones lean by 15 degrees.
        const float side = kit::spread(i, starCount, 1);
        const float size = side == 0 ? 216 : 168;
        Node& socket = kit::group(stage, {side * 186, side == 0 ? 236.0f : 206.0f}).setRotation(side * -15);
        kit::icon(kit::bob(socket, 5, 2.8f, side / 4), "ui/star_empty", {}, size);
        // The filled star is a child of the socket, so it takes on the tilt and the bobbing.
        Node& star = kit::group(socket).setActive(false);
        kit::icon(star, "ui/halo", {}, size * 1.6f).colour = rgb(0xffe066);
        kit::icon(star, "ui/star", {}, size * 1.04f);
        kit::twinkles(star, {}, {size, size});
        stars.emplace_back(star);
    }
}

void wubWinPanel::layOutTreasure(Node& stage) {
    kit::image(stage, "panels/sandbank", {0, -252}, {700, 170});
    stage.addChild("Octopus", {-236, -240}).setScale(0.8f).add<Skeleton>("octopus").play("cheer", true);

    if (MySkin::hasCome()) MySkin::addInDivingBell(stage, {264, -32}, 170).iswinpanel = true;

    auto& clam = stage.addChild("Clam", kClamAt).add<Skeleton>("treasure_clam");
    clam.play("open");
    clam.queue("shine", true);
    kit::twinkles(stage, kClamAt + Vec2{0, 50}, {220, 130});
    zhuani = stage.addChild("PiggyBank", {240, -244}).add<Animator>("piggy_bank");

    // One group for plate, coin and figure, so that Show can scale them up and collect can bump
    // them together.
    coinObj = kit::group(stage, {0, -274});
    kit::image(*coinObj, "ui/plate", {}, {236, 78});
    kit::icon(*coinObj, "ui/coin", {-98, 0}, 96);
    addCoinText =
        kit::label(*coinObj, {26, 2}, {150, 66}, {.size = 52, .colour = rgb(0xffe066), .wrap = false});
}

void wubWinPanel::layOutButtons(Node& stage) {
    btObj = kit::group(stage, {0, -410});
    kit::breathe(
        kit::button(*btObj, {}, {.size = {400, 124}, .caption = "Claim"}, ON_CLICK(wubWinPanel::Click))
            .node(),
        0.02f);

    const kit::ButtonLook byVideo{.hue = kit::Hue::Gold,
                                  .size = {470, 112},
                                  .caption = "Double",
                                  .icon = "ui/video",
                                  .currency = "ui/coin"};
    kit::Slab& twice = kit::button(stage, {0, -544}, byVideo, ON_CLICK(wubWinPanel::ClickAds));
    btAdObj = twice.node();
    addaddCoinText = twice.price;

    // Takes the very spot of Claim, which FlyCoin has hidden before this is shown.
    closeBtObj =
        kit::button(stage, {0, -410}, {.hue = kit::Hue::Teal, .size = {360, 116}, .caption = "Continue"},
                    ON_CLICK(wubWinPanel::StarClose))
            .node()
            .setActive(false);
}

// The balance and the star box, which appear when there is something to fly to them.
void wubWinPanel::layOutTargets() {
    Node& top = kit::group(*rect, {0, 546});
    const kit::Counter balance = kit::counter(top, "ui/coin", {-212, 0}, 226);
    topCoinObj = balance.node.setActive(false);
    // The icon, not the whole counter, is what the coins fly to and what bumps as they land.
    coinTargetObj = balance.icon.node();
    coinText = balance.label;

    boxObj = kit::group(top, {250, 0}).setActive(false);
    starBox_ = StarBox::addTo(*boxObj, {});
    // Here the box opens only when it is full, and by a button that also takes this screen away.
    starBox_->stopTakingTaps();
    // One press does two things: the star box's own handler is set here, and this screen's
    // ClickStarBox is bound on the next line. The button stays inactive until goOnUnlessBoxIsFull
    // finds the box full.
    boxButton_ = kit::pressable(*boxObj, {}, {160, 160}, ON_CLICK_OF(*starBox_, StarBox::ClickStarReward));
    boxButton_->setActive(false).require<Clickable>().bind(ON_CLICK(wubWinPanel::ClickStarBox));

    hand = kit::group(*boxObj, {-56, 6}).setActive(false);
    // The mirroring sits on an inner node, apart from the outer group that flyOneCoin pops in.
    kit::bob(hand->addChild("Hand").setScale({-1, 1}).add<Sprite>("ui/hand").node(), 12, 0.8f);
}

Node& wubWinPanel::addFlyingCoin(int index) {
    constexpr int kPlaces = 5;
    // Spreads successive coins over five places 36 apart: indexes 0 to 4 give places 2, 4, 1, 3
    // and 0, which lie at 0, 72, -36, 36 and -72. Coins that follow each other thus start at least
    // two places apart.
    return kit::icon(*flyingCoins_, "ui/coin", {kit::spread((index * 2 + 2) % kPlaces, kPlaces, 36), 0},
                     kFlyerSize)
        .node();
}

}  // namespace ostrel
