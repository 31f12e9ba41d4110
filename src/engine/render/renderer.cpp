/*
 * Draws a frame in two passes: visit() walks the node tree while components paint clipped polygons
 * into lists, then submit() sorts them and draws what later covers leave showing. The lists are
 * rebuilt each frame and refer to one another by index, so they can grow during the walk. Textures
 * come from a cache filled on a miss, and endFrame() comes last because the polygons point at
 * textures until they are submitted.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/occlusion.h"
#include "engine/render/painter.h"
#include "engine/render/picture_data.h"
#include "engine/render/polygon.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/shaped_text.h"

namespace ostrel {
namespace {

// Room for the largest picture, so that the memory never moves. Only what gets used is resident.
constexpr std::size_t kMostDecodedPixels = 2 << 20;
constexpr Colour kBarColour = rgb(0x06183a);

// The device blends four texels, and skips detail when a pixel covers many more. So a picture that comes out
// small is drawn from a copy of a half, a quarter or an eighth of the size.
constexpr float kMostTexelsPerPixel = 2.1f;
constexpr int kMostHalvings = 3;
constexpr TextureCache::Key kPlainKey = 0;
constexpr TextureCache::Key kTextBit = TextureCache::Key{1} << 63;

}  // namespace

Renderer::Renderer(Gpu& gpu) : gpu_(gpu), textures_(gpu) {
    decoded_.pixels.reserve(kMostDecodedPixels);
}

void Renderer::drawFrame() {
    const float density = screen().pixelsPerDesignPixel();
    // The origin is the window's middle, and the density is negated for y because window pixels
    // count downwards.
    const Affine screenToPixels = Affine::from(screen().windowPixels() / 2, 0, {density, -density});
    const float zoom = camera().designPixelsPerUnit();
    const Affine worldToScreen = Affine::from(camera().toScreen({}), 0, {zoom, zoom});
    // This leaves out the camera's shake, so canvases, which are placed by it, hold still.
    steadyWorld_ = screenToPixels * worldToScreen;
    const Context world{.toPixels = screenToPixels * Affine::from(camera().shakeOffset()) * worldToScreen,
                        .clip = boundsOf({-screen().size() / 2, screen().size() / 2}, screenToPixels),
                        .artPixelsPerUnit = kArtPixelsPerWorldUnit};

    vertices_.clear();
    polygons_.clear();
    items_.clear();
    visit(sceneRoot(), world);
    submit(world.clip);
    textures_.endFrame();
}

void Renderer::visit(Node& node, const Context& parent) {
    // By index, in case a component adds to the node.
    for (std::size_t index = 0; index < node.components().size(); ++index) {
        // This runs before the node's context is worked out, so a change to its pose shows in the
        // same frame. It also runs for a node that then turns out to be invisible.
        Component& component = *node.components()[index];
        if (component.live()) runContained([&] { component.onBeforeDraw(); });
    }
    const Context context = contextOf(node, parent);
    // Clips only shrink and an alpha of 0 stays 0 on the way down, so no descendant could show
    // either.
    if (context.alpha <= 0 || isEmpty(context.clip)) return;
    paint(node, context);
    for (int index = 0; index < node.childCount(); ++index) {
        if (Node& child = node.child(index); child.active()) visit(child, context);
    }
}

Renderer::Context Renderer::contextOf(Node& node, const Context& parent) const {
    Context context = parent;
    const Pose& pose = node.pose();
    // A canvas ignores its parent's transform but still inherits alpha, clip, order and depth. Its
    // units are art pixels, so the pose's offset needs no conversion.
    if (node.isCanvas()) {
        context.artPixelsPerUnit = 1;
        context.toPixels =
            steadyWorld_ * node.localTransform() * Affine::from(pose.offset, pose.rotation, pose.scale);
    } else {
        Affine local = node.localTransform() * Affine::from({}, pose.rotation, pose.scale);
        // The offset is in art pixels: at 100 to the unit, 50 moves the node by 0.5. Adding it to
        // the origin afterwards keeps the node's own rotation and scale from affecting it.
        local.origin += pose.offset / context.artPixelsPerUnit;
        context.toPixels = parent.toPixels * local;
    }
    context.alpha *= node.alpha() * pose.alpha;
    context.order = node.ownOrder().value_or(parent.order);
    context.depth += node.depth();
    // Clips are upright, so a rotated node clips to the box around it.
    if (node.clips()) context.clip = intersection(context.clip, boundsOf(node.rect(), context.toPixels));
    if (pose.clip) context.clip = intersection(context.clip, boundsOf(*pose.clip, context.toPixels));
    return context;
}

void Renderer::paint(Node& node, const Context& context) {
    if (node.components().empty()) return;
    const float unit = 1 / context.artPixelsPerUnit;
    Painter painter(*this, context.toPixels * Affine::from({}, 0, {unit, unit}), context.clip, context.alpha,
                    context.artPixelsPerUnit);
    // Children are painted only after this returns, so the node's polygons form one unbroken run
    // that an item can describe by its start and count.
    const std::size_t first = polygons_.size();
    for (const auto& component : node.components()) {
        if (component->live()) runContained([&] { component->draw(painter); });
    }
    if (polygons_.size() > first)
        items_.push_back({context.order, context.depth, first, polygons_.size() - first});
}

std::span<const Renderer::Polygon> Renderer::polygonsOf(const Item& item) const {
    return std::span(polygons_).subspan(item.firstPolygon, item.polygonCount);
}

void Renderer::submit(const Rect& area) {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Lower orders are drawn first, then greater depths, then whatever was visited first. The
        // start of the run differs between items, so the unstable sort still gives a fixed result.
        return std::tie(a.order, b.depth, a.firstPolygon) < std::tie(b.order, a.depth, b.firstPolygon);
    });
    for (const Item& item : items_) {
        for (const Polygon& polygon : polygonsOf(item)) {
            if (!isEmpty(polygon.cover)) covers_.push_back(polygon.cover);
        }
    }
    // Reversed, the list is a stack with the first cover to be drawn on top. If A and C of the
    // polygons A, B and C have covers, it holds C, A.
    std::ranges::reverse(covers_);

    drawList_.reset(area);
    for (const Item& item : items_) {
        for (const Polygon& polygon : polygonsOf(item)) {
            // A polygon's own cover goes before it is drawn, so only those of later polygons can
            // hide it: A and B are cut by C's, and C by none. Both loops must run in the same
            // order; the stack then ends empty, ready for the next frame.
            if (!isEmpty(polygon.cover)) covers_.pop_back();
            addUncovered(drawList_, *polygon.texture,
                         std::span(vertices_).subspan(polygon.firstVertex, polygon.vertexCount), covers_);
        }
    }
    // Polygons are clipped to the screen's area, so the window around it keeps this colour.
    gpu_.clear(kBarColour);
    drawList_.submit();
}

void Renderer::addPolygon(const Patch& patch, const Rect& inked, const Rect& clip) {
    // Clipping here, and not on the device, costs no draw call.
    cutToTexture(nextPolygon_, inked);
    cutToPositions(nextPolygon_, clip);
    if (nextPolygon_.size() < 3) return;
    // The patch's solid part is in fractions of the stored pixels, but the vertices still use
    // fractions of the bounds. An inked part from 0.1 to 0.9 turns 0.25 to 0.75 into 0.3 to 0.7.
    // The cover must be found before the loop maps the coordinates to the texture.
    const Rect solid{inked.min + inked.size() * patch.solid.min, inked.min + inked.size() * patch.solid.max};
    polygons_.push_back({patch.texture, vertices_.size(), nextPolygon_.size(), coverOf(nextPolygon_, solid)});
    for (Vertex vertex : nextPolygon_) {
        // A cut can land a hair outside, and the device drops a whole batch that reaches past its texture.
        vertex.u =
            std::clamp(mix(patch.left, patch.right, (vertex.u - inked.min.x) / inked.size().x), 0.0f, 1.0f);
        vertex.v =
            std::clamp(mix(patch.bottom, patch.top, (vertex.v - inked.min.y) / inked.size().y), 0.0f, 1.0f);
        vertices_.push_back(vertex);
    }
}

Patch Renderer::plainPatch() {
    if (const Patch* patch = textures_.find(kPlainKey)) return *patch;
    Bitmap white(1, 1);
    white.pixels[0] = ~0U;
    return textures_.add(kPlainKey, white, kWholePicture);
}

Patch Renderer::patchOf(const PictureData& picture, float pixelsPerUnit) {
    int halvings = 0;
    // With 2 texels per unit and 0.4 pixels per unit the limit is 0.84, so 2 becomes 1 and then
    // 0.5, after two halvings.
    for (float texels = picture.texelsPerUnit;
         halvings < kMostHalvings && texels > kMostTexelsPerPixel * pixelsPerUnit; texels /= 2) {
        ++halvings;
    }
    // Each picture owns four keys in a row: number 5 halved twice gets 22, and number 6 starts at
    // 24. Number 1 starts at 4, clear of the plain key.
    const TextureCache::Key key = TextureCache::Key{picture.number} * (kMostHalvings + 1) + halvings;
    if (const Patch* patch = textures_.find(key)) return *patch;
    // The decoded bitmap is a buffer shared by all pictures and is halved in place. The key has to
    // be made first, as the loop uses up the count.
    picture.atlas->readPixels(*picture.entry, decoded_);
    while (halvings-- > 0) decoded_.halve();
    return textures_.add(key, decoded_, solidPartOf(decoded_));
}

Patch Renderer::patchOf(const ShapedText& text, float detail) {
    // The detail's bits are part of the key, so each step of enlargement has its own bitmap.
    // Picture keys stay far below the top bit, so the two kinds cannot collide.
    const TextureCache::Key key = kTextBit | (text.key() + std::bit_cast<std::uint32_t>(detail));
    if (const Patch* patch = textures_.find(key)) return *patch;
    Bitmap bitmap = text.rasterise(detail);
    return textures_.add(key, bitmap);
}

}  // namespace ostrel
