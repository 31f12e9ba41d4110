// Keeps track of the free room on a texture that many bitmaps share.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

namespace ostrel {

class SheetSpace final {
public:
    static constexpr int kWidth = 4096;

    // In pixels from the top left.
    struct Area {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    explicit SheetSpace(int height) : free_(height / kCell, Row().set()) {}

    // The topmost place that is large enough, if there is one.
    std::optional<Area> take(int width, int height);
    void giveBack(const Area& area) { mark(area, true); }

private:
    // Room is dealt out in squares of this many pixels.
    static constexpr int kCell = 16;
    static constexpr int kColumns = kWidth / kCell;
    using Row = std::bitset<kColumns>;

    static int cellsFor(int pixels) { return (pixels + kCell - 1) / kCell; }
    void mark(const Area& area, bool free);

    std::vector<Row> free_;
};

}  // namespace ostrel
