/*
 * Draws the side event as a chart of ten stops and starts its next level. layOut() builds the
 * stops once, and Show() gives them the numbers and colours of the ten levels around the next one,
 * so the same ten stones serve the whole event.
 */
#include "home/event/event_panel.h"

#include <algorithm>

#include "data/texts.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"

namespace ostrel {

namespace {

// On the dotted line of the chart's picture.
constexpr std::array<Vec2, 10> kStops{{{-196, -196},
                                       {-64, -180},
                                       {68, -196},
                                       {192, -140},
                                       {124, -28},
                                       {-12, -40},
                                       {-148, -20},
                                       {-196, 104},
                                       {-72, 148},
                                       {60, 124}}};
constexpr int kStopCount = kStops.size();

}  // namespace

void huodong100Panel::layOut() {
    Node& page =
        kit::dialog(
            *this, {.title = "Treasure trail", .page = {600, 840}, .close = ON_CLICK(huodong100Panel::Close)})
            .page;
    Node& chart = kit::image(page, "boxes/chart", {0, 116}, {552, 560}).node();
    kit::sway(kit::icon(chart, "ui/cat_food", {192, 188}, 104).node());
    kit::twinkles(chart, {192, 188}, {120, 110});
    for (const Vec2 at : kStops) {
        Node& stop = kit::group(chart, at);
        Node& glow = kit::rays(stop, {}, 190);
        Image& stone = kit::slab(stop, {}, {92, 92}, kit::Hue::Teal, kit::Shape::Round);
        // The submarine stays empty until the second loop, which runs after all the stones exist
        // so that none of them covers it.
        stops_.push_back({stone, kit::label(stop, {0, 4}, {62, 50}, {}), glow, {}});
    }
    // Over all the stones.
    for (int i = 0; i < kStopCount; ++i) {
        stops_[i].submarine =
            kit::bob(kit::icon(chart, "boxes/submarine", kStops.at(i) + Vec2{0, 70}, 112).node(), 5, 1.8f);
    }

    kit::caption(page, "Every win earns a tin of cat food!", {0, -214}, {540, 76}, kit::ink(30));
    Leveltexts = kit::button(page, {0, -328}, {.size = {400, 124}, .icon = "ui/play"},
                             ON_CLICK(huodong100Panel::clickPlay))
                     .label;
}

void huodong100Panel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    const int next = side_event::kNextLevel.get();
    // Finds the first level of the ten to show. For level 14, 13 / 10 * 10 + 1 gives 11, so the
    // chart runs from 11 to 20. The clamp keeps the last chart up when the next level is past
    // hdlevemax.
    const int first = (std::clamp(next, 1, hdlevemax) - 1) / kStopCount * kStopCount + 1;
    for (int i = 0; i < kStopCount; ++i) {
        const Stop& stop = stops_[i];
        const int level = first + i;
        // With 14 next, 11 to 13 are green, 14 is gold and 15 to 20 are violet.
        const kit::Hue unplayed = level == next ? kit::Hue::Gold : kit::Hue::Violet;
        const kit::Hue hue = level < next ? kit::Hue::Green : unplayed;
        stop.stone->picture = kit::slabPicture("round", hue);
        stop.number->setStyle(kit::outlined(36, hue));
        stop.number->setText(std::to_string(level));
        stop.glow->setActive(level == next);
        stop.submarine->setActive(level == next);
    }
    Leveltexts->setText(translate("Level") + std::to_string(next));
}

void huodong100Panel::clickPlay() {
    Close();
    // Once the event is finished the button just closes the panel.
    if (!side_event::isFinished()) side_event::playNextLevel();
}

}  // namespace ostrel
