/*
 * Builds the support mail link, with an empty subject and an escaped first line as its body.
 */
#include "platform/settings/support_mail.h"

#include <fmt/core.h>

namespace ostrel {

std::string supportMailLink() {
    return fmt::format("mailto:{}?subject=&body={}", OSTREL_SUPPORT_ADDRESS,
                       MyEscapeURL("--------------Ostrel bug---------------- --\r\n"));
}

std::string MyEscapeURL(std::string_view text) {
    constexpr std::string_view kKept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-._";
    std::string escaped;
    for (const char byte : text) {
        if (kKept.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // The cast keeps bytes from 0x80 up positive. A line break becomes "%0D%0A", and a
            // two-byte UTF-8 letter becomes two escapes, such as "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace ostrel
