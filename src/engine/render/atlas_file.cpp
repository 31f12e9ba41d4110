/*
 * Packs pictures for storage and reads them back one at a time. encodePicture() takes differences
 * between rows, compresses them and puts the header and name in front. AtlasFile walks that same
 * layout once, noting where each picture's pixels begin and skipping past them; readPixels() later
 * returns to that place, unpacks the pixels and restores the rows.
 */
#include "engine/render/atlas_file.h"

#include <zstd.h>

#include <span>
#include <stdexcept>

namespace ostrel {
namespace {

constexpr int kCompressionLevel = 6;
constexpr int kLongestSide = 8192;
constexpr std::uint32_t kLongestName = 256;

// Rows are stored as their difference from the row above, which turns gradients into long runs.
void subtractRows(Bitmap& bitmap) {
    // Goes upwards, so that the row above still holds its own pixels when it is subtracted.
    for (int y = bitmap.height - 1; y > 0; --y) {
        const std::uint32_t* above = bitmap.row(y - 1);
        std::uint32_t* row = bitmap.row(y);
        for (int x = 0, width = bitmap.width; x < width; ++x) {
            // Whole pixels are subtracted modulo 2^32, borrows between channels included; the
            // addition in addRows() undoes this exactly.
            row[x] -= above[x];
        }
    }
}

void addRows(Bitmap& bitmap) {
    // Goes downwards, since each row needs the one above it already restored.
    for (int y = 1; y < bitmap.height; ++y) {
        const std::uint32_t* above = bitmap.row(y - 1);
        std::uint32_t* row = bitmap.row(y);
        for (int x = 0, width = bitmap.width; x < width; ++x) {
            row[x] += above[x];
        }
    }
}

bool isPlausible(const PictureHeader& header) {
    return header.columns > 0 && header.columns <= kLongestSide && header.rows > 0 &&
           header.rows <= kLongestSide && header.nameBytes <= kLongestName;
}

}  // namespace

std::string encodePicture(PictureHeader header, std::string_view name, const Bitmap& bitmap) {
    Bitmap differences = bitmap;
    subtractRows(differences);
    const auto raw = std::as_bytes(std::span(differences.pixels));
    std::string packed(ZSTD_compressBound(raw.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), raw.data(), raw.size(), kCompressionLevel));

    header.columns = bitmap.width;
    header.rows = bitmap.height;
    header.nameBytes = static_cast<std::uint32_t>(name.size());
    header.pixelBytes = static_cast<std::uint32_t>(packed.size());
    return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(name).append(packed);
}

AtlasFile::AtlasFile(const std::filesystem::path& file) : stream_(file, std::ios::binary) {
    for (Entry entry; stream_.read(reinterpret_cast<char*>(&entry.header), sizeof entry.header);) {
        if (!isPlausible(entry.header)) {
            throw std::runtime_error(file.string() + " is damaged");
        }
        entry.name.resize(entry.header.nameBytes);
        stream_.read(entry.name.data(), entry.header.nameBytes);
        entry.pixelsAt = stream_.tellg();
        stream_.seekg(entry.header.pixelBytes, std::ios::cur);
        entries_.push_back(entry);
    }
}

void AtlasFile::readPixels(const Entry& entry, Bitmap& bitmap) {
    std::string packed(entry.header.pixelBytes, '\0');
    // Listing the entries ended in a failed read, and a stream in that state would not seek.
    stream_.clear();
    stream_.seekg(entry.pixelsAt);
    stream_.read(packed.data(), entry.header.pixelBytes);

    bitmap.resize(entry.header.columns, entry.header.rows);
    const auto raw = std::as_writable_bytes(std::span(bitmap.pixels));
    // A zstd error code is a huge number, so it fails the size comparison just as a wrong length
    // does.
    if (!stream_ || ZSTD_decompress(raw.data(), raw.size(), packed.data(), packed.size()) != raw.size()) {
        throw std::runtime_error("the picture " + entry.name + " is damaged");
    }
    addRows(bitmap);
}

}  // namespace ostrel
