// The private font set: links to the system's files, and a description of their faces.
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <array>

#include "stages.h"

namespace ostrel::pack {
namespace {

struct FontSource {
    const char* file;
    const char* package;
};

constexpr std::array kFonts{
    FontSource{"/usr/share/fonts/opentype/mplus/Mplus1-Black.otf", "fonts-mplus"},
    FontSource{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "fonts-noto-core"},
    FontSource{"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", "fonts-noto-core"},
    FontSource{"/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", "fonts-noto-core"},
    FontSource{"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "fonts-noto-core"},
    FontSource{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk"},
};

// One line for each face of the file: its name, the package that brings it, and fontconfig's description.
// Scanning the fonts takes longer than a whole launch may, so it is done here.
std::string describeFaces(const Path& file, std::string_view package) {
    constexpr unsigned kEveryFace = ~0U;
    FcFontSet* faces = FcFontSetCreate();
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(file.c_str()), kEveryFace, nullptr, nullptr, faces);
    std::string lines;
    for (int index = 0; index < faces->nfont; ++index) {
        FcPattern* face = faces->fonts[index];
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(face, FC_SPACING, 0, &spacing);
        if (spacing != FC_PROPORTIONAL) {
            continue;
        }
        FcPatternDel(face, FC_FILE);
        FcChar8* description = FcNameUnparse(face);
        lines += fmt::format("{} {} {}\n", file.filename().string(), package,
                             reinterpret_cast<const char*>(description));
        FcStrFree(description);
    }
    FcFontSetDestroy(faces);
    return lines;
}

}  // namespace

void packFonts(Packer& packer) {
    Digest digest("font faces 2");
    for (const FontSource& font : kFonts) {
        const Path file = font.file;
        if (!std::filesystem::exists(file)) {
            throw std::runtime_error(file.string() + " is missing: install " + font.package);
        }
        packer.link("fonts" / file.filename(), file);
        digest.add(font.file).add(std::to_string(std::filesystem::file_size(file)));
    }
    packer.produce("fonts/faces.txt", digest, [&] {
        return packer.cached(digest, [] {
            std::string lines;
            for (const FontSource& font : kFonts) {
                lines += describeFaces(font.file, font.package);
            }
            return lines;
        });
    });
}

}  // namespace ostrel::pack
