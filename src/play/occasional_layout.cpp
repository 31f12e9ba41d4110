// The widgets of the in-level display that only come and go.
#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/puppets.h"
#include "play/display_layout.h"
#include "play/level_display.h"
#include "play/streak_tray.h"
#include "play/win_banner.h"

namespace ostrel {

namespace {

using kit::Hue;

// From the middle of the screen's bottom edge: between the boosters and the lowest that a board reaches.
constexpr Vec2 kOctopusAt{-294, 126};  // on the pause button
constexpr Vec2 kOfferAt{-192, 190};

void addOffer(GameUI& display) {
    Node& seat = kit::group(display.node(), kOctopusAt).setAnchor(anchor::kBottom).setScale(0.42f);
    // A pink octopus would be lost among the corals.
    kit::icon(seat.setTakesInput(false), "effects/glow", {0, 96}, 520).colour = rgb(0xc8fbff);
    display.dongwu = seat.addChild("Octopus").add<Skeleton>("octopus");
    display.dongwu->play("rest", true);

    Node& offer = kit::group(display.node(), kOfferAt).setAnchor(anchor::kBottom).setActive(false);
    display.AdFreeC_SkillObj = offer;
    Node& button =
        kit::pressable(kit::group(offer), {}, {104, 92}, ON_CLICK_OF(display, GameUI::ClickAdFreeC_Skill));
    display.adFreeC_SkillAnimObj = AnimPuppet::AddToGameObject_UI(kit::group(button), "free_colour_bomb");
}

void addSkipButton(GameUI& display) {
    Node& place = kit::group(display.node(), {236, 0}).setOrder(draw_order::kWinBanner + 1).setActive(false);
    display.skipAnim = place;
    kit::button(place, {0, -30}, {.hue = Hue::Teal, .size = {200, kit::kSmallestSlab}, .caption = "Skip"},
                ON_CLICK_OF(display, GameUI::UiClickSkip));
}

// On a canvas of its own, because it may outlast the display and must show over the win screen.
void addAdNotice(GameUI& display) {
    Node& canvas = createCanvas("AdNotice", draw_order::kLevelOverlay + 1).setTakesInput(false);
    Node& notice = kit::card(canvas, {0, 340}, {420, 112}, kit::Card::Cream).setActive(false);
    display.adsani = notice;
    kit::sway(kit::icon(notice, "ui/video", {-146, 4}, 76).node(), 6, 1);
    kit::caption(notice, "Ad break", {40, 4}, {270, 76}, kit::ink(38));
}

}  // namespace

void layOutOccasionalWidgets(GameUI& display) {
    Node& canvas = display.node();
    addOffer(display);
    display.SendSkillObjX = canvas.addChild("StreakTray", {0, 250}).setTakesInput(false).add<StreakTray>();

    Node& banner =
        canvas.addChild("WinBanner").fillParent().setOrder(draw_order::kWinBanner).setActive(false);
    banner.setTakesInput(false).add<winshike>();
    display.winAnim = banner;
    addSkipButton(display);
    addAdNotice(display);
}

}  // namespace ostrel
