// Packs bitmaps into shared textures as they are first drawn, so that most of a frame needs one texture.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu.h"

namespace ostrel {

// Where a bitmap lies. Good until the end of the frame.
struct Patch {
    Texture* texture = nullptr;
    float left = 0;  // Texture coordinates.
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class TextureCache final {
public:
    using Key = std::uint64_t;

    struct Limits {
        int pageWidth = 0;
        int pageHeight = 0;
        std::size_t budgetBytes = 0;  // Exceeded only while the screen really shows more.
    };

    TextureCache(Gpu& gpu, Limits limits) : gpu_(gpu), limits_(limits) {}

    const Patch* find(Key key);
    const Patch& add(Key key, const Bitmap& bitmap);
    // Drops the pages that the frame had least use for, until the rest fit the budget.
    void endFrame();
    std::size_t bytes() const;

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };
    struct Page {
        std::unique_ptr<Texture> texture;
        int width = 0;
        int height = 0;
        std::vector<Shelf> shelves;
        std::size_t pixelsInUse = 0;  // In this frame.
        std::uint64_t lastUsed = 0;

        std::size_t pixels() const {
            return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        }
        Shelf* findRoom(int columns, int rows);
    };
    struct Entry {
        Patch patch;
        Page* page = nullptr;
        std::size_t pixels = 0;
        std::uint64_t lastUsed = 0;
    };

    std::pair<Page*, Shelf*> makeRoom(const Bitmap& bitmap);
    void markUsed(Entry& entry) const;

    Gpu& gpu_;
    Limits limits_;
    std::list<Page> pages_;
    std::unordered_map<Key, Entry> entries_;
    const Page* newestShared_ = nullptr;
    std::uint64_t frame_ = 1;
};

}  // namespace ostrel
