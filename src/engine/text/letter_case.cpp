/*
 * Swaps the first character for its upper case and copies the other bytes unchanged.
 */
#include "engine/text/letter_case.h"

#include <glib.h>

#include <array>

namespace ostrel {

std::string capitalised(std::string_view text) {
    if (text.empty()) return {};
    const gunichar first = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    if (g_unichar_validate(first) == FALSE) return std::string(text);

    std::array<char, 6> upper{};
    const int upperBytes = g_unichar_to_utf8(g_unichar_toupper(first), upper.data());
    // The two cases may differ in length: "ı" takes two bytes, its capital "I" one.
    return std::string(upper.data(), upperBytes).append(text.substr(g_unichar_to_utf8(first, nullptr)));
}

}  // namespace ostrel
