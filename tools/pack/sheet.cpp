/*
 * Splits an SVG file into its top-level elements and later gathers the markup that one picture
 * needs to stand alone. The XML parser's callbacks rebuild each element as text and note the ids
 * it defines and refers to. checkReferences then makes sure that a sheet's references lead
 * somewhere, and markupNeededBy follows them through the sheet and the palette. Both resolve an id
 * in the same way, palette first, so what is checked is also what gets drawn.
 */
#include "sheet.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace ostrel::pack {
namespace {

// The parser hands over decoded text, so it must be escaped again before it goes back into markup:
// "&amp;" arrives as "&" and would otherwise break the rebuilt document.
std::string escaped(std::string_view text) {
    const std::unique_ptr<char, decltype(&g_free)> markup(
        g_markup_escape_text(text.data(), static_cast<gssize>(text.size())), g_free);
    return markup.get();
}

// Builds a sheet from the XML parser's callbacks. Nothing may be thrown through those.
class SheetReader final {
public:
    explicit SheetReader(Sheet& sheet) : sheet_(sheet) {}

    void parse(const std::string& text) {
        const GMarkupParser callbacks{
            [](GMarkupParseContext*, const char* tag, const char** names, const char** values, void* self,
               GError**) { static_cast<SheetReader*>(self)->open(tag, names, values); },
            [](GMarkupParseContext*, const char* tag, void* self, GError**) {
                static_cast<SheetReader*>(self)->close(tag);
            },
            [](GMarkupParseContext*, const char* content, gsize length, void* self, GError**) {
                static_cast<SheetReader*>(self)->addText({content, length});
            },
            nullptr, nullptr};
        // Without this flag a style sheet inside CDATA would not reach addText. Comments have no
        // callback and are dropped, so rewording one leaves a picture's markup, and so its digest,
        // as it was.
        context_ = g_markup_parse_context_new(&callbacks, G_MARKUP_TREAT_CDATA_AS_TEXT, this, nullptr);
        GError* error = nullptr;
        if (g_markup_parse_context_parse(context_, text.data(), static_cast<gssize>(text.size()), &error) ==
                FALSE ||
            g_markup_parse_context_end_parse(context_, &error) == FALSE) {
            // The position has to be read while the context still exists. The fault is thrown only
            // after the context is freed.
            fault_.emplace(sheet_.file, line(), error->message);
            g_error_free(error);
        }
        g_markup_parse_context_free(context_);
        if (fault_) {
            throw SourceError(*fault_);
        }
    }

private:
    int line() const {
        int number = 0;
        int column = 0;
        g_markup_parse_context_get_position(context_, &number, &column);
        // The parser has already stepped onto the next character, and counts a line break as starting its
        // next line.
        return column <= 1 && number > 1 ? number - 1 : number;
    }

    // The children of a top-level <defs> count as elements of their own.
    bool isWrapper(std::string_view tag) const { return depth_ == 0 && (tag == "svg" || tag == "defs"); }

    void open(const std::string& tag, const char** names, const char** values) {
        // Wrappers leave the depth at 0, so that their children start elements. A <defs> inside an
        // element is ordinary content.
        if (isWrapper(tag)) {
            inDefinitions_ = tag == "defs";
            return;
        }
        if (tag == "feDropShadow") {
            fault_.emplace(sheet_.file, line(), "feDropShadow draws nothing: use feGaussianBlur");
        }
        const bool outermost = depth_++ == 0;
        if (outermost) {
            // A symbol under <defs> is for use by others and is not baked, hence the other tag.
            // Its markup still says "symbol".
            sheet_.elements.emplace_back().tag = inDefinitions_ && tag == "symbol" ? "part" : tag;
            sheet_.elements.back().line = line();
        }
        Sheet::Element& element = sheet_.elements.back();
        // Keeping the outermost tag apart lets a picture be given another id without touching its
        // content.
        std::string& markup = outermost ? element.openingTag : element.rest;
        markup += '<' + tag;
        for (; *names != nullptr; ++names, ++values) {
            markup += std::string(" ") + *names + "=\"" + escaped(*values) + '"';
            // Gets the decoded value, since ids and references are compared in that form.
            noteAttribute(*names, *values);
            if (outermost) {
                element.attributes[*names] = *values;
            }
        }
        markup += '>';
    }

    void close(const std::string& tag) {
        // At depth 0 only a wrapper can be closing, as any other end tag has its start counted.
        if (depth_ == 0) {
            inDefinitions_ = false;
            return;
        }
        --depth_;
        sheet_.elements.back().rest += "</" + tag + '>';
    }

    void addText(std::string_view text) {
        // The line breaks between top-level elements belong to none, and before the first there is
        // no element to add them to.
        if (depth_ > 0) {
            sheet_.elements.back().rest += escaped(text);
            noteUrls(text);
        }
    }

    void noteAttribute(std::string_view name, std::string_view value) {
        if (name == "id") {
            // An id deep inside is credited to the whole top-level element, which is the smallest
            // piece that can be copied.
            sheet_.elements.back().ids.emplace(value);
        } else if (name.ends_with("href") && value.starts_with('#')) {
            sheet_.elements.back().references.emplace(value.substr(1), line());
        } else {
            noteUrls(value);
        }
    }

    void noteUrls(std::string_view text) {
        constexpr std::string_view kStart = "url(#";
        // Each turn cuts the text after the match, so the search starts afresh: "url(#a) url(#b)"
        // yields a, then b.
        for (auto at = text.find(kStart); at != std::string_view::npos; at = text.find(kStart)) {
            text.remove_prefix(at + kStart.size());
            sheet_.elements.back().references.emplace(text.substr(0, text.find(')')), line());
        }
    }

    Sheet& sheet_;
    GMarkupParseContext* context_ = nullptr;
    int depth_ = 0;  // Within the current element.
    bool inDefinitions_ = false;
    std::optional<SourceError> fault_;
};

// The first definition of an id is the one that counts, and the palette comes first.
const Sheet::Element* findDefinition(const std::string& id, const Sheet& sheet, const Sheet& palette) {
    for (const Sheet* source : {&palette, &sheet}) {
        for (const Sheet::Element& element : source->elements) {
            if (element.ids.contains(id)) {
                return &element;
            }
        }
    }
    return nullptr;
}

}  // namespace

Sheet Sheet::read(const Path& file) {
    Sheet sheet{file, {}};
    SheetReader(sheet).parse(readFile(file));
    return sheet;
}

void Sheet::checkReferences(const Sheet& palette) const {
    for (const Element& element : elements) {
        // Elements that no picture uses are checked as well.
        for (const auto& [id, line] : element.references) {
            if (findDefinition(id, *this, palette) == nullptr) {
                throw SourceError(file, line, "nothing has the id \"" + id + '"');
            }
        }
    }
}

std::string Sheet::markupNeededBy(const Element& picture, const Sheet& palette) const {
    std::set<const Element*> needed;
    const std::function<void(const Element&)> follow = [&](const Element& element) {
        for (const auto& reference : element.references) {
            const Element* definition = findDefinition(reference.first, *this, palette);
            // An element enters the set once, which also ends the recursion when two refer to each
            // other. Ids without a definition are skipped.
            if (definition != nullptr && needed.insert(definition).second) {
                follow(*definition);
            }
        }
    };
    follow(picture);
    for (const Sheet* source : {&palette, this}) {
        for (const Element& element : source->elements) {
            // Selectors are not examined, so a style counts as needed by every picture, along with
            // whatever its rules refer to.
            if (element.tag == "style") {
                needed.insert(&element);
                follow(element);
            }
        }
    }

    // The set is ordered by address, which varies from run to run. Walking the sheets again gives
    // file order, and so a steady digest, and puts the palette first, where its ids win.
    std::string markup;
    for (const Sheet* source : {&palette, this}) {
        for (const Element& element : source->elements) {
            if (needed.contains(&element)) {
                markup += element.openingTag + element.rest;
            }
        }
    }
    return markup;
}

}  // namespace ostrel::pack
