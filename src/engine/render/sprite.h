#pragma once

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace ostrel {

// A picture at its own size, with its pivot on the node's.
class Sprite final : public Drawable {
public:
    explicit Sprite(Picture shown = {}) : picture(shown) {}

    void draw(Painter& painter) override;

    Picture picture;
};

// A picture that fills its node's rectangle; nine-sliced if the picture has slice borders.
class Image final : public Drawable {
public:
    enum class Fit {
        Stretch,
        Contain,  // as large as fits, in its own proportions
        Cover,    // in its own proportions, and cut to the rectangle
    };
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    explicit Image(Picture shown = {}, Fit fitting = Fit::Stretch) : picture(shown), fit(fitting) {}
    // A plain rectangle of one colour.
    explicit Image(Colour plain) : solid_(true) { colour = plain; }

    void draw(Painter& painter) override;

    Picture picture;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::FromLeft;
    // How much of it shows, from 0 to 1. A nine-sliced bar gets shorter and keeps its ends; others are cut.
    float fillAmount = 1;

private:
    bool solid_ = false;
};

}  // namespace ostrel
