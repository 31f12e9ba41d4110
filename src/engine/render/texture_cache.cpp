/*
 * Keeps bitmaps on the graphics device under a key, small ones side by side on one sheet and the
 * rest in textures of their own. A caller asks find() first and calls add() on a miss; both stamp
 * the entry with the current frame. That stamp protects it: only entries with an older one are
 * dropped, either by makeRoom() when the sheet is full or by endFrame() when the separate textures
 * exceed their budget. endFrame() must therefore close each frame.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>

#include "engine/render/bitmap.h"

namespace ostrel {
namespace {

constexpr int kSheetHeight = 3072;
// A larger bitmap gets a texture of its own. Such are backgrounds, which cost a draw call each and no more.
constexpr std::size_t kMostPixelsOnSheet = 350'000;
// Exceeded only while the screen really shows more.
constexpr std::size_t kBudgetOffSheet = 32 << 20;

// Widened before multiplying, so that the product is not computed as an int. The sheet comes to
// 4096 * 3072 * 4 = 50,331,648 bytes.
std::size_t bytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
}

float shareOf(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

TextureCache::TextureCache(Gpu& gpu) : gpu_(gpu), space_(kSheetHeight) {}

const Patch* TextureCache::find(Key key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.patch;
}

// The key must be new: emplace() would keep an entry that is already there. The reference outlives
// later additions, as an unordered_map does not move its elements.
const Patch& TextureCache::add(Key key, Bitmap& bitmap, const Rect& solid) {
    // The 2 is for a margin of one pixel on every side.
    const bool isSmall = bitmap.pixels.size() <= kMostPixelsOnSheet && bitmap.width + 2 <= SheetSpace::kWidth;
    // If the sheet has no room even after dropping what is idle, a small bitmap gets its own
    // texture too.
    const auto area = isSmall ? makeRoom(bitmap.width + 2, bitmap.height + 2) : std::nullopt;
    Entry entry{.area = area.value_or(SheetSpace::Area{0, 0, bitmap.width, bitmap.height}),
                .lastUsed = frame_};
    if (area) {
        if (!sheet_) sheet_ = gpu_.createTexture(SheetSpace::kWidth, kSheetHeight);
        // The coordinates leave out the margin: a bitmap 30 wide in an area at left 64 runs from
        // 65 to 95 of 4096.
        entry.patch = {sheet_.get(),
                       shareOf(area->left + 1, SheetSpace::kWidth),
                       shareOf(area->top + 1, kSheetHeight),
                       shareOf(area->left + area->width - 1, SheetSpace::kWidth),
                       shareOf(area->top + area->height - 1, kSheetHeight),
                       solid};
        bitmap.pad();
    } else {
        // The device itself repeats the edges of a whole texture.
        entry.own = gpu_.createTexture(bitmap.width, bitmap.height);
        entry.patch = {entry.own.get(), 0, 0, 1, 1, solid};
        ownBytes_ += bytesOf(bitmap.width, bitmap.height);
    }
    entry.patch.texture->upload(entry.area.left, entry.area.top, bitmap);
    return entries_.emplace(key, std::move(entry)).first->second.patch;
}

std::optional<SheetSpace::Area> TextureCache::makeRoom(int width, int height) {
    // Several go at a time, which spares both searches and sorting for the next bitmaps.
    constexpr std::size_t kDroppedTogether = 8;
    std::optional<SheetSpace::Area> area = space_.take(width, height);
    if (area) return area;
    const std::vector<Key> idle = idleEntries(true);
    for (std::size_t next = 0; !area && next < idle.size();) {
        // With 20 idle entries this drops 8, 8 and 4 at most, trying for room after each batch.
        for (const std::size_t end = std::min(next + kDroppedTogether, idle.size()); next < end; ++next)
            drop(idle[next]);
        area = space_.take(width, height);
    }
    return area;
}

std::vector<TextureCache::Key> TextureCache::idleEntries(bool onSheet) const {
    std::vector<Key> keys;
    for (const auto& [key, entry] : entries_) {
        // Entries used in this frame are left out, since polygons may already refer to their
        // patches.
        if (entry.lastUsed < frame_ && (entry.own == nullptr) == onSheet) keys.push_back(key);
    }
    // Neighbours go together, so that their gaps join.
    std::ranges::sort(keys, {}, [this](Key key) {
        const Entry& entry = entries_.at(key);
        return std::tuple(entry.lastUsed, entry.area.top, entry.area.left);
    });
    return keys;
}

// The key must be present. Extracting keeps the entry alive to the end of the function, where a
// texture of its own is released.
void TextureCache::drop(Key key) {
    const Entry entry = std::move(entries_.extract(key).mapped());
    if (entry.own) {
        ownBytes_ -= bytesOf(entry.area.width, entry.area.height);
    } else {
        space_.giveBack(entry.area);
    }
}

void TextureCache::endFrame() {
    if (ownBytes_ > kBudgetOffSheet) {
        // This runs before the frame number moves on, so what was just drawn stays even if it
        // alone exceeds the budget.
        for (const Key key : idleEntries(false)) {
            if (ownBytes_ > kBudgetOffSheet) drop(key);
        }
    }
    ++frame_;
}

std::size_t TextureCache::bytes() const {
    // The sheet counts in full from its creation, however little lies on it.
    return ownBytes_ + (sheet_ ? bytesOf(SheetSpace::kWidth, kSheetHeight) : 0);
}

}  // namespace ostrel
