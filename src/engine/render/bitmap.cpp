/*
 * Crops, shrinks, pads and saves pixels held as one packed run of rows. halve() and pad() work
 * inside the bitmap's own storage, so the order of their copying and the moment of resize()
 * matter: row() finds its place from the current width.
 */
#include "engine/render/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace ostrel {
namespace {

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two channels at a time, each with a spare byte to carry into.
    constexpr std::uint32_t kLanes = 0x00ff00ff;
    // Half the divisor, to round to the nearest: 255, 255, 255 and 254 add up to 1019, and 1021 /
    // 4 gives 255 where 1019 / 4 would give 254.
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto lanes = [&](int shift) {
        const std::uint32_t sum =
            (a >> shift & kLanes) + (b >> shift & kLanes) + (c >> shift & kLanes) + (d >> shift & kLanes);
        return ((sum + kRounding) >> 2 & kLanes) << shift;
    };
    return lanes(0) | lanes(8);
}

}  // namespace

Bitmap Bitmap::cropped(int left, int top, int columns, int rows) const {
    Bitmap part(columns, rows);
    for (int y = 0; y < rows; ++y) {
        std::copy_n(row(top + y) + left, columns, part.row(y));
    }
    return part;
}

void Bitmap::resize(int columns, int rows) {
    width = columns;
    height = rows;
    pixels.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
}

void Bitmap::halve() {
    const int columns = (width + 1) / 2;
    const int rows = (height + 1) / 2;
    const int lastColumn = width - 1;
    // The writing never overtakes the reading.
    std::uint32_t* out = pixels.data();
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* upper = row(2 * y);
        const std::uint32_t* lower = row(std::min(2 * y + 1, height - 1));
        for (int left = 0; left <= lastColumn; left += 2) {
            // With an odd width the last column is averaged with itself: 5 columns become 3, the
            // third from column 4 alone.
            const int right = std::min(left + 1, lastColumn);
            *out++ = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    resize(columns, rows);
}

void Bitmap::pad() {
    const int columns = width;
    const int rows = height;
    resize(columns + 2, rows + 2);
    // From the bottom, since every row moves down.
    for (int y = rows; y > 0; --y) {
        // The old rows are still packed `columns` apart, though row() already uses the new width.
        const std::uint32_t* end = pixels.data() + static_cast<std::ptrdiff_t>(y) * columns;
        std::uint32_t* out = row(y);
        std::copy_backward(end - columns, end, out + 1 + columns);
        out[0] = out[1];
        out[columns + 1] = out[columns];
    }
    // The side pixels are in place by now, so whole rows bring the corners with them.
    std::copy_n(row(1), width, row(0));
    std::copy_n(row(rows), width, row(rows + 1));
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // Cairo wants pixels that it could draw on, though it only reads them here.
    Bitmap copy = *this;
    // RGB24 ignores the alpha byte, so the file shows the premultiplied colours as if over black.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(copy.pixels.data()), CAIRO_FORMAT_RGB24, width, height, width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace ostrel
