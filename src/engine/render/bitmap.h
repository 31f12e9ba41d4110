// Pixels in main memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ostrel {

// Premultiplied 0xAARRGGBB, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns),
          height(rows),
          pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    Bitmap cropped(int left, int top, int columns, int rows) const;

    // These three keep the memory where they can: fresh pages cost more than decoding a picture into them.
    // Leaves the pixels in no order.
    void resize(int columns, int rows);
    // To half the size each way, rounded up.
    void halve();
    // Repeats the outermost pixels once all round, so that filtering at an edge sees no neighbour.
    void pad();

    // Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};

}  // namespace ostrel
