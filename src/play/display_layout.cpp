/*
 * Builds the screen of a level around the board and stores its nodes in GameUI. layOutDisplay()
 * adds the deck at the top, the booster bar and the pause menu, in that order. The timer, the goal
 * slots, the bonus and the pause menu are built along with the rest but start inactive.
 * arrangeGoals() stands apart: it spaces out the goals it is given and does not switch them on.
 */
#include "play/display_layout.h"

#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "home/cat/cat.h"
#include "platform/illustration.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "play/star_meter.h"
#include "specials/booster_bar.h"

namespace ostrel {

namespace {

using kit::Hue;

// The deck measures from the middle of the screen's top edge. A tall screen lowers it by this.
constexpr float kTallScreenDrop = 40;
constexpr Vec2 kMovesAt{-238, -124};
constexpr Vec2 kGoalsAt{96, -74};
constexpr Vec2 kMeterAt{86, -166};
constexpr float kMeterScale = 0.82f;

constexpr float kGoalPitch = 144;
constexpr float kGoalPictureInset = 33;  // from the middle of a goal to the middle of its picture
constexpr int kGoalsAtFullSize = 3;

// From the middle of the screen's bottom edge.
constexpr Vec2 kPauseAt{-294, 84};

Sprite& sprite(Node& parent, Picture picture, Vec2 at = {}) {
    return kit::group(parent, at).add<Sprite>(picture);
}

void addMoves(GameUI& display, Node& deck) {
    Node& plate = sprite(deck, "play/moves_plate", kMovesAt).node();
    // The caption and the number are children of the plate, so hiding BaseMoveObj hides them with
    // it. The timer's plate stands at the same spot, so the two would overlap if both were on.
    display.BaseMoveObj = plate;
    kit::caption(plate, "Moves", {0, 48}, {140, 34}, kit::outlined(25, Hue::Violet));
    display.stepText = kit::label(plate, {0, -10}, {150, 96}, kit::outlined(78, Hue::Violet));
}

TargetItem& addGoalSlot(Node& parent) {
    // The slot's origin is the middle of its picture. Shifted by -33, the picture spans -69 to 3
    // and the number 6 to 72, which roughly centres the pair on the parent.
    Node& slot = parent.addChild("Goal", {-kGoalPictureInset, 0}).setActive(false);
    auto& goal = slot.add<TargetItem>();
    goal.image = kit::icon(slot, {}, {}, 72);
    goal.puppetrenwu = slot.addChild("Puppet");
    goal.numberText = kit::label(slot, {72, -1}, {66, 60}, kit::ink(40, Align::Left));
    goal.numObj = goal.numberText->node();
    // The tick lies over the number, so numObj is kept as well, to switch one off when the other
    // comes on.
    goal.yesObj = sprite(slot, "play/tick", {66, 0}).node().setName("Tick").setActive(false);
    goal.openani = slot.add<Animator>("goal_counter");
    return goal;
}

void addGoals(GameUI& display, Node& deck) {
    display.goalPlate = kit::image(deck, "play/goal_plate", kGoalsAt, {468, 120}).node();
    Node& face = kit::group(*display.goalPlate, {0, 5});
    // The single goal is outside NewTargetListObj, so the list can be shown or hidden without
    // touching it. A slot in the list shows when both it and the list are active.
    display.singleGoal = addGoalSlot(face);
    display.NewTargetListObj = kit::group(face).setActive(false);
    for (int i = 0; i < GameUI::kGoalSlots; ++i) {
        display.goalSlots.emplace_back(addGoalSlot(*display.NewTargetListObj));
    }

    Node& bonus = kit::group(face).setActive(false);
    display.NewTargetWin = bonus;
    display.NewTargetWinGB = kit::icon(bonus, "play/bonus_coin", {-48, 0}, 78).node();
    display.NewTargetWinText = kit::label(bonus, {68, -1}, {140, 64}, kit::ink(46, Align::Left),
                                          std::to_string(display.NewTargetWinNumber));
}

// An empty bar in its groove, where the star meter or the timed level's goal bar goes.
Image& addBar(Node& holder, Picture fill) {
    kit::image(holder, "play/bar_groove", {0, -1}, {GameStarTop::kBarLength + 10, 36});
    Image& bar = kit::image(holder, fill, {}, {GameStarTop::kBarLength, 24});
    bar.fillAmount = 0;
    return bar;
}

void addStarMeter(GameUI& display, Node& deck) {
    Node& holder = kit::group(deck, kMeterAt).setScale(kMeterScale);
    display.Baseobj = holder;
    auto& meter = holder.add<GameStarTop>();
    display.gameStarTop = meter;
    meter.fill = addBar(holder, "play/bar_score");
    for (int i = 0; i < GameStarTop::kStars; ++i) {
        // The marks start on one spot. The lit and the flying star are children of their mark, so
        // moving it along the bar takes them with it.
        Node& mark = sprite(holder, "play/star_unlit", {0, 2}).node().setScale(1.12f);
        meter.starObj_hui[i] = mark;
        meter.starObj[i] = sprite(mark, "play/star_lit").node().setActive(false);
        kit::twinkles(*meter.starObj[i], {}, {44, 44});
        Node& flying = kit::group(mark, {0, -110}).setActive(false).setOrder(draw_order::kFlights);
        sprite(flying, "effects/glow").colour = rgb(0xffe98a);
        sprite(flying, "play/star_lit");
        meter.starObj_Fly[i] = flying;
    }
}

void addTimer(GameUI& display, Node& deck) {
    Node& timer = kit::group(deck).setActive(false);
    display.bosstimeobj = timer;
    Node& plate = sprite(timer, "play/moves_plate", kMovesAt).node();
    kit::sway(kit::icon(plate, "play/stopwatch", {0, 44}, 50).node(), 8, 1);
    display.timetext = kit::label(plate, {0, -2}, {150, 56}, kit::outlined(44, Hue::Violet));
    kit::image(plate, "play/bar_groove", {0, -42}, {140, 28}).node().setScale({1, 0.8f});
    display.bosstimeline = kit::image(plate, "play/bar_time", {0, -41}, {132, 15});

    // At the star meter's height and just ten to its right, so the two bars would overlap if shown
    // together.
    Node& holder = kit::group(timer, {kGoalsAt.x, kMeterAt.y}).setScale({0.86f, 1.1f});
    display.bosstargetline = addBar(holder, "play/bar_goal");
    // A child of the timer, not of the holder, whose uneven scale of 0.86 by 1.1 would distort the
    // digits.
    display.bosstargetCountText = kit::label(timer, holder.position(), {200, 40}, kit::outlined(26));
}

void addDeck(GameUI& display) {
    // The two shifts cancel out, 40 up here and 40 down in the group inside, so the deck measures
    // from the screen's edge. Setting topTrs to y 0 lowers the whole deck by 40.
    display.topTrs = display.node().addChild("Deck", {0, kTallScreenDrop}).setAnchor(anchor::kTop);
    Node& deck = kit::group(*display.topTrs, {0, -kTallScreenDrop});
    // Reaches from 98 above the screen's edge to 232 below it, so lowering the deck by 40 opens no
    // gap. Blocking the pointer keeps touches on the deck from the board behind.
    kit::image(deck, "play/deck", {0, -67}, {700, 330}).node().setBlocksPointer(true);
    addMoves(display, deck);
    addTimer(display, deck);
    Node& tab = sprite(deck, "play/level_tab", {kMovesAt.x, -26}).node();
    display.levelText = kit::label(tab, {0, 2}, {118, 32}, kit::outlined(23));
    addStarMeter(display, deck);
    addGoals(display, deck);
}

Node& addKnob(Node& parent, Vec2 at, Picture knob, Picture icon, ClickHandler onClick) {
    Node& button = kit::pressable(parent, at, {100, 100}, std::move(onClick));
    sprite(button, knob);
    sprite(button, icon, {0, 2});
    return button;
}

// The dozing cat, once she has come, or else the octopus, at rest.
void addSleeper(Node& page) {
    constexpr Vec2 kBellAt{0, -12};
    constexpr float kBellSize = 200;
    Node& window = addSeaWindow(page);
    if (MySkin::hasCome()) {
        MySkin::addInDivingBell(window, kBellAt, kBellSize).isgamein = true;
    } else {
        addOctopus(window, "rest");
    }
}

// A dialog of the kit over the dimmed board: the sound switches, the way out, and the way back to the level.
void addPauseDialog(GameUI& display, Node& menu) {
    constexpr Vec2 kPage{544, 660};
    constexpr Vec2 kWellAt{0, -34};
    constexpr float kButtonsY = -224;
    // As wide as the well above them together, with room in their faces.
    constexpr Vec2 kButtonSize{236, 108};
    // Centres at -130 and 130 leave 24 between the buttons, and 260 + 236 makes 496, the width of
    // the well.
    constexpr float kButtonsApart = 260;
    constexpr float kButtonInset = 0.27f;

    const kit::Dialog dialog = kit::dialogFrame(
        menu, {.title = "Paused", .page = kPage, .close = ON_CLICK_OF(display, GameUI::ClickPaused)});
    // A tap beside the buttons is not a tap on the dimming, which would close the menu.
    dialog.frame.setBlocksPointer(true);
    addSleeper(dialog.page);
    display.soundSwitches.layOut(kit::card(dialog.page, kWellAt, {496, 208}),
                                 ON_CLICK_OF(display, GameUI::ClickE), ON_CLICK_OF(display, GameUI::ClickS));
    kit::Slab& quit =
        kit::button(dialog.page, {-kButtonsApart / 2, kButtonsY},
                    {.hue = Hue::Coral, .size = kButtonSize, .caption = "Quit", .inset = kButtonInset},
                    ON_CLICK_OF(display, GameUI::ClickBack));
    kit::Slab& resume = kit::button(dialog.page, {kButtonsApart / 2, kButtonsY},
                                    {.size = kButtonSize, .caption = "Continue", .inset = kButtonInset},
                                    ON_CLICK_OF(display, GameUI::ClickPaused));
    kit::shareCaptionSize({quit, resume});
}

void addPauseMenu(GameUI& display) {
    Node& canvas = display.node();
    Node& corner = kit::group(canvas, kPauseAt).setAnchor(anchor::kBottom);
    display.pauseButton = corner;
    display.pauseKnob =
        addKnob(corner, {}, "play/knob", "play/icon_pause", ON_CLICK_OF(display, GameUI::ClickPaused))
            .require<ButtonAnimation>();

    Node& menu =
        canvas.addChild("PauseMenu").fillParent().setOrder(draw_order::kLevelOverlay).setActive(false);
    display.pauseMenu = menu;
    Node& dimming = menu.addChild("Dimming").fillParent();
    dimming.add<Image>(rgb(0x041a3d, 0.68f));
    // The knob, the dimming, the dialog's close button and Continue share ClickPaused(), so it has
    // to work both ways, opening and closing.
    dimming.add<Button>(ON_CLICK_OF(display, GameUI::ClickPaused));
    // Added after the dimming, so that the dialog lies over it and takes the touches meant for its
    // buttons.
    addPauseDialog(display, menu);
    display.pausedAnim = menu.add<Animator>("pause_menu");
}

}  // namespace

void layOutDisplay(GameUI& display) {
    addDeck(display);
    BoosterBar boosters = addBoosterBar(display.node());
    display.propsSkills = std::move(boosters.buttons);
    display.propsSkillBG = boosters.banner;
    addPauseMenu(display);
}

void arrangeGoals(const std::vector<Ref<TargetItem>>& goals) {
    const int count = static_cast<int>(goals.size());
    // Three goals at a pitch of 144 need 432 of the plate's 468. Four would need 576, so they
    // shrink to 0.76 and take about 438.
    const float scale = count > kGoalsAtFullSize ? 0.76f : 1;
    for (int i = 0; i < count; ++i) {
        const float x = kit::spread(i, count, kGoalPitch) - kGoalPictureInset;
        // The inset in x is scaled along with the pitch, because the scale also draws the number
        // closer to the picture.
        goals[i]->node().setPosition({x * scale, 0}).setScale(scale);
    }
}

}  // namespace ostrel
