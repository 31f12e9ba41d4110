#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace ostrel {

class Node;
class ShapedText;
struct PictureData;

// Draws the running engine's scene: walks the tree, sorts what its components paint, and submits that.
class Renderer final {
public:
    explicit Renderer(Gpu& gpu);

    void drawFrame();

    int drawCalls() const { return drawList_.drawCalls(); }  // of the last frame
    std::size_t textureBytes() const { return textures_.bytes(); }

private:
    friend class Painter;

    // What a node hands down to its children.
    struct Context {
        Affine toPixels;
        Rect clip;
        float artPixelsPerUnit = 1;
        float alpha = 1;
        int order = 0;
        float depth = 0;
    };
    struct Polygon {
        Texture* texture = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        Rect cover;  // the pixels that it hides, for the few that hide many
    };
    // The polygons of one node.
    struct Item {
        int order = 0;
        float depth = 0;
        std::size_t firstPolygon = 0;
        std::size_t polygonCount = 0;
    };

    void visit(Node& node, const Context& parent);
    Context contextOf(Node& node, const Context& parent) const;
    void paint(Node& node, const Context& context);
    std::span<const Polygon> polygonsOf(const Item& item) const;
    void submit(const Rect& area);

    // Its texture coordinates are fractions of a picture's bounds, until addPolygon() is told where they lie.
    std::vector<Vertex>& nextPolygon() { return nextPolygon_; }
    // The patch holds the part `inked` of the picture.
    void addPolygon(const Patch& patch, const Rect& inked, const Rect& clip);
    Patch plainPatch();
    Patch patchOf(const PictureData& picture, float pixelsPerUnit);
    Patch patchOf(const ShapedText& text, float detail);

    Gpu& gpu_;
    TextureCache textures_;
    Bitmap decoded_;  // kept for its memory
    DrawList drawList_;
    Affine steadyWorld_;  // to pixels, without the camera's shake
    std::vector<Vertex> nextPolygon_;
    std::vector<Vertex> vertices_;
    std::vector<Polygon> polygons_;
    std::vector<Item> items_;
    std::vector<Rect> covers_;  // of the polygons still to be submitted, the topmost first
};

}  // namespace ostrel
