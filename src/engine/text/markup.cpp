/*
 * One pass from the front moves the text into `plain` byte by byte, leaving out the tags and
 * noting where their colours begin and end. A stack of open spans pairs each closing tag with the
 * latest opening one, so colours nest.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <optional>

namespace ostrel {
namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
constexpr std::size_t kDigits = 6;
constexpr std::size_t kOpeningLength = kOpening.size() + kDigits + 1;

std::optional<Colour> openingTagAt(std::string_view text) {
    // The first '>' must stand right after six digits, at index 14: "<color=#FFF>" has it at 11
    // and stays text.
    if (!text.starts_with(kOpening) || text.find('>') != kOpeningLength - 1) return std::nullopt;
    const char* digits = text.data() + kOpening.size();
    std::uint32_t hex = 0;
    if (std::from_chars(digits, digits + kDigits, hex, 16).ptr != digits + kDigits) return std::nullopt;
    return rgb(hex);
}

}  // namespace

MarkedText parseMarkup(std::string_view text) {
    MarkedText marked;
    std::vector<std::size_t> open;
    while (!text.empty()) {
        if (const std::optional<Colour> colour = openingTagAt(text)) {
            open.push_back(marked.spans.size());
            marked.spans.push_back({marked.plain.size(), 0, *colour});
            text.remove_prefix(kOpeningLength);
        } else if (!open.empty() && text.starts_with(kClosing)) {
            marked.spans[open.back()].end = marked.plain.size();
            open.pop_back();
            text.remove_prefix(kClosing.size());
        } else {
            marked.plain += text.front();
            text.remove_prefix(1);
        }
    }
    // In "a<color=#FF0000>b" the span begins at 1 and gets its end, 2, here.
    for (const std::size_t index : open) marked.spans[index].end = marked.plain.size();
    return marked;
}

}  // namespace ostrel
