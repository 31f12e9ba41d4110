// The little that drawing needs of a graphics device.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"

namespace ostrel {

struct Bitmap;

struct Vertex {
    float x = 0;  // Pixels from the top left.
    float y = 0;
    // Premultiplied. An alpha of 0 under a colour adds light, so additive drawing needs no state of its own.
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
    float u = 0;
    float v = 0;
};

inline std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
}

class Texture {
public:
    virtual ~Texture() = default;
    virtual void upload(int left, int top, const Bitmap& bitmap) = 0;
    // One draw call: three indices to a triangle.
    virtual void draw(std::span<const Vertex> vertices, std::span<const int> indices) = 0;
};

class Gpu {
public:
    virtual ~Gpu() = default;
    virtual std::unique_ptr<Texture> createTexture(int width, int height) = 0;
    virtual void clear(Colour colour) = 0;
};

// Takes everything and shows nothing: for measuring and testing what comes before the driver.
class NullGpu final : public Gpu {
public:
    std::unique_ptr<Texture> createTexture(int /*width*/, int /*height*/) override {
        return std::make_unique<NullTexture>();
    }
    void clear(Colour /*colour*/) override {}

private:
    class NullTexture final : public Texture {
        void upload(int /*left*/, int /*top*/, const Bitmap& /*bitmap*/) override {}
        void draw(std::span<const Vertex> /*vertices*/, std::span<const int> /*indices*/) override {}
    };
};

}  // namespace ostrel
