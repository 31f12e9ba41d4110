#include "engine/render/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace ostrel {
namespace {

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two channels at a time, each with a spare byte to carry into.
    constexpr std::uint32_t kLanes = 0x00ff00ff;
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

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* upper = row(2 * y);
        const std::uint32_t* lower = row(std::min(2 * y + 1, height - 1));
        std::uint32_t* out = half.row(y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            out[x] = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Bitmap Bitmap::padded() const {
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        const std::uint32_t* source = row(std::clamp(y - 1, 0, height - 1));
        std::uint32_t* out = larger.row(y);
        out[0] = source[0];
        std::copy_n(source, width, out + 1);
        out[width + 1] = source[width - 1];
    }
    return larger;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // Cairo wants pixels that it could draw on, though it only reads them here.
    Bitmap copy = *this;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(copy.pixels.data()), CAIRO_FORMAT_RGB24, width, height, width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace ostrel
