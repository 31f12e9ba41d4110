/*
 * Builds the common parts of a panel: a dimmer that blocks the pointer, a body, and a frame with
 * page, title and optional close button. dialog goes through body, which records bg and rect in
 * the panel, and then dialogFrame, which can also be used alone under another parent.
 */
#include "frame/kit/dialog.h"

#include <algorithm>

#include "frame/kit/kit.h"

namespace ostrel::kit {

namespace {

Label& addTitle(Node& frame, std::string_view key, float y, float width) {
    for (const float side : {-1.0f, 1.0f}) {
        // The negative side in the scale mirrors the right sprig; for a width of 420 they stand at
        // -208 and 208.
        Node& sprig = icon(frame, "ui/sprig", {side * (width / 2 - 2), y + 34}, 132).node();
        sway(sprig.setScale({-side, 1}), 3, 3.6f, side / 4);
    }
    slab(frame, {0, y}, {width, 120}, Hue::Violet);
    return caption(frame, key, {0, y + 7}, {width - 56, 88}, outlined(52, Hue::Violet));
}

}  // namespace

Node& dimmer(Node& parent, float dimming) {
    Node& node = parent.addChild("Dimmer").fillParent().setBlocksPointer(true);
    node.add<Image>(rgb(0x04183a, dimming));
    return node;
}

Node& body(MyUIBase& panel, float dimming) {
    panel.bg = dimmer(panel.node(), dimming);
    return clearBody(panel);
}

Node& clearBody(MyUIBase& panel) {
    panel.rect = panel.node().addChild("Body").fillParent();
    return *panel.rect;
}

Dialog dialog(MyUIBase& panel, const DialogLook& look) {
    return dialogFrame(body(panel), look);
}

Dialog dialogFrame(Node& parent, const DialogLook& look) {
    constexpr float kWidestTitle = 420;
    const Vec2 size = look.page + Vec2{2 * kFrameSide, kFrameTop + kFrameBottom};
    // A little below the middle, to balance the title.
    Node& frame = image(parent, "ui/frame", {0, -24}, size).node().setName("Frame");
    // Half the difference of the margins shifts the page so that kFrameTop stays free above it and
    // kFrameBottom below.
    Node& page =
        image(frame, "ui/page", {0, (kFrameBottom - kFrameTop) / 2}, look.page).node().setName("Page");

    const float top = size.y / 2;
    Node& heading = group(frame).setName("Heading");
    // Taking 216 off leaves 108 free at either end, of which the close button, 107 wide and
    // centred 36 in, needs 89.5.
    Label& title = addTitle(heading, look.title, top - 8, std::min(kWidestTitle, size.x - 216));
    Node* close = nullptr;
    // Without a named handler there is no button, and the returned close is null.
    if (!look.close.name.empty())
        close = &closeButton(heading, {size.x / 2 - 36, top - 26}, look.close).node();
    if (MyUIBase* panel = MyUIBase::owning(parent)) panel->headings.emplace_back(heading);
    return {frame, page, title, close, heading};
}

}  // namespace ostrel::kit
