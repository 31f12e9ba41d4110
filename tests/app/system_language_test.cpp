/*
 * Checks which language languageFromEnvironment picks when the four locale variables disagree,
 * setting them for one call and then putting back what was there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/options.h"

namespace ostrel {
namespace {

constexpr std::array kVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

std::string_view languageWith(const std::array<const char*, kVariables.size()>& values) {
    std::array<std::optional<std::string>, kVariables.size()> before;
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        // An empty optional records that the variable was unset, which differs from set but empty.
        if (const char* value = std::getenv(kVariables[i])) before[i] = value;
        setenv(kVariables[i], values[i], 1);
    }
    const std::string_view language = languageFromEnvironment();
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        before[i] ? setenv(kVariables[i], before[i]->c_str(), 1) : unsetenv(kVariables[i]);
    }
    return language;
}

TEST(SystemLanguage, ComesFromTheLocaleVariablesInTheirUsualOrder) {
    EXPECT_EQ(languageWith({"cy:fr_CA:de", "th_TH", "", ""}), "French");
    // Welsh is passed over, and with nothing left in LANGUAGE the next variable decides.
    EXPECT_EQ(languageWith({"cy", "th_TH", "ko_KR", "de_DE"}), "Thai");
    EXPECT_EQ(languageWith({"", "", "nb_NO.UTF-8", "de_DE"}), "Norwegian");
    EXPECT_EQ(languageWith({"", "", "", "de_AT.UTF-8@euro"}), "German");
    // "C" in LC_ALL ends the search, so the German in LANG is not reached.
    EXPECT_EQ(languageWith({"", "C", "", "de_DE"}), "Unknown");
}

}  // namespace
}  // namespace ostrel
