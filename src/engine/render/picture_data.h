#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/render/atlas_file.h"

namespace ostrel {

// What a Picture stands for. It lasts as long as the program, so a Picture may be a static.
struct PictureData {
    std::string name;
    std::uint32_t number = 0;  // unique, from 1
    Rect bounds;
    Rect inked;  // where the stored pixels lie, as fractions of the bounds
    float texelsPerUnit = 1;
    AtlasFile* atlas = nullptr;
    const AtlasFile::Entry* entry = nullptr;
};

}  // namespace ostrel
