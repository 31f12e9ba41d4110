/*
 * Finds the lasting record behind a picture's name, reading an atlas's list the first time a name
 * in it is not yet known. Constructing a Picture and asking whether one exists share a single
 * catalogue, and a Picture keeps only a pointer into it, so records must neither move nor go away.
 */
#include "engine/render/picture.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/picture_data.h"

namespace ostrel {
namespace {

// Reads an atlas's list of pictures when one of them is first named.
class Catalogue final {
public:
    const PictureData* find(std::string_view name) {
        auto found = pictures_.find(name);
        if (found == pictures_.end()) {
            // "pieces/crab" opens the atlas "pieces". A name without a slash is taken as the atlas
            // name whole.
            open(name.substr(0, name.find('/')));
            found = pictures_.find(name);
        }
        return found != pictures_.end() ? &found->second : nullptr;
    }

private:
    void open(std::string_view atlasName) {
        if (atlases_.contains(atlasName)) return;
        const std::optional<std::string> file = findDataFile(fmt::format("atlases/{}.atlas", atlasName));
        if (!file) return;
        // The atlas goes into the map before its entries are read, because the records below point
        // at it and into it.
        AtlasFile& atlas = atlases_.emplace(atlasName, AtlasFile(*file)).first->second;
        for (const AtlasFile::Entry& entry : atlas.entries()) {
            const PictureHeader& header = entry.header;
            const Vec2 size{header.width, header.height};
            const Vec2 pivot{header.pivotX, header.pivotY};
            const PictureHeader::Sides& inked = header.inked;
            // For a width of 100 inked from 10 to 90, the fractions are 0.1 and 0.9, and 160
            // stored columns make 2 texels per unit. Numbers start at 1 because the renderer's
            // texture keys derive from them and key 0 is the plain patch.
            const PictureData picture{
                .name = fmt::format("{}/{}", atlasName, entry.name),
                .number = static_cast<std::uint32_t>(pictures_.size() + 1),
                .bounds = {-pivot, size - pivot},
                .inked = {{inked.left / size.x, inked.bottom / size.y},
                          {inked.right / size.x, inked.top / size.y}},
                .texelsPerUnit = static_cast<float>(header.columns) / (inked.right - inked.left),
                .atlas = &atlas,
                .entry = &entry};
            pictures_.emplace(picture.name, picture);
        }
    }

    StringMap<AtlasFile> atlases_;
    StringMap<PictureData> pictures_;
};

// Being built on first use, it is ready even for a static Picture constructed before main().
Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

}  // namespace

Picture::Picture(std::string_view name) {
    if (name.empty()) return;
    data_ = catalogue().find(name);
    if (data_ == nullptr) logError("There is no picture \"{}\"", name);
}

bool Picture::exists(std::string_view name) {
    return catalogue().find(name) != nullptr;
}

std::string_view Picture::name() const {
    return data_ != nullptr ? std::string_view(data_->name) : std::string_view();
}

Rect Picture::bounds() const {
    return data_ != nullptr ? data_->bounds : Rect{};
}

}  // namespace ostrel
