/*
 * Builds the start panel's nodes and repaints them by difficulty. layOutShared makes the frame,
 * the sea window, the remarks, the offers, the mask and the slots, then hands back the two places
 * that layOut fills with stars and a Play button. All of it hangs from panelRect, so raising the
 * panel is a single move. What is visible is settled later by Show, checkdownbtn and CheckVictory,
 * which is why alternatives are laid out in the same spot.
 */
#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/resources.h"
#include "play/crown_meter.h"
#include "play/panels/booster_slot.h"
#include "play/panels/start_panel.h"

namespace ostrel {

namespace {

constexpr Vec2 kPage{544, 620};
constexpr Vec2 kWindow{496, 220};
// From the middle of the panel, not of its page.
constexpr float kSlotsY = -100;
// When the panel is raised by 79, the offers stand at -478 + 79 = -399 from its usual middle.
constexpr float kOffersY = -478;

// A plaque between the title and the window.
Node& addTag(Node& frame, std::string_view key, kit::Hue hue, int urchins) {
    constexpr float kWidth = 232;
    Node& tag = kit::group(frame, {0, 300});
    kit::slab(tag, {}, {kWidth, 58}, hue);
    kit::caption(tag, key, {0, 4}, {kWidth - 60, 42}, kit::outlined(27, hue));
    // Counts down so that the larger inner urchins are added last and lie over the outer ones:
    // with two, step 1 puts size 52 at 160 from the middle, then step 0 puts size 68 at 116.
    for (int i = urchins - 1; i >= 0; --i) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto step = static_cast<float>(i);
            Image& urchin =
                kit::icon(tag, "panels/urchin", {side * (kWidth / 2 + 44 * step), 2}, 68 - 16 * step);
            kit::sway(urchin.node(), 8, 2.2f, side / 4 + step / 3);
        }
    }
    return tag;
}

}  // namespace

void PlayPanel::layOut() {
    const Places places = layOutShared();
    loseimg = kit::group(places.window);
    kit::rays(*loseimg, {0, 4}, 300, kWhite.withAlpha(0.6f));

    struct Star {
        Vec2 at;
        float scale;
        float tilt;
        float speed;  // so that they land one after another
    };
    // The speeds bring down the left star first, then the middle one, and the right one last. The
    // middle star is added last so that it lies over its neighbours.
    for (const Star& star : {Star{{-142, -16}, 0.78f, 14, 1.25f}, Star{{142, -16}, 0.78f, -14, 0.75f},
                             Star{{0, 10}, 1, 0, 0.95f}}) {
        Node& node = places.window.addChild("Star", star.at).setScale(star.scale).setRotation(star.tilt);
        starani.emplace_back(kit::bob(node, 4, 2.8f, star.at.x / 500).add<Skeleton>("start_star"));
        starani.back()->setSpeed(star.speed);
    }
    kit::twinkles(places.window, {}, kWindow - Vec2{90, 70});

    kit::breathe(kit::button(places.buttons, {}, {.size = {380, 124}, .caption = "Play"},
                             ON_CLICK(PlayPanel::ClickPlay))
                     .node(),
                 0.02f);
}

PlayPanel::Places PlayPanel::layOutShared() {
    panelRect = kit::group(kit::body(*this));
    const kit::Dialog dialog =
        kit::dialogFrame(*panelRect, {.page = kPage, .close = ON_CLICK(PlayPanel::ClickBack)});
    levelText = dialog.title;
    frame_ = dialog.frame.require<Image>();

    // It has no picture yet: showLook supplies one when Show runs CheckVictory.
    sea_ = kit::image(dialog.page, {}, {0, 176}, kWindow);
    Node& window = sea_->node();
    kit::risingBubbles(window, {0, -80}, kWindow.x - 80, 130);
    VictoryGiftobj = VictoryGift::addTo(window, {});
    hardTag_ = addTag(dialog.frame, "Hard", kit::Hue::Coral, 1);
    veryHardTag_ = addTag(dialog.frame, "Very hard", kit::Hue::Violet, 2);

    // Both remarks share one place, as Show leaves exactly one of them active.
    constexpr Vec2 kRemarkAt{0, 34};
    constexpr Vec2 kRemarkBox{490, 46};
    RemarkSelectSkill =
        kit::caption(dialog.page, "Select boosters", kRemarkAt, kRemarkBox, kit::ink(30)).node();
    lockedRemark_ = kit::label(dialog.page, kRemarkAt, kRemarkBox, kit::ink(28),
                               translate("Boosters unlock at level *", UserData::GetPlayPropsOpenLevel()))
                        .node();

    layOutOffers();
    // The slots come last, so that they alone stand above the mask.
    layOutMask();
    layOutSlots({0, kSlotsY});
    return {window, kit::group(dialog.page, {0, -228})};
}

void PlayPanel::layOutSlots(Vec2 at) {
    // The slot's index becomes its booster type, so the first kSlots values of PlayPropsSkillType
    // must be the ones offered here, in this order.
    for (int i = 0; i < PlayPropsItem::kSlots; ++i) {
        const Vec2 place = at + Vec2{kit::spread(i, PlayPropsItem::kSlots, 166), 0};
        playPropsItems.emplace_back(
            PlayPropsItem::addTo(*panelRect, place, static_cast<PlayPropsSkillType>(i)));
    }
}

void PlayPanel::layOutOffers() {
    constexpr Vec2 kSize{440, 120};
    // The pictures stand at either end, and the caption between them is wide enough that two or three short
    // words keep to one line: wrapped, they would crowd the plate's edges.
    constexpr float kEnds = 162;
    // The left picture, 80 wide and centred at -162, ends at -122, and this box begins at -120.
    constexpr Vec2 kCaptionBox{240, 84};
    // Both offers get the same place, since checkdownbtn and turnOffers keep at most one of them
    // active.
    const auto offer = [&](kit::Hue hue, Picture sign, std::string_view key, ClickHandler onClick) -> Node& {
        Node& button = kit::pressable(*panelRect, {0, kOffersY}, kSize, std::move(onClick));
        kit::slab(button, {}, kSize, hue);
        kit::icon(button, sign, {-kEnds, 8}, 80);
        kit::caption(button, key, {0, 8}, kCaptionBox, kit::outlined(42, hue));
        return button;
    };

    adsbt = offer(kit::Hue::Violet, "panels/no_ads", "No ads", ON_CLICK(PlayPanel::clicknoads));
    kit::sway(kit::icon(*adsbt, "ui/coin_pile_small", {kEnds + 2, 10}, 84).node());

    adBt = offer(kit::Hue::Gold, "ui/video", "Play", ON_CLICK(PlayPanel::ClickPlay_Ads));
    kit::icon(*adBt, "ui/halo", {kEnds, 8}, 150);
    kit::breathe(kit::icon(*adBt, MyResources::skillSprites_C, {kEnds, 8}, 88).node(), 0.06f);
    kit::label(*adBt, {kEnds + 32, -22}, {64, 44}, kit::outlined(32, kit::Hue::Gold), "+1");

    addlist = kit::group(*panelRect, {0, kOffersY});
    kit::roundButton(*addlist, {-274, 0}, "ui/arrow_left", ON_CLICK(PlayPanel::clickadd_1));
    kit::roundButton(*addlist, {274, 0}, "ui/arrow_right", ON_CLICK(PlayPanel::clickadd1));
}

void PlayPanel::layOutMask() {
    // Four times the design size keeps the screen covered even when the panel is raised or the
    // window has another shape. Show turns the mask on for the unlocking alone.
    maskObj = kit::group(*panelRect, {}, kDesignSize * 4).setActive(false);
    kit::dimmer(*maskObj, 0.6f).add<Button>(ON_CLICK(PlayPanel::CloseMask));

    Node& bubble = kit::card(*maskObj, {0, 104}, {560, 200}, kit::Card::Speech);
    // The tail sits on the bubble's lower edge, at 104 - 99 = 5 in the panel, and so points down
    // to the slots at -100.
    kit::image(bubble, "ui/speech_tail", {0, -99}, {48, 34});
    kit::caption(bubble, "Boosters! Pick one, and start the level with a special piece.", {0, 6}, {490, 150},
                 kit::ink(34));
    kit::button(*maskObj, {0, -264}, {.size = {380, 124}, .caption = "OK"}, ON_CLICK(PlayPanel::CloseMask));
}

void PlayPanel::showLook(Look look) {
    struct Pictures {
        const char* frame;
        const char* sea;
    };
    // Indexed by the value of Look, so the rows must keep the enum's order; at() throws if a new
    // look has no row.
    static constexpr std::array kLooks{Pictures{"ui/frame", "panels/sea_calm"},
                                       Pictures{"panels/frame_hard", "panels/sea_dusk"},
                                       Pictures{"panels/frame_very_hard", "panels/sea_deep"}};
    const Pictures& pictures = kLooks.at(static_cast<std::size_t>(look));
    frame_->picture = pictures.frame;
    sea_->picture = pictures.sea;
    hardTag_->setActive(look == Look::Hard);
    veryHardTag_->setActive(look == Look::VeryHard);
}

}  // namespace ostrel
