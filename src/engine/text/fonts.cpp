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

const FcChar8* bytesOf(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

class FontSet final {
public:
    FontSet() {
        const std::optional<std::string> list = findDataFile("fonts/faces.txt");
        if (!list) fail("The fonts are missing from the data folder");
        config_ = FcConfigCreate();
        addFaces(*list);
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
        const FcFontSet* faces = FcConfigGetFonts(config_, FcSetApplication);
        return std::ranges::any_of(std::span(faces->fonts, faces->nfont), [character](const FcPattern* face) {
            FcCharSet* characters = nullptr;
            FcPatternGetCharSet(face, FC_CHARSET, 0, &characters);
            return FcCharSetHasChar(characters, character) == FcTrue;
        });
    }

private:
    // Each line is a file's name and fontconfig's description of a face in it, which saves scanning the
    // files.
    void addFaces(const std::filesystem::path& list) {
        // Fontconfig makes its list of application fonts only when asked to add one, even one that is none.
        FcConfigAppFontAddFile(config_, bytesOf(list));
        FcFontSet* faces = FcConfigGetFonts(config_, FcSetApplication);
        const std::string lines = readFile(list).value_or("");
        for (const std::string_view line : split(trim(lines), '\n')) {
            const std::size_t gap = line.find(' ');
            const std::filesystem::path file = list.parent_path() / line.substr(0, gap);
            if (!std::filesystem::exists(file)) fail("The font {} is missing", file.string());
            FcPattern* face = FcNameParse(bytesOf(std::string(line.substr(gap + 1))));
            if (face == nullptr) fail("{} is damaged", list.string());
            FcPatternAddString(face, FC_FILE, bytesOf(file));
            FcFontSetAdd(faces, face);
        }
    }

    FcConfig* config_ = nullptr;
    PangoContext* context_ = nullptr;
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
