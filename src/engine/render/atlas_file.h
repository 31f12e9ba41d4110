// The baked form of an atlas: a run of pictures, each a header, a name and compressed pixels.
// Pictures are compressed one by one, so that the game loads only those that it draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace ostrel {

// Lengths are in the picture's own units, from its bottom left corner.
struct PictureHeader {
    struct Sides {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    float width = 0;
    float height = 0;
    float pivotX = 0;
    float pivotY = 0;
    Sides borders;  // Thickness of the nine-slice borders; all zero if it stretches as a whole.
    Sides inked;    // Where the stored pixels lie: transparent margins are left out.
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::uint32_t nameBytes = 0;
    std::uint32_t pixelBytes = 0;
};

// One picture as it is stored. Fills in the header's last four fields.
std::string encodePicture(PictureHeader header, std::string_view name, const Bitmap& bitmap);

class AtlasFile final {
public:
    struct Entry {
        PictureHeader header;
        std::string name;
        std::streamoff pixelsAt = 0;
    };

    // Reads the list of pictures. A missing file has none; a damaged one throws.
    explicit AtlasFile(const std::filesystem::path& file);

    const std::vector<Entry>& entries() const { return entries_; }
    void readPixels(const Entry& entry, Bitmap& bitmap);

private:
    std::ifstream stream_;
    std::vector<Entry> entries_;
};

}  // namespace ostrel
