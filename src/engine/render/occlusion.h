// Leaves out what opaque things will cover. Without a graphics card, the pixels drawn are nearly all of a
// frame's cost, and a panel hides half of them.
#pragma once

#include <span>

#include "engine/render/gpu.h"

namespace ostrel {

class DrawList;

// A large opaque rectangle around the bitmap's middle column, as fractions from its bottom left; or an empty
// one.
Rect solidPartOf(const Bitmap& bitmap);

// The window's pixels that a polygon hides, if that is a rectangle worth knowing; else an empty one. `solid`
// is in the polygon's texture coordinates.
Rect coverOf(std::span<const Vertex> polygon, const Rect& solid);

// Adds what shows of a polygon between the covers that will be drawn over it.
void addUncovered(DrawList& list, Texture& texture, std::span<const Vertex> polygon,
                  std::span<const Rect> covers);

}  // namespace ostrel
