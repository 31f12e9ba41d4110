// A frame's polygons, gathered into as few draw calls as their overlaps allow.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu.h"

namespace ostrel {

class DrawList final {
public:
    // Starts a frame that covers `area`.
    void reset(const Rect& area);
    // Adds a convex polygon over everything so far.
    void add(Texture& texture, std::span<const Vertex> polygon);
    void submit() const;

    int drawCalls() const { return static_cast<int>(batchCount_); }

private:
    struct Batch {
        Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    static constexpr int kColumns = 24;
    static constexpr int kRows = 40;

    Batch& batchFor(Texture& texture, const Rect& bounds);

    Rect area_;
    std::vector<Batch> batches_;  // Kept from frame to frame for their memory.
    std::size_t batchCount_ = 0;
    // For each tile of the screen, the last batch that touches it. A polygon may join that or any later one.
    std::array<std::array<std::uint16_t, kColumns>, kRows> topBatch_{};
};

}  // namespace ostrel
