#pragma once

#include <string_view>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "frame/panel.h"

namespace ostrel::kit {

// How far the frame's picture, shadow included, reaches beyond the page.
inline constexpr float kFrameSide = 36;
inline constexpr float kFrameTop = 82;
inline constexpr float kFrameBottom = 58;

struct DialogLook {
    std::string_view title{};  // a key of the text table; empty for a title that code writes
    Vec2 page{544, 580};       // the cream page; the frame is 72 wider and 140 higher
    ClickHandler close{};      // without one there is no close button
};

struct Dialog {
    Node& frame;
    Node& page;  // put the widgets here
    Label& title;
    Node* close;
    Node& heading;  // the title plate and the close button, which hide while another dialog is in front
};

// Gives the panel its dimmed background and a body that covers the screen, and returns the body.
Node& body(MyUIBase& panel, float dimming = 0.66f);
// The same for a panel that leaves the screen behind it in view and in use.
Node& clearBody(MyUIBase& panel);

// A body with the teal frame, the cream page, the violet title and the close button in its middle.
// Of the dialogs of panels that are open, only the one in front shows its title and close button.
Dialog dialog(MyUIBase& panel, const DialogLook& look);
// The frame alone, for a dialog that is not a panel of its own.
Dialog dialogFrame(Node& parent, const DialogLook& look);

// Darkens all of its parent, and blocks the pointer.
Node& dimmer(Node& parent, float dimming = 0.66f);

}  // namespace ostrel::kit
