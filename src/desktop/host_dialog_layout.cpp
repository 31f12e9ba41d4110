/*
 * Builds the contents of each kind of host dialog from the kit's parts. layOut picks the layout
 * for the prompt; each layout starts with addFrame, which sets the frame that advance scales, and
 * then fills the returned page. Ads also leave a progress bar and dancers for advance to move,
 * while the rest end in buttons that call Accept or Cancel. Every kit button used here has to pass
 * through makeInstant to work while the game's clock is stopped.
 */
#include "desktop/host_dialog.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"

namespace ostrel {
namespace {

using kit::Hue;

constexpr float kPageWidth = 544;
constexpr float kTextWidth = 480;
constexpr float kVideoSeconds = 4;
constexpr float kInterstitialSeconds = 3;
constexpr int kRatingStars = 5;

// The kit's buttons click after a tween, which would never end while the clock stands still.
class InstantButton final : public Clickable {
public:
    explicit InstantButton(ClickHandler handler) { bind(std::move(handler)); }

    // The scale is set directly, with no tween, for the same reason.
    void onPointerDown() override { node().pose().scale = {0.94f, 0.94f}; }
    void onPointerUp() override { node().pose().scale = {1, 1}; }
    void onPointerClick() override { runHandlers(); }
};

// Keeps the kit button's look but moves its click to an InstantButton. Only the first handler is
// carried over, so the button must have been given its handler before this.
void makeInstant(kit::Slab& button) {
    auto& animated = button.node().require<ButtonAnimation>();
    // Left enabled, the animation would answer the same click as well.
    animated.setEnabled(false);
    button.node().add<InstantButton>(animated.handlers().front());
}

void addButton(Node& page, float x, Hue hue, std::string_view caption, ClickHandler onClick) {
    // The centre sits 84 above the page's lower edge: on a page 520 high, y is 84 - 260 = -176.
    const Vec2 at{x, 84 - page.size().y / 2};
    makeInstant(
        kit::button(page, at, {.hue = hue, .size = {236, 104}, .caption = caption}, std::move(onClick)));
}

}  // namespace

void HostDialog::layOut(const HostPrompt& prompt) {
    const bool isAd = prompt.kind == HostPrompt::Kind::Video || prompt.kind == HostPrompt::Kind::Interstitial;
    // Ads darken the game behind them more than the other dialogs do.
    kit::dimmer(node(), isAd ? 0.94f : 0.75f);
    switch (prompt.kind) {
        case HostPrompt::Kind::Purchase: return layOutPurchase(prompt.detail);
        case HostPrompt::Kind::Login: return layOutLogin(prompt.detail);
        case HostPrompt::Kind::Rating: return layOutRating();
        case HostPrompt::Kind::Notice: return layOutNotice(prompt.detail);
        case HostPrompt::Kind::Video:
            // An ad's running time has to be set before the first advance, which divides by it
            // once there is a progress bar.
            runningTime_ = kVideoSeconds;
            return layOutAd("Test video", "Watch to the end to get your reward.");
        case HostPrompt::Kind::Interstitial:
            runningTime_ = kInterstitialSeconds;
            return layOutAd("Test ad", "The game goes on in a moment.");
    }
}

Node& HostDialog::addFrame(std::string_view title, float pageHeight) {
    const kit::Dialog dialog = kit::dialogFrame(
        node(), {.title = title, .page = {kPageWidth, pageHeight}, .close = ON_CLICK(HostDialog::Cancel)});
    // The close button comes from the kit as well, so it needs the same treatment as the others.
    makeInstant(dialog.close->require<kit::Slab>());
    frame_ = dialog.frame;
    return dialog.page;
}

void HostDialog::addChoices(Node& page, std::string_view acceptCaption) {
    // Centres 252 apart and buttons 236 wide leave a gap of 16 between the two.
    addButton(page, -126, Hue::Teal, "Cancel", ON_CLICK(HostDialog::Cancel));
    addButton(page, 126, Hue::Green, acceptCaption, ON_CLICK(HostDialog::Accept));
}

void HostDialog::layOutPurchase(const std::string& price) {
    Node& page = addFrame("Test purchase", 520);
    Node& card = kit::card(page, {0, 140}, {kTextWidth, 180});
    kit::icon(card, "ui/gift", {-130, 0}, 140);
    kit::label(card, {80, 0}, {260, 100}, kit::outlined(68, Hue::Gold), price);
    kit::caption(page, "This is only a test. No money is charged.", {0, -34}, {kTextWidth, 120},
                 kit::ink(36));
    addChoices(page, "Buy");
}

void HostDialog::layOutAd(std::string_view title, std::string_view note) {
    Node& page = addFrame(title, 560);
    Node& screen = kit::card(page, {0, 90}, {kTextWidth, 320}, kit::Card::Deep);
    kit::caption(screen, "Not a real ad", {0, 104}, {420, 60}, kit::outlined(38));
    for (const char* picture : {"pieces/crab", "pieces/starfish", "pieces/turtle"}) {
        // The number of dancers so far serves as the index, 0 to 2, so the 3 must match the length
        // of the picture list. Their order is also the order of the hops, with the crab leading.
        const float x = kit::spread(static_cast<int>(dancers_.size()), 3, 142);
        dancers_.emplace_back(kit::icon(screen, picture, {x, -62}, 128).node());
    }
    // Having a progress bar is what makes advance end the dialog by itself, so an ad gets no
    // accept button. Closing the frame before then cancels it.
    progress_ = kit::progressBar(page, {0, -116}, {kTextWidth, 40}).fill;
    kit::caption(page, note, {0, -204}, {kTextWidth, 100}, kit::ink(32));
}

void HostDialog::layOutLogin(const std::string& user) {
    Node& page = addFrame("Test login", 520);
    Node& card = kit::card(page, {0, 150}, {kTextWidth, 160});
    kit::icon(card, "pieces/fish", {-150, 0}, 124);
    kit::label(card, {70, 0}, {290, 80}, kit::ink(44), user);
    kit::caption(page, "No account or password is needed. Your progress stays on this computer.", {0, -24},
                 {kTextWidth, 150}, kit::ink(32));
    addChoices(page, "Log in");
}

void HostDialog::layOutRating() {
    Node& page = addFrame("Test rating", 460);
    Node& card = kit::card(page, {0, 130}, {kTextWidth, 140});
    for (int i = 0; i < kRatingStars; ++i) {
        Node& star = kit::icon(card, "ui/star_empty", {kit::spread(i, kRatingStars, 90), 0}, 86).node();
        // Stars count from 1 for Rate, so clicking the third lights three. Choosing stars leaves
        // the dialog open; only OK accepts it, with or without a choice.
        star.add<InstantButton>(ON_CLICK(HostDialog::Rate, i + 1));
        // The lit picture lies over the empty one as its child and starts hidden. Rate relies on
        // litStars_ being in the same order as the stars.
        litStars_.emplace_back(kit::icon(star, "ui/star", {}, 86).node().setActive(false));
    }
    kit::caption(page, "This is only a test. Nothing is sent anywhere.", {0, -14}, {kTextWidth, 110},
                 kit::ink(34));
    addButton(page, 0, Hue::Green, "OK", ON_CLICK(HostDialog::Accept));
}

void HostDialog::layOutNotice(std::string_view textKey) {
    Node& page = addFrame("Saved game", 440);
    kit::caption(page, textKey, {0, 70}, {kTextWidth, 250}, kit::ink(34));
    // One button is enough, as a notice carries no action and closing it has the same effect as
    // OK.
    addButton(page, 0, Hue::Green, "OK", ON_CLICK(HostDialog::Accept));
}

}  // namespace ostrel
