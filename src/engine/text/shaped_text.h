#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/text/label.h"

using PangoLayout = struct _PangoLayout;

namespace ostrel {

// A text broken into lines and sized to fit a box. Lengths are art pixels from the centre of the box, y
// upward.
class ShapedText final {
public:
    // A side of the box that is 0 sets no limit. `language` is a tag such as "ja".
    ShapedText(const std::string& text, const TextStyle& style, Vec2 box, std::string language);

    bool isFor(Vec2 box, const std::string& language) const;
    const Label::Fit& fit() const { return fit_; }
    // Equal for texts that look the same.
    std::uint64_t key() const { return key_; }

    // `detail` is pixels for each art pixel.
    Rect bitmapArea(float detail) const;
    Bitmap rasterise(float detail) const;

private:
    // Both are in the layout's own units.
    Vec2 measure() const;
    Vec2 wrapTo(float width);

    // Both in the layout's units: the first baseline from the middle of the box, and the height that the text
    // takes.
    struct Placement {
        float baseline;
        float height;
    };
    // How far the first line's ink reaches above its baseline, and the last line's below its own.
    struct Reach {
        float above;
        float below;
    };

    float scaleToFit(Vec2 extent) const;
    void chooseLines();
    void balanceLines(float width);
    // With the capitals of a line centred, as Latin letters are placed.
    Placement latinPlacement() const;
    Reach inkReach() const;
    // None where the letters need no more room than Latin letters, and are placed as those.
    std::optional<Placement> clearOfMarks();
    void placeLines(const std::optional<Placement>& clearOfMarks);

    std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
    TextStyle style_;
    Vec2 box_;
    std::string language_;
    bool rightToLeft_ = false;
    float linePitch_ = 0;  // in the layout's units
    float scale_ = 1;      // art pixels for each of those
    Label::Fit fit_;
    std::vector<Vec2> lineOrigins_;  // the left ends of the baselines
    Rect ink_;
    std::uint64_t key_ = 0;
};

}  // namespace ostrel
