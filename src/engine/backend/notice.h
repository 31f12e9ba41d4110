// A message in a window of its own, drawn by the game with its own pictures and text, for when the system has
// no way to show one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "engine/text/label.h"

namespace ostrel {

// What the window shows. Lengths are design pixels from its middle, y upward.
struct Notice {
    // A picture, nine-sliced to fill its rectangle, or else a text that shrinks, then wraps, to fit it.
    struct Layer {
        Picture picture;
        std::string text;
        TextStyle style;
        Rect at;
        float sliceScale = 1;   // how large the picture's slice borders are drawn
        bool onButton = false;  // shrinks a little while the button is held down
    };

    Vec2 size;
    Colour background;
    std::vector<Layer> layers;  // the first at the back
    Rect button;                // where a click ends it
    std::string language = "en";
};

// Shows it until the player clicks its button, presses Return or Escape, or closes the window. Raises an
// Error of one line when there is no display, or the pictures or fonts that it needs are missing.
void showNotice(const char* title, const Notice& notice);

// At `scale` pixels for each design pixel, with the button up or held down.
Bitmap drawNotice(const Notice& notice, float scale, bool held);

}  // namespace ostrel
