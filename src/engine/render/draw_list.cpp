/*
 * Gathers polygons into batches of one texture each, keeping the order of those that may overlap.
 * reset() sets the area that the tiles divide, add() appends a polygon to the batch that
 * batchFor() picks, and submit() draws the batches in the order they were opened.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/polygon.h"

namespace ostrel {
namespace {

// With 24 tiles from 0 to 240, position 50 falls in tile 5. Positions outside count towards the
// outermost tiles.
int tileAt(float position, float from, float to, int tiles) {
    const float tile = (position - from) / (to - from) * static_cast<float>(tiles);
    return static_cast<int>(std::clamp(tile, 0.0f, static_cast<float>(tiles - 1)));
}

}  // namespace

void DrawList::reset(const Rect& area) {
    area_ = area;
    batchCount_ = 0;
    topBatch_ = {};
}

void DrawList::add(Texture& texture, std::span<const Vertex> polygon) {
    Batch& batch = batchFor(texture, boundsOf(polygon));
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (int corner = first + 2; corner < static_cast<int>(batch.vertices.size()); ++corner) {
        batch.indices.push_back(first);
        batch.indices.push_back(corner - 1);
        batch.indices.push_back(corner);
    }
}

void DrawList::submit() const {
    for (const Batch& batch : std::span(batches_).first(batchCount_)) {
        batch.texture->draw(batch.vertices, batch.indices);
    }
}

DrawList::Batch& DrawList::batchFor(Texture& texture, const Rect& bounds) {
    const int left = tileAt(bounds.min.x, area_.min.x, area_.max.x, kColumns);
    const int right = tileAt(bounds.max.x, area_.min.x, area_.max.x, kColumns) + 1;
    const auto rows =
        std::span(topBatch_.begin() + tileAt(bounds.min.y, area_.min.y, area_.max.y, kRows),
                  topBatch_.begin() + tileAt(bounds.max.y, area_.min.y, area_.max.y, kRows) + 1);
    // Nothing may go below what its tiles already hold, so the search starts at their highest
    // batch. If batch 0 has texture A and batch 1 has B, another A on B's tiles opens batch 2,
    // while an A on tiles without B joins batch 0.
    std::uint16_t index = 0;
    for (const auto& row : rows)
        index = std::max(index, *std::max_element(row.begin() + left, row.begin() + right));
    while (index < batchCount_ && batches_[index].texture != &texture) ++index;
    if (index == batchCount_) {
        if (++batchCount_ > batches_.size()) batches_.emplace_back();
        batches_[index].texture = &texture;
        batches_[index].vertices.clear();
        batches_[index].indices.clear();
    }
    for (auto& row : rows) std::fill(row.begin() + left, row.begin() + right, index);
    return batches_[index];
}

}  // namespace ostrel
