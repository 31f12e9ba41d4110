// An SVG sheet, taken apart into its pictures and what they share.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "stage.h"

namespace ostrel::pack {

struct Sheet {
    // A child of the <svg> element.
    struct Element {
        std::string tag;
        int line = 0;
        std::map<std::string, std::string> attributes;
        std::string openingTag;
        std::string rest;                       // Its content and closing tag.
        std::set<std::string> ids;              // Defined anywhere inside.
        std::map<std::string, int> references;  // Ids that it refers to, with the line of each.

        bool isPicture() const { return tag == "symbol"; }
    };

    Path file;
    std::vector<Element> elements;

    // Throws SourceError if the file is not well formed or uses what the rasteriser cannot draw.
    static Sheet read(const Path& file);

    // Throws SourceError for a reference that neither this sheet nor the palette answers.
    void checkReferences(const Sheet& palette) const;
    // The markup of the styles and of what `picture` refers to, directly or not, in this sheet and the
    // palette. Leaving out the rest means that editing one picture does not bake its neighbours again.
    std::string markupNeededBy(const Element& picture, const Sheet& palette) const;
};

}  // namespace ostrel::pack
