#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "frame/button_animation.h"
#include "frame/kit/hue.h"

// Binds a member function of `this` under its own name, with any arguments:
// ON_CLICK(PlayPanel::ClickPlay), ON_CLICK(ShopPanel::Buy, index).
#define ON_CLICK(method, ...) ON_CLICK_OF(*this, method __VA_OPT__(, ) __VA_ARGS__)
// The same for another component.
#define ON_CLICK_OF(owner, method, ...)         \
    ::ostrel::kit::clickHandler(#method, owner, \
                                &method __VA_OPT__(, ) __VA_ARGS__)  // NOLINT(bugprone-macro-parentheses)

namespace ostrel::kit {

template <class Owner, class Method, class... Args>
ClickHandler clickHandler(const char* name, Owner& owner, Method method, Args... args) {
    if constexpr (std::is_member_function_pointer_v<Method>) {
        return {name, {&owner, [&owner, method, args...] { std::invoke(method, owner, args...); }}};
    } else {
        return {name, {&owner, [method, args...] { method(args...); }}};
    }
}

enum class Shape { Pill, Tile, Round };

// Nothing that a finger is to tap is smaller than this across: neither the face that shows, nor the area that
// takes the press. The kit's buttons grow to it, whatever size they are asked for.
inline constexpr float kSmallestTarget = 88;
// The sizes of the smallest buttons, shadow and all: the short side of a pill or a tile, and a round one.
inline constexpr float kSmallestSlab = 97;
inline constexpr float kSmallestRound = 107;

// Write it with designated initialisers: {.hue = Hue::Gold, .caption = "Free", .icon = "ui/video"}.
struct ButtonLook {
    Hue hue = Hue::Green;
    Vec2 size{340, 116};
    std::string_view caption{};  // a key of the text table
    Picture icon{};              // before the caption; alone in the middle of a tile or a round button
    Picture currency{};          // after the caption, and followed by the `price` label
    Shape shape = Shape::Pill;
    float inset = 0.22f;  // on a pill, the room at either end before the icon or the caption, by the height
};

// A thick, glossy button.
class Slab final : public Component {
public:
    explicit Slab(const ButtonLook& look) : shape_(look.shape), hue_(look.hue) {}

    Ref<Image> face;
    Ref<Image> icon;   // absent without one
    Ref<Label> label;  // on every pill, so that code may write a caption of its own
    Ref<Label> price;  // absent without a currency

    void setHue(Hue hue);
    // An unavailable button is grey, and neither moves nor clicks.
    void setAvailable(bool available);
    bool available() const { return available_; }

private:
    void repaint();

    Shape shape_;
    Hue hue_;
    bool available_ = true;
};

Slab& button(Node& parent, Vec2 at, const ButtonLook& look, ClickHandler onClick);
Slab& roundButton(Node& parent, Vec2 at, Picture icon, ClickHandler onClick, Hue hue = Hue::Teal,
                  float size = kSmallestRound);
Slab& tileButton(Node& parent, Vec2 at, Picture icon, ClickHandler onClick, Hue hue = Hue::Teal,
                 float size = 136);
// Gold, with the mark of a rewarded video.
Slab& videoButton(Node& parent, Vec2 at, std::string_view caption, ClickHandler onClick,
                  Vec2 size = {340, 116}, float inset = ButtonLook{}.inset);
// Buttons that stand side by side, as tabs or the choices of a menu do, show their captions at one size: that
// of the caption which has to shrink most to fit its face. Call it once their captions are written.
void shareCaptionSize(std::initializer_list<Ref<Slab>> buttons);
// Coral with a cross, as small as a button may be.
Slab& closeButton(Node& parent, Vec2 at, ClickHandler onClick);
// An empty node that behaves as a button, to be filled with anything.
Node& pressable(Node& parent, Vec2 at, Vec2 size, ClickHandler onClick);
// The looks of a button and no more, for titles and plaques.
Image& slab(Node& parent, Vec2 at, Vec2 size, Hue hue, Shape shape = Shape::Pill);

// A sliding switch. It only shows a state: its handler changes the setting, and then calls setOn.
class Toggle final : public Component {
public:
    Toggle(Image& track, Node& knob) : track_(track), knob_(knob) {}

    void setOn(bool on);
    bool on() const { return on_; }

private:
    Ref<Image> track_;
    Ref<Node> knob_;
    bool on_ = false;
};

Toggle& toggle(Node& parent, Vec2 at, ClickHandler onClick);

}  // namespace ostrel::kit
