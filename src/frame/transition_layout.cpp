/*
 * Builds the loading screen and keeps the parts that LoadingObj changes later. It must run before
 * Init, which draws from `sprites_Img` and writes to the image, bar and label.
 */
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/transition.h"

namespace ostrel {

void LoadingObj::layOut() {
    node().makeCanvas().setOrder(draw_order::kLoadingScreen).setBlocksPointer(true);
    // Only the page is transparent; the canvas above it blocks the pointer even while nothing
    // shows.
    Node& page = kit::group(node()).fillParent().setAlpha(0);
    canvasGroup = page;
    kit::image(page, "title/water", {}, {}).node().fillParent();
    kit::risingBubbles(page, {0, -40}, 960, 1700).setAnchor(anchor::kBottom);

    sprites_Img = {"title/octopus", "title/submarine", "title/oyster", "title/whale"};
    kit::rays(page, {0, 130}, 860, kWhite.withAlpha(0.4f));
    image = kit::icon(page, {}, {0, 130}, 500);
    kit::sway(kit::bob(image->node(), 12, 1.8f), 3, 2.4f);

    kit::caption(page, "Loading...", {0, -200}, {560, 70}, kit::outlined(46));
    const kit::Bar bar = kit::progressBar(page, {0, -280}, {520, 56});
    fillImg = bar.fill;
    fillText = bar.label;
}

}  // namespace ostrel
