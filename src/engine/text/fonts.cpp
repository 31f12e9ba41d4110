#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {
namespace {

constexpr const char* kFaceList = "fonts/faces.txt";

const FcChar8* bytesOf(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// A line of the list: a file of the set's folder, the package that brings it, and fontconfig's description
// of a face in it, which saves scanning the files.
struct FaceLine {
    std::filesystem::path file;
    std::string_view package;
    std::string_view description;
};

std::vector<FaceLine> readFaceList(const std::filesystem::path& list, std::string_view lines) {
    std::vector<FaceLine> faces;
    for (const std::string_view line : split(trim(lines), '\n')) {
        const std::size_t fileEnd = line.find(' ');
        const std::size_t packageEnd =
            fileEnd == std::string_view::npos ? fileEnd : line.find(' ', fileEnd + 1);
        if (packageEnd == std::string_view::npos) fail("{} is damaged", list.string());
        faces.push_back({.file = list.parent_path() / line.substr(0, fileEnd),
                         .package = line.substr(fileEnd + 1, packageEnd - fileEnd - 1),
                         .description = line.substr(packageEnd + 1)});
    }
    return faces;
}

// A broken link is named by where it leads, which is where the package would put the file back.
std::string expectedPlace(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(file, error);
    return error ? file.string() : target.string();
}

std::vector<MissingFace> missingIn(const std::vector<FaceLine>& faces) {
    std::vector<MissingFace> missing;
    for (const FaceLine& face : faces) {
        std::error_code error;
        if (std::filesystem::exists(face.file, error)) continue;
        const std::string place = expectedPlace(face.file);
        if (std::ranges::find(missing, place, &MissingFace::file) != missing.end()) continue;
        const std::string_view family = face.description.substr(0, face.description.find_first_of(",:"));
        missing.push_back({.name = std::string(family), .file = place, .package = std::string(face.package)});
    }
    return missing;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

class FontSet final {
public:
    FontSet() {
        const std::optional<std::string> list = findDataFile(kFaceList);
        if (!list) fail("The fonts are missing from the data folder");
        const std::string lines = readFile(*list).value_or("");
        const std::vector<FaceLine> faces = readFaceList(*list, lines);
        const std::vector<MissingFace> missing = missingIn(faces);
        // A missing face would leave its words blank: the system's fonts take its place, as well as they can.
        withStandIns_ = !missing.empty();
        if (withStandIns_) {
            logWarning("{}: install {}", missingFacesSentence(missing), packagesSentence(missing));
        }
        config_ = withStandIns_ ? FcInitLoadConfigAndFonts() : FcConfigCreate();
        addFaces(*list, faces);
        // Or Pango would wait for the system's own fonts to be listed, none of which the game uses.
        FcConfigSetCurrent(config_);

        PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config_);
        context_ = pango_font_map_create_context(fonts);
        g_object_unref(fonts);

        // Text is shaped once at one size and scaled freely, so nothing may be fitted to pixels.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
    }

    PangoContext& context() const { return *context_; }

    bool has(char32_t character) const {
        const auto anyHas = [character](const FcFontSet* faces) {
            return faces != nullptr &&
                   std::ranges::any_of(std::span(faces->fonts, faces->nfont),
                                       [character](const FcPattern* face) {
                                           FcCharSet* characters = nullptr;
                                           FcPatternGetCharSet(face, FC_CHARSET, 0, &characters);
                                           return FcCharSetHasChar(characters, character) == FcTrue;
                                       });
        };
        return anyHas(FcConfigGetFonts(config_, FcSetApplication)) ||
               (withStandIns_ && anyHas(FcConfigGetFonts(config_, FcSetSystem)));
    }

private:
    void addFaces(const std::filesystem::path& list, const std::vector<FaceLine>& lines) {
        // Fontconfig makes its list of application fonts only when asked to add one, even one that is none.
        FcConfigAppFontAddFile(config_, bytesOf(list));
        FcFontSet* faces = FcConfigGetFonts(config_, FcSetApplication);
        for (const FaceLine& line : lines) {
            std::error_code error;
            if (!std::filesystem::exists(line.file, error)) continue;
            FcPattern* face = FcNameParse(bytesOf(std::string(line.description)));
            if (face == nullptr) fail("{} is damaged", list.string());
            FcPatternAddString(face, FC_FILE, bytesOf(line.file));
            FcFontSetAdd(faces, face);
        }
    }

    FcConfig* config_ = nullptr;
    PangoContext* context_ = nullptr;
    bool withStandIns_ = false;
};

// Never taken apart: Pango matches fonts on threads of its own, which may still be at work when the program
// ends.
const FontSet& fontSet() {
    static const FontSet instance;
    return instance;
}

}  // namespace

PangoContext& fontContext() {
    return fontSet().context();
}

std::vector<MissingFace> missingFaces() {
    const std::optional<std::string> list = findDataFile(kFaceList);
    if (!list) return {};
    return missingIn(readFaceList(*list, readFile(*list).value_or("")));
}

std::string missingFacesSentence(const std::vector<MissingFace>& faces) {
    std::vector<std::string> named;
    named.reserve(faces.size());
    for (const MissingFace& face : faces) named.push_back(fmt::format("{} ({})", face.name, face.file));
    return fmt::format("the {} {} {} missing", faces.size() == 1 ? "typeface" : "typefaces", listed(named),
                       faces.size() == 1 ? "is" : "are");
}

std::string packagesSentence(const std::vector<MissingFace>& faces) {
    std::vector<std::string> packages;
    for (const MissingFace& face : faces) {
        if (std::ranges::find(packages, face.package) == packages.end()) packages.push_back(face.package);
    }
    return fmt::format("the {} {}", packages.size() == 1 ? "package" : "packages", listed(packages));
}

char32_t firstMissingCharacter(std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const char32_t character = g_utf8_get_char_validated(at, text.data() + text.size() - at);
        if (g_unichar_validate(character) == FALSE) return U'\uFFFD';
        if (g_unichar_isgraph(character) != FALSE && !fontSet().has(character)) return character;
    }
    return 0;
}

}  // namespace ostrel

// Fontconfig links its data by offsets in place of pointers, so the leak checker takes the font set for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
