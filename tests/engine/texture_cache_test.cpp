/*
 * Fills the texture cache through find and add and closes each frame with endFrame. The first test
 * checks that the patches used within a frame share a texture and never overlap while older ones
 * are replaced; the second, that a frame too big for the cache loses nothing and its memory is
 * released afterwards.
 */
#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "engine/render/bitmap.h"
#include "engine/render/polygon.h"

namespace ostrel {
namespace {

Rect placeOf(const Patch& patch) {
    return {{patch.left, patch.top}, {patch.right, patch.bottom}};
}

// Each frame shows a third of what fits, out of several times what fits.
TEST(TextureCache, WhatAFrameUsesKeepsItsOwnPlaceOnOneTextureWhileTheRestMakesWay) {
    NullGpu gpu;
    TextureCache cache(gpu);
    Random random(1);
    Bitmap bitmap;
    for (int frame = 0; frame < 20; ++frame) {
        std::map<TextureCache::Key, Patch> used;
        while (used.size() < 60) {
            const int key = random.integer(0, 600);
            // The size follows from the key alone, so a key found again has the size it was added
            // with: key 10 gives 371 by 411.
            bitmap.resize(1 + key * 37 % 500, 1 + key * 91 % 500);
            const Patch* patch = cache.find(key);
            // A key drawn twice leaves its first entry in place, so the loop runs until 60
            // different keys are in.
            used.emplace(key, patch != nullptr ? *patch : cache.add(key, bitmap));
        }
        for (const auto& [key, patch] : used) {
            ASSERT_NE(cache.find(key), nullptr);
            ASSERT_EQ(patch.texture, used.begin()->second.texture);
            for (const auto& [otherKey, other] : used) {
                ASSERT_TRUE(key == otherKey || isEmpty(intersection(placeOf(patch), placeOf(other))));
            }
        }
        cache.endFrame();
    }
}

TEST(TextureCache, AFrameThatShowsMoreThanFitsKeepsAllOfItAndGivesItBackLater) {
    constexpr int kBitmaps = 120;
    NullGpu gpu;
    TextureCache cache(gpu);
    Bitmap bitmap;
    for (int key = 0; key < kBitmaps; ++key) {
        bitmap.resize(500, 500);
        cache.add(key, bitmap);
    }
    for (int key = 0; key < kBitmaps; ++key) EXPECT_NE(cache.find(key), nullptr);
    cache.endFrame();
    const std::size_t crowded = cache.bytes();
    // Nothing is used between the two endFrame calls, so the second must bring the total down.
    cache.endFrame();
    EXPECT_LT(cache.bytes(), crowded);
}

}  // namespace
}  // namespace ostrel
