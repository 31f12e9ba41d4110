// SVG sheets to atlases.
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/atlas_file.h"
#include "sheet.h"
#include "stages.h"

namespace ostrel::pack {
namespace {

// Baked pixels for each unit.
constexpr float kScale = 2;
// At or under kLargeSide a picture gets the finer scale: a longer side of 300 units bakes to 600
// pixels, one of 301 to 452.
constexpr float kLargeScale = 1.5F;
constexpr float kLargeSide = 300;
constexpr int kMostPixelsOnASide = 4090;
// Transparent pixels kept round the ink: enough to leave a clear edge in the game's quarter-size copies.
constexpr int kMargin = 4;

// Everything that the baking of one picture needs.
struct Recipe {
    // The file and line are kept for errors. A recipe holds copies throughout, as it is baked
    // after the sheet it came from is gone.
    Path file;
    int line = 0;
    std::string name;
    PictureHeader header;
    int columns = 0;
    int rows = 0;
    std::string document;

    // The header needs no entry of its own: its viewBox, pivot and slice stand in the opening tag,
    // which is part of the document. The code of bake is not covered, so a change there that
    // alters the result calls for a new leading text, or the cache keeps handing out the old
    // picture.
    Digest digest() const { return Digest("picture 1").add(name).add(document); }
};

class RecipeWriter final {
public:
    RecipeWriter(const Sheet& sheet, const Sheet::Element& symbol) : sheet_(sheet), symbol_(symbol) {}

    Recipe write(const Sheet& palette) const {
        // Must come first: the lookup of the id below and renamedTag both rely on the attribute
        // being there.
        if (!symbol_.attributes.contains("id") || !symbol_.attributes.contains("viewBox")) {
            fail("a picture needs an id and a viewBox");
        }
        Recipe recipe{sheet_.file, symbol_.line, symbol_.attributes.at("id"), readHeader(), 0, 0, {}};
        const float width = recipe.header.width;
        const float height = recipe.header.height;
        // Without data-scale, 300 by 200 units become 600 by 400 pixels, and 400 by 100 become 600
        // by 150.
        const float scale =
            numbers("data-scale", {std::max(width, height) > kLargeSide ? kLargeScale : kScale})[0];
        if (scale <= 0 || std::max(width, height) * scale > kMostPixelsOnASide) {
            fail(fmt::format("data-scale must give 1 to {} pixels on a side", kMostPixelsOnASide));
        }
        // Rounding up leaves no unit uncovered: 10.3 units at scale 2 give 20.6, so 21 columns.
        // The document then stretches the picture over all 21, which is why its aspect ratio is
        // not preserved and why bake converts back with the real pixel counts.
        recipe.columns = static_cast<int>(std::ceil(width * scale));
        recipe.rows = static_cast<int>(std::ceil(height * scale));
        recipe.document = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{0}" height="{1}")"
            R"( viewBox="0 0 {2} {3}" preserveAspectRatio="none"><defs>{4}</defs>{5}{6})"
            R"(<use href="#baked-picture" width="{2}" height="{3}"/></svg>)",
            recipe.columns, recipe.rows, width, height, sheet_.markupNeededBy(symbol_, palette), renamedTag(),
            symbol_.rest);
        return recipe;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw SourceError(sheet_.file, symbol_.line, what);
    }

    // Under an id of its own, a picture may share its name with a gradient or a part.
    std::string renamedTag() const {
        constexpr std::string_view kStart = " id=\"";
        std::string tag = symbol_.openingTag;
        // The leading space keeps attributes such as data-id from matching. The sheet reader
        // escapes quotes inside values, so the next quote does end the id.
        const std::size_t id = tag.find(kStart) + kStart.size();
        return tag.replace(id, tag.find('"', id) - id, "baked-picture");
    }

    // As many numbers as `fallback` has, which stands for an absent attribute.
    std::vector<float> numbers(const std::string& attribute, std::vector<float> fallback) const {
        const auto found = symbol_.attributes.find(attribute);
        if (found == symbol_.attributes.end()) {
            return fallback;
        }
        std::string text = found->second;
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream words(text);
        // The fallback is overwritten in place, and its size says how many numbers to expect.
        for (float& number : fallback) {
            words >> number;
        }
        // Too few numbers, or a word that is not one, set the fail bit; too many leave something
        // for `extra`. With four wanted, "0,0,64" fails on the first test and "0 0 64 32 5" on the
        // second.
        if (std::string extra; words.fail() || words >> extra) {
            fail(fmt::format("{} needs {} number(s)", attribute, fallback.size()));
        }
        return fallback;
    }

    // Turns SVG coordinates, where y grows downwards from the viewBox origin, into offsets from
    // the picture's lower left corner.
    PictureHeader readHeader() const {
        const std::vector<float> box = numbers("viewBox", {0, 0, 0, 0});
        PictureHeader header;
        header.width = box[2];
        header.height = box[3];
        if (header.width <= 0 || header.height <= 0) {
            fail("the viewBox is empty");
        }
        // The middle is the default. For the viewBox "10 20 100 50" that is 60,45, stored as
        // 50,25; a data-pivot of "60 70" becomes 50,0, on the bottom edge.
        const std::vector<float> pivot = numbers("data-pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});
        header.pivotX = pivot[0] - box[0];
        header.pivotY = box[1] + box[3] - pivot[1];
        const std::vector<float> slice = numbers("data-slice", {0, 0, 0, 0});
        // The attribute lists left, top, right, bottom, so "4 6 4 8" means 6 at the top and 8 at
        // the bottom.
        header.borders = {.left = slice[0], .bottom = slice[3], .right = slice[2], .top = slice[1]};
        // Opposite borders may meet but not overlap: their sum may equal the side.
        if (*std::min_element(slice.begin(), slice.end()) < 0 || slice[0] + slice[2] > header.width ||
            slice[1] + slice[3] > header.height) {
            fail("data-slice does not fit the viewBox");
        }
        return header;
    }

    // Both are borrowed from the caller, so a writer must not outlive its sheet.
    const Sheet& sheet_;
    const Sheet::Element& symbol_;
};

Bitmap rasterise(const Recipe& recipe) {
    Bitmap bitmap(recipe.columns, recipe.rows);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(recipe.document.data()),
                                                   recipe.document.size(), &error);
    if (handle != nullptr) {
        // Cairo draws straight into the bitmap's memory and does not own it. Four bytes make a
        // pixel, and rows follow each other without padding.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
            bitmap.height, bitmap.width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width),
                                     static_cast<double>(bitmap.height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Parsing and drawing report through the same pointer; drawing is skipped if parsing failed,
    // so it is set at most once. Throwing waits until here so that the cairo and librsvg objects
    // are released first.
    if (error != nullptr) {
        const std::string message = error->message;
        g_error_free(error);
        throw SourceError(recipe.file, recipe.line, message);
    }
    return bitmap;
}

std::string bake(const Recipe& recipe) {
    const Bitmap bitmap = rasterise(recipe);
    // Start inside out, so that the first inked pixel sets every side. Right and bottom are
    // exclusive: ink in columns 10 to 19 gives left 10 and right 20, and the margin widens that to
    // 6 and 24.
    int left = bitmap.width;
    int top = bitmap.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Colours are premultiplied by alpha, so a fully transparent pixel is zero in every
            // byte.
            if (bitmap.row(y)[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    // With no ink, left and top still hold the full size and the crop would have a negative width.
    // Reset, a blank picture keeps a transparent corner of at most 4 by 4 pixels.
    if (right == 0) {
        left = top = 0;
    }
    left = std::max(left - kMargin, 0);
    top = std::max(top - kMargin, 0);
    right = std::min(right + kMargin, bitmap.width);
    bottom = std::min(bottom + kMargin, bitmap.height);

    PictureHeader header = recipe.header;
    const auto across = [&](int x) {
        return header.width * static_cast<float>(x) / static_cast<float>(bitmap.width);
    };
    const auto up = [&](int y) {
        return header.height * static_cast<float>(bitmap.height - y) / static_cast<float>(bitmap.height);
    };
    // Given in units, margin included, to match the crop below. In a picture 50 units wide and 100
    // pixels across, columns 6 to 24 become 3 to 12.
    header.inked = {across(left), up(bottom), across(right), up(top)};
    return encodePicture(header, recipe.name, bitmap.cropped(left, top, right - left, bottom - top));
}

void packAtlas(Packer& packer, const std::string& atlas, const std::vector<Path>& files,
               const Path& paletteFile) {
    // Made from the raw files, so that an unchanged atlas is passed over without parsing a sheet.
    Digest digest("atlas 1");
    digest.add(readFile(paletteFile));
    for (const Path& file : files) {
        digest.add(readFile(file));
    }
    packer.produce("atlases/" + atlas + ".atlas", digest, [&] {
        const Sheet palette = Sheet::read(paletteFile);
        std::vector<Recipe> recipes;
        std::map<std::string, Path> owners;
        for (const Path& file : files) {
            const Sheet sheet = Sheet::read(file);
            // Has to precede the writing of recipes, since markupNeededBy passes over unknown ids
            // in silence.
            sheet.checkReferences(palette);
            for (const Sheet::Element& element : sheet.elements) {
                if (!element.isPicture()) {
                    continue;
                }
                const Recipe& recipe = recipes.emplace_back(RecipeWriter(sheet, element).write(palette));
                // A name may occur once in an atlas, whichever sheet it is in; other atlases may
                // use it again.
                if (const auto [owner, isNew] = owners.emplace(recipe.name, file); !isNew) {
                    throw SourceError(
                        file, element.line,
                        fmt::format("{}/{} is already in {}", atlas, recipe.name, owner->second.string()));
                }
            }
        }
        // Each job fills its own slot, so the threads need no lock and the atlas has the same
        // order whichever finishes first.
        std::vector<std::string> pictures(recipes.size());
        Packer::forEach(recipes.size(), [&](std::size_t index) {
            pictures[index] = packer.cached(recipes[index].digest(), [&] { return bake(recipes[index]); });
        });
        std::string bytes;
        for (const std::string& picture : pictures) {
            bytes += picture;
        }
        return bytes;
    });
}

}  // namespace

void packPictures(Packer& packer) {
    const Path art = packer.content() / "art";
    std::map<std::string, std::vector<Path>> atlases;
    for (const Path& file : packer.sources("art", ".svg")) {
        // Files directly in the art folder, such as the palette, belong to no atlas. Below it the
        // first folder names the atlas: both ui/a.svg and ui/icons/b.svg go into "ui".
        if (file.parent_path() != art) {
            atlases[file.lexically_relative(art).begin()->string()].push_back(file);
        }
    }
    for (const auto& atlas : atlases) {
        // Run one by one, so that a fault in one atlas still lets the others be packed and report
        // theirs.
        packer.run([&](Packer&) { packAtlas(packer, atlas.first, atlas.second, art / "palette.svg"); });
    }
}

}  // namespace ostrel::pack
