#include "engine/render/texture_cache.h"

#include <algorithm>

#include "engine/render/bitmap.h"

namespace ostrel {
namespace {

// A bitmap larger than this share of a page gets a texture of its own, which can be dropped alone.
constexpr int kLargeShare = 6;
// A page is kept, whatever the budget, while more than this share of it is on screen.
constexpr std::size_t kBusyShare = 4;
constexpr int kShelfStep = 8;

}  // namespace

TextureCache::Shelf* TextureCache::Page::findRoom(int columns, int rows) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= rows && shelf.filled + columns <= width;
        if (fits && (best == nullptr || shelf.height < best->height)) best = &shelf;
    }
    const bool isSnug = best != nullptr && best->height <= rows + rows / 3 + kShelfStep;
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (isSnug || top + rows > height || columns > width) return best;
    const int shelfHeight = std::min((rows + kShelfStep - 1) / kShelfStep * kShelfStep, height - top);
    return &shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

const Patch* TextureCache::find(Key key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    markUsed(found->second);
    return &found->second.patch;
}

const Patch& TextureCache::add(Key key, const Bitmap& bitmap) {
    const auto [page, shelf] = makeRoom(bitmap);
    // The device itself repeats the edges of a whole texture.
    const int padding = shelf != nullptr ? 1 : 0;
    int left = 0;
    int top = 0;
    if (shelf != nullptr) {
        left = shelf->filled;
        top = shelf->top;
        shelf->filled += bitmap.width + 2 * padding;
        page->texture->upload(left, top, bitmap.padded());
    } else {
        page->texture->upload(left, top, bitmap);
    }
    const auto share = [padding](int at, int whole) {
        return static_cast<float>(at + padding) / static_cast<float>(whole);
    };
    Entry& entry = entries_[key];
    entry.patch = {page->texture.get(), share(left, page->width), share(top, page->height),
                   share(left + bitmap.width, page->width), share(top + bitmap.height, page->height)};
    entry.page = page;
    entry.pixels = bitmap.pixels.size();
    markUsed(entry);
    return entry.patch;
}

std::pair<TextureCache::Page*, TextureCache::Shelf*> TextureCache::makeRoom(const Bitmap& bitmap) {
    const auto addPage = [this](int width, int height) {
        return &pages_.emplace_back(Page{gpu_.createTexture(width, height), width, height, {}, 0, 0});
    };
    const int columns = bitmap.width + 2;
    const int rows = bitmap.height + 2;
    if (columns > limits_.pageWidth || rows > limits_.pageHeight / 2 ||
        columns * rows > limits_.pageWidth * limits_.pageHeight / kLargeShare) {
        return {addPage(bitmap.width, bitmap.height), nullptr};
    }
    // Newest first: what is loaded together is drawn together.
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
        if (page->shelves.empty()) continue;
        if (Shelf* shelf = page->findRoom(columns, rows)) return {&*page, shelf};
    }
    Page* page = addPage(limits_.pageWidth, limits_.pageHeight);
    newestShared_ = page;
    return {page, page->findRoom(columns, rows)};
}

void TextureCache::markUsed(Entry& entry) const {
    if (entry.lastUsed == frame_) return;
    entry.lastUsed = frame_;
    entry.page->lastUsed = frame_;
    entry.page->pixelsInUse += entry.pixels;
}

void TextureCache::endFrame() {
    while (bytes() > limits_.budgetBytes) {
        const Page* idlest = nullptr;
        for (const Page& page : pages_) {
            if (&page == newestShared_ || page.pixelsInUse > page.pixels() / kBusyShare) continue;
            if (idlest == nullptr || std::pair(page.lastUsed, page.pixelsInUse) <
                                         std::pair(idlest->lastUsed, idlest->pixelsInUse)) {
                idlest = &page;
            }
        }
        if (idlest == nullptr) break;
        std::erase_if(entries_, [idlest](const auto& entry) { return entry.second.page == idlest; });
        pages_.remove_if([idlest](const Page& page) { return &page == idlest; });
    }
    for (Page& page : pages_) page.pixelsInUse = 0;
    ++frame_;
}

std::size_t TextureCache::bytes() const {
    std::size_t pixels = 0;
    for (const Page& page : pages_) pixels += page.pixels();
    return pixels * sizeof(std::uint32_t);
}

}  // namespace ostrel
