#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace ostrel {

class Renderer;
class ShapedText;

enum class Blend { Normal, Additive };

// What Component::draw draws with. Coordinates are art pixels around the node's pivot; the node's transform,
// alpha, clipping and order are applied on top.
class Painter final {
public:
    struct Corner {
        Vec2 position;
        Vec2 part;  // the point of the picture that it shows, as fractions of its bounds from the bottom left
        Colour colour;
    };

    // `toPixels` leads from art pixels to the window's, which `clip` is in.
    Painter(Renderer& renderer, const Affine& toPixels, const Rect& clip, float alpha, float artPixelsPerUnit)
        : renderer_(renderer),
          toPixels_(toPixels),
          clip_(clip),
          alpha_(alpha),
          artPixelsPerUnit_(artPixelsPerUnit) {}

    // Of the node's own units, which its rectangle is in.
    float artPixelsPerUnit() const { return artPixelsPerUnit_; }

    // False if nothing within `margin` of the rectangle can be seen.
    bool mayShow(const Rect& rect, float margin) const;

    // No picture draws nothing.
    void picture(Picture picture, const Affine& placement, Colour colour, Blend blend);

    // Stretches a part of a picture, given as fractions of its bounds from the bottom left, over four
    // corners: bottom left, bottom right, top right, top left. No picture draws the plain colour.
    void quad(Picture picture, Rect part, const std::array<Vec2, 4>& corners, Colour colour, Blend blend);

    // The same for any convex shape. `enlargement` is about how many times its own size the picture comes
    // out.
    void polygon(Picture picture, std::span<const Corner> corners, Blend blend, float enlargement);

    // With the centre of the text's box at `centre`.
    void text(const ShapedText& text, Vec2 centre, Colour colour, Blend blend);

private:
    // Makes these the renderer's next polygon, and answers whether any of it would show.
    bool place(std::span<const Corner> corners, Blend blend);

    Renderer& renderer_;
    Affine toPixels_;
    Rect clip_;
    float alpha_;
    float artPixelsPerUnit_;
};

// The rectangle's corners, showing that part of a picture.
std::array<Painter::Corner, 4> cornersOf(const Rect& rect, const Rect& part, Colour colour);

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

}  // namespace ostrel
