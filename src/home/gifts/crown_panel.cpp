/*
 * Lays out a bar of crowns with three cards under it, and moves the bar from the count the player
 * last saw to the present one. Show puts up the stored last count at once; half a second later it
 * stores the present count as the last one and slides to it. Both go through showCrowns, which
 * lights a card and picks the fill, and setBar, which keeps the fill and the marker together. The
 * parts they write to are made in layOut, which has to run first.
 */
#include "home/gifts/crown_panel.h"

#include <algorithm>

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"

namespace ostrel {

namespace {

// How full the bar is, by the number of crowns.
constexpr std::array fillValues{0.0f, 0.19f, 0.51f, 0.86f, 1.0f};
constexpr std::array kStartPieces{"pieces/special_column", "pieces/special_bomb", "pieces/special_colour"};
constexpr Vec2 kBarSize{540, 48};
constexpr float kBarRow = 30;

// Turns a fill from 0 to 1 into an x measured from the middle of the bar, so cards, badges and
// marker share one scale: 0.19 gives -0.31 * 540 = -167.4.
float alongBar(float amount) {
    return (amount - 0.5f) * kBarSize.x;
}

}  // namespace

void CrownPanel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "Crowns", .page = {600, 760}, .close = ON_CLICK(CrownPanel::Close)})
            .page;
    Node& sea = kit::image(page, "panels/sea_dusk", {0, 228}, {552, 245}).node();
    kit::rays(sea, {0, 6}, 290);
    kit::bob(sea.addChild("Crown", {0, 2}).add<Sprite>("boxes/crown_on_cushion").node(), 4);
    kit::twinkles(sea, {}, {300, 170});
    count_ = kit::label(sea, {180, -8}, {140, 90}, kit::outlined(72, kit::Hue::Violet));

    for (int step = 0; step < kSteps; ++step) addStep(page, step);
    fill = kit::progressBar(page, {0, kBarRow}, kBarSize).fill;
    for (int step = 1; step <= kSteps; ++step) {
        kit::countBadge(page, {alongBar(fillValues.at(step)), kBarRow}, kit::Hue::Violet)
            .setText(std::to_string(step));
    }
    slider = kit::group(page);
    kit::bob(kit::icon(*slider, "ui/crown", {0, 48}, 60).node(), 3, 1.4f);
    note_ = kit::label(page, {0, -296}, {536, 120}, kit::ink(30));
}

// A card under the bar, with the pieces that so many crowns bring.
void CrownPanel::addStep(Node& page, int step) {
    constexpr Vec2 kCardSize{168, 200};
    const int pieces = step + 1;
    Node& card = kit::card(page, {alongBar(fillValues.at(pieces)) - 8, -116}, kCardSize);
    Node& chosen = kit::card(card, {}, kCardSize + Vec2{8, 8}, kit::Card::Gold);
    kit::rays(chosen, {}, kCardSize.x + 20, kWhite);
    backObjs.at(step) = chosen;

    const float radius = pieces == 1 ? 0 : 40;
    // The pieces stand evenly on a circle: two at 120 and -60 degrees, three at 90, -30 and -150.
    // One alone has radius 0 and sits in the middle. Icons shrink as they grow in number: 108, 92,
    // 76.
    for (int i = 0; i < pieces; ++i) {
        const float angle =
            (pieces == 2 ? 120.0f : 90.0f) - 360 * static_cast<float>(i) / static_cast<float>(pieces);
        kit::icon(card, kStartPieces.at(i), direction(angle) * radius + Vec2{0, 4},
                  124 - 16 * static_cast<float>(pieces));
    }
}

void CrownPanel::Show(const PanelArgs& objs) {
    constexpr float kPause = 0.5f;
    constexpr float kMoveSeconds = 0.3f;
    MyUIBase::Show(objs);
    note_->setText(UserData::WubIsInCrownActiveIng()
                       ? translate("Win levels in a row, and start the next with special pieces!")
                       : translate("Play on to start winning crowns!"));
    showCrowns(UserData::DB_WubLastCrownNumber.get(), 0);
    after(kPause, [this] {
        UserData::DB_WubLastCrownNumber.set(UserData::DB_WubCrownNumber.get());
        showCrowns(UserData::DB_WubCrownNumber.get(), kMoveSeconds);
    });
}

void CrownPanel::showCrowns(int crowns, float duration) {
    count_->setText(fmt::format("x{}", crowns));
    // Lights one card at most. No crowns light none, and 5 crowns count as 3 and light the last.
    for (int step = 0; step < kSteps; ++step)
        backObjs.at(step)->setActive(step + 1 == std::min(crowns, kSteps));

    // Four crowns or more fill the bar, one step past the last card.
    const float amount = fillValues.at(std::clamp(crowns, 0, kSteps + 1));
    // A slide still under way would go on writing the bar over the new value.
    tween::killAll(*fill);
    if (duration > 0) {
        tween::value(*fill, fill->fillAmount, amount, duration, [this](float value) { setBar(value); });
    } else {
        setBar(amount);
    }
}

void CrownPanel::setBar(float amount) {
    fill->fillAmount = amount;
    // The marker stays clear of the page's edge.
    slider->setPosition({alongBar(std::clamp(amount, 0.03f, 0.97f)), kBarRow});
}

}  // namespace ostrel
