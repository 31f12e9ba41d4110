// Convex polygons of vertices.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gpu.h"

namespace ostrel {

Rect boundsOf(std::span<const Vertex> polygon);
Rect boundsOf(const Rect& rect, const Affine& transform);
Rect intersection(const Rect& a, const Rect& b);
// Also true of a rectangle that is not made of numbers.
bool isEmpty(const Rect& rect);

// Cut away what lies outside `limits`, by position or by texture coordinates. Nothing may be left.
void cutToPositions(std::vector<Vertex>& polygon, const Rect& limits);
void cutToTexture(std::vector<Vertex>& polygon, const Rect& limits);

}  // namespace ostrel
