/*
 * Lays out the offer of more moves: the prize on top, the player's coins, and two button groups in
 * the same place, of which Show makes one visible. It fills `bt1`, `bt2`, `coinTexts` and
 * `MycoinTexts`, which Show and ResetUI use without checking, so it has to run before them.
 */
#include "data/texts.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/resources.h"
#include "play/panels/buy_moves_panel.h"

namespace ostrel {

namespace {

void addPrize(Node& page) {
    Node& sea = kit::image(page, "panels/sea_calm", {0, 196}, {496, 220}).node();
    kit::rays(sea, {-70, 0}, 290);
    Node& ring = kit::icon(sea, "panels/life_ring", {-70, 0}, 204).node();
    // The label hangs from the ring itself and so bobs and sways with it. Its number comes from
    // `kMoves`, the same that Reward adds.
    kit::label(kit::sway(kit::bob(ring, 5), 4), {0, 4}, {104, 84}, kit::outlined(66, kit::Hue::Violet),
               fmt::format("+{}", LoseBuyStepPanel::kMoves));
    kit::icon(sea, "ui/halo", {132, 4}, 210);
    kit::bob(kit::icon(sea, MyResources::skillSprites_X[0], {132, 4}, 140).node(), 8, 2, 0.3f);
    kit::twinkles(sea, {}, {400, 150});
}

}  // namespace

void LoseBuyStepPanel::layOut() {
    // Behind it is a level that takes no more touches.
    canEesClose = false;
    // The dialog's own close button declines too. In the group with the video it is the only way
    // to do so, since that one has no button for giving up.
    const kit::Dialog dialog = kit::dialog(
        *this,
        {.title = "Out of moves!", .page = {544, 660}, .close = ON_CLICK(LoseBuyStepPanel::ClickClose)});
    Node& page = dialog.page;
    addPrize(page);
    kit::label(page, {0, 26}, {480, 96}, kit::ink(32),
               translate("Play on with * more moves and a manta ray!", kMoves));
    MycoinTexts = kit::counter(dialog.frame, "ui/coin", {8, -432}, 240).label;

    constexpr Vec2 kSize{452, 116};
    const kit::ButtonLook forCoins{.size = kSize, .caption = "Play on", .currency = "ui/coin"};
    bt1 = kit::group(page);
    // Both groups put their price label into `coinTexts`, so Show can write the price to all
    // without asking which group is visible.
    coinTexts.push_back(
        kit::button(*bt1, {0, -106}, forCoins, ON_CLICK(LoseBuyStepPanel::ClickBuyStep)).price);
    kit::videoButton(*bt1, {0, -238}, "Free", ON_CLICK(LoseBuyStepPanel::ClickLookStepAds), kSize);

    bt2 = kit::group(page);
    coinTexts.push_back(
        kit::button(*bt2, {0, -106}, forCoins, ON_CLICK(LoseBuyStepPanel::ClickBuyStep2)).price);
    kit::button(*bt2, {0, -238},
                {.hue = kit::Hue::Coral, .size = {320, kit::kSmallestSlab}, .caption = "Give up"},
                ON_CLICK(LoseBuyStepPanel::ClickClose));
}

}  // namespace ostrel
