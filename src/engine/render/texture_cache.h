// Packs bitmaps into one shared texture as they are first drawn, so that a frame takes a few draw calls
// however its pictures and texts overlap. When that is full, those unused for longest make way.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/sheet_space.h"

namespace ostrel {

// Where a bitmap lies. Good until the end of the frame.
struct Patch {
    Texture* texture = nullptr;
    float left = 0;  // Texture coordinates.
    float top = 0;
    float right = 0;
    float bottom = 0;
    Rect solid;  // A part that lets nothing through, as fractions of the bitmap from its bottom left.
};

class TextureCache final {
public:
    using Key = std::uint64_t;

    explicit TextureCache(Gpu& gpu);

    const Patch* find(Key key);
    // Spoils the bitmap.
    const Patch& add(Key key, Bitmap& bitmap, const Rect& solid = {});
    void endFrame();
    std::size_t bytes() const;

private:
    struct Entry {
        Patch patch;
        SheetSpace::Area area;
        std::unique_ptr<Texture> own;  // of one that is not on the sheet
        std::uint64_t lastUsed = 0;
    };

    std::optional<SheetSpace::Area> makeRoom(int width, int height);
    // The entries on the sheet, or those off it, that this frame has not used: the stalest first.
    std::vector<Key> idleEntries(bool onSheet) const;
    void drop(Key key);

    Gpu& gpu_;
    std::unique_ptr<Texture> sheet_;
    SheetSpace space_;
    std::unordered_map<Key, Entry> entries_;
    std::size_t ownBytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace ostrel
