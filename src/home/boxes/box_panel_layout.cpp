/*
 * Builds the two pages of a reward box panel: the filling page as a dialog with a bar, and the
 * opening page with the box, its buttons and its effects. The nodes are kept in the panel's
 * fields, through which the rest of the class switches them on and off and fills in the texts.
 * addCard is called later, for each prize as it comes out. The buttons must exist before they get
 * their second names, so that step comes last.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/boxes/box_panel.h"
#include "home/gifts/prize_icon.h"

namespace ostrel {

namespace {

constexpr Vec2 kBoxAt{0, -170};  // the middle of its rim
constexpr Vec2 kButtonAt{0, -500};
constexpr Vec2 kCardSize{212, 280};

}  // namespace

void BoxPanelBase::layOut() {
    kit::body(*this);
    layOutFillingPage();
    layOutOpeningPage();
    nameButtonsAfterOwnClass();
}

// A script may then ask for "BoxPanelBase::Close" or, to be sure of the box, for "StarBoxPanel::Close".
void BoxPanelBase::nameButtonsAfterOwnClass() const {
    for (const Ref<Node>& button : {fillingClose_, btObj, claimBtObj, freeAdsObj, closeObj}) {
        auto& clickable = button->require<Clickable>();
        // Keeps the part from the colons on: "BoxPanelBase::Close" gives "::Close", which becomes
        // "StarBoxPanel::Close" in that panel. The handler bound next has no action, so it serves
        // only as a name.
        const std::string& name = clickable.handlers().front().name;
        clickable.bind({panelName(typeid(*this)) + name.substr(name.find("::")), {}});
    }
}

Skeleton& BoxPanelBase::addBox(Node& parent, Vec2 at) const {
    auto& box = parent.addChild("Box", at).add<Skeleton>("reward_box");
    box.setSkin(kind_.skin);
    box.play("idle2", true);
    return box;
}

void BoxPanelBase::layOutFillingPage() {
    const kit::Dialog dialog = kit::dialogFrame(
        *rect, {.title = kind_.title, .page = {544, 620}, .close = ON_CLICK(BoxPanelBase::Close)});
    panel1 = dialog.frame;
    fillingClose_ = dialog.close;
    Node& grotto = kit::image(dialog.page, "boxes/grotto", {0, 112}, {496, 348}).node();
    addBox(grotto, {0, -22}).node().setScale(0.84f);
    kit::twinkles(grotto, {}, {360, 220});

    const kit::Bar bar = kit::progressBar(dialog.page, {0, -118}, {440, 60});
    fill_ = bar.fill;
    count_ = bar.label;
    text = kit::label(dialog.page, {0, -222}, {480, 110}, kit::ink(38));
}

void BoxPanelBase::layOutOpeningPage() {
    panel2 = rect->addChild("Opening").fillParent();
    // Darker than a dialog needs, as there is no page behind all this.
    night_ = bg->addChild("Night").fillParent();
    // This hangs from bg and not from the opening page, so the code that changes pages has to
    // switch it separately.
    night_->add<Image>(rgb(0x062458, 0.88f));
    kit::icon(*panel2, "ui/halo", kBoxAt, 1100).colour = rgb(0x2bb4dc, 0.8f);
    kit::rays(*panel2, kBoxAt, 900, rgb(0x9fe8ff, 0.45f));
    kit::risingBubbles(*panel2, {0, -420}, 640, 800);
    // Shown once the last card is out, and hidden again by clearCards.
    boxFx = kit::group(*panel2, kBoxAt + Vec2{0, 30});
    kit::rays(*boxFx, {}, 860);
    kit::twinkles(*boxFx, {}, {560, 380});

    kit::ribbon(*panel2, kind_.title, {0, 440}, 540);
    kit::image(*panel2, "boxes/sand_mound", kBoxAt + Vec2{0, -110}, {680, 260});
    skeleton = addBox(*panel2, kBoxAt);
    // The middle last, as every card rises through it.
    for (const float column : {-1.0f, 1.0f, 0.0f}) {
        // These nodes only mark places. A card 212 wide and a gap of 14 put them at x -226, 226
        // and 0.
        poss.emplace_back(kit::group(*panel2, {column * (kCardSize.x + 14), 206}));
    }

    constexpr Vec2 kWide{400, 124};
    // This button and the next two share one spot, which works because the panel shows only one of
    // them at a time.
    btObj = kit::breathe(kit::button(*panel2, kButtonAt, {.size = kWide, .caption = "Open"},
                                     ON_CLICK(BoxPanelBase::ClickOpenBox))
                             .node(),
                         0.02f);
    claimBtObj = kit::button(*panel2, kButtonAt, {.size = kWide, .caption = "Claim"},
                             ON_CLICK(BoxPanelBase::ClickClaim))
                     .node();
    freeAdsObj = kit::videoButton(*panel2, kButtonAt, "Open another",
                                  ON_CLICK(BoxPanelBase::ClickOpenBox_Free), {480, 124})
                     .node();
    closeObj = kit::closeButton(*panel2, {300, 462}, ON_CLICK(BoxPanelBase::Close)).node();
}

// The card is made at the origin; BuildObj then moves it above the box and starts its flight.
Node& BoxPanelBase::addCard(const Prize& prize) {
    Node& card = kit::card(*panel2, {}, kCardSize, kit::Card::Gold);
    kit::icon(card, "ui/halo", {0, 44}, 220);
    addPrizeIcon(card, {0, 36}, 164, prize.type, prize.count);
    kit::caption(card, prize.name, {0, -88}, {kCardSize.x - 28, 64}, kit::ink(27));
    return card;
}

}  // namespace ostrel
