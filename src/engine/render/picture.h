#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ostrel {

struct PictureData;

// One picture of the atlases, by name ("pieces/crab"). Cheap to copy and to compare; the default is none.
// Naming a picture loads no pixels. An unknown name logs an error and gives none.
class Picture final {
public:
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}

    static bool exists(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(Picture, Picture) = default;

    std::string_view name() const;
    // In art pixels, around the pivot.
    Rect bounds() const;
    Vec2 size() const { return bounds().size(); }

    const PictureData* data() const { return data_; }

private:
    const PictureData* data_ = nullptr;
};

}  // namespace ostrel
