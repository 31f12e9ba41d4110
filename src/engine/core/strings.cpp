/*
 * Splits text and reads numbers from it. The pieces are views into the caller's text, so they hold
 * only as long as it does. Both number readers share one template, which trims the text and
 * demands that nothing is left over.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

namespace ostrel {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus. Without the second test "+-5" would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b," gives "a", "", "b" and "", and empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = trim(text); !text.empty(); text = trim(text)) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const std::optional<float> number = parseNumber<float>(text);
    // from_chars also reads "inf" and "nan"; both are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace ostrel
