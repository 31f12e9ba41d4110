/*
 * Keeps a short list of timed marks and paints those that are still running. Flashes, warnings and
 * sights all enter through one method, which turns the cell into a position, stamps the game time
 * and throws out marks that have run out. Drawing changes nothing in the list: it works out each
 * mark's progress from the clock and derives size, turn and opacity from that.
 */
#include "specials/cell_marks.h"

#include <algorithm>

#include "engine/engine.h"
#include "specials/cell_lookups.h"

namespace ostrel {

namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr Colour kFlashColour = rgb(0xd9a640);
constexpr Colour kWarningColour = rgb(0xffa63d);

}  // namespace

void CellMarks::flash(Cell cell) {
    add(Kind::Flash, cell, kFlashSeconds);
}

void CellMarks::warn(const std::vector<Cell>& cells, float duration) {
    for (const Cell cell : cells) add(Kind::Warning, cell, duration);
}

void CellMarks::aim(Cell cell, float duration) {
    add(Kind::Sight, cell, duration);
}

void CellMarks::add(Kind kind, Cell cell, float duration) {
    if (!board_view::hasFloor(cell)) return;
    const double now = gameSeconds();
    const Vec2 position = board_view::centreOf(cell) * kArtPixelsPerWorldUnit;
    // A mark replaces its like on the same cell, or crossing waves would add up to a glare.
    std::erase_if(marks_, [&](const Mark& mark) {
        // Finished marks are dropped only here, when another is added, so draw has to skip them
        // itself. Positions can be compared exactly because the same cell goes through the same
        // sum each time.
        return now > mark.start + mark.duration || (mark.kind == kind && mark.position == position);
    });
    marks_.push_back({kind, position, now, duration});
}

void CellMarks::draw(Painter& painter) {
    if (marks_.empty()) return;
    const Picture square = "effects/blast_cell";
    const Picture sight = "effects/blast_reticle";
    for (const Mark& mark : marks_) {
        const float t = static_cast<float>(gameSeconds() - mark.start) / mark.duration;
        if (t >= 1) continue;
        const auto placed = [&mark](float scale, float degrees = 0) {
            return Affine::from(mark.position, degrees, {scale, scale});
        };
        switch (mark.kind) {
            case Kind::Flash:
                // Shrinks and fades at once: halfway through, the scale is 0.95 and the opacity
                // 0.425.
                painter.picture(square, placed(mix(1.05f, 0.85f, t)), kFlashColour.withAlpha(0.85f * (1 - t)),
                                Blend::Additive);
                break;
            case Kind::Warning:
                painter.picture(square, placed(1), kWarningColour.withAlpha(0.7f * t), Blend::Additive);
                break;
            case Kind::Sight: {
                // The easing starts fast and settles slowly, for the size and the quarter turn
                // alike. Opacity ignores it and is full after a quarter of the time.
                const float closing = eased(Ease::OutCubic, t);
                painter.picture(sight, placed(mix(1.8f, 0.95f, closing), 90 * closing),
                                kWhite.withAlpha(std::min(1.0f, 4 * t)), Blend::Normal);
                break;
            }
        }
    }
}

}  // namespace ostrel
