/*
 * Splits sample texts at punctuation into a sorted stock of words, then makes new inputs by
 * putting a word from that stock, or an odd one from a fixed list, in place of a word in a text.
 * The constructor fills the stock once and the other methods only read it, so with the same
 * samples the outcome depends on the text and the random source alone.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <array>
#include <set>

namespace ostrel::fuzz {
namespace {

constexpr std::string_view kPunctuation = "{}[],:\"|#\t\n";
// A file's settings come first, and are few beside its cells.
constexpr int kHeadLength = 300;

constexpr std::array<std::string_view, 20> kOddWords{
    "",      "0",   "1",    "-1",    "2",          "11",          "65",         "100000", "1e39", "0.5",
    "-1e30", "nan", "null", "\xff*", "2147483647", "-2147483648", "4294967296", "<b>",    "../x", "{0}%s"};

template <class List>
const auto& anyOf(const List& list, Random& random) {
    // The upper bound is left out of the draw, so the index stays within the list, which must not
    // be empty.
    return list[random.integer(0, static_cast<int>(list.size()))];
}

}  // namespace

WordMutator::WordMutator(std::vector<std::string> samples) : samples_(std::move(samples)) {
    // Views into samples_, which stays unchanged while they are in use. The set drops duplicates
    // and gives the words a fixed order.
    std::set<std::string_view> words;
    for (std::string_view rest : samples_) {
        while (!rest.empty()) {
            const std::string_view word = rest.substr(0, rest.find_first_of(kPunctuation));
            words.insert(word);
            // Takes the separator along with the word. In "a|b" the first step removes 2
            // characters; the last word has no separator, and the minimum keeps the step at 1.
            rest.remove_prefix(std::min(word.size() + 1, rest.size()));
        }
    }
    words_.assign(words.begin(), words.end());
}

const std::string& WordMutator::anySample(Random& random) const {
    return anyOf(samples_, random);
}

void WordMutator::mutate(std::string& text, Random& random) const {
    const int length = static_cast<int>(text.size());
    // One time in three the place is sought near the start, where the settings are.
    const int reach = random.integer(0, 3) == 0 ? std::min(length, kHeadLength) : length;
    const std::size_t inside = text.find_first_not_of(kPunctuation, random.integer(0, reach));
    if (inside == std::string::npos) return;
    const std::size_t start = text.find_last_of(kPunctuation, inside) + 1;  // npos wraps round to 0
    // Without a separator after the word, the count is far too large and substr stops at the end
    // of the text. The word has at least one character, the one at inside.
    const std::string word = text.substr(start, text.find_first_of(kPunctuation, start) - start);

    const bool isNumber = word.find_first_not_of("-.0123456789") == std::string::npos;
    // A draw below 1 can only be 0, so a number gets an odd word each time, and other words one
    // time in four.
    const bool odd = random.integer(0, isNumber ? 1 : 4) == 0;
    const std::string_view other = odd ? anyOf(kOddWords, random) : std::string_view(anyOf(words_, random));
    // Now and then a whole run of its kind goes with it, such as the rest of a row.
    int copies = random.integer(0, 4) == 0 ? random.integer(2, 100) : 1;
    // The search goes on behind the new text; otherwise "1" replaced by "11" would be found again
    // within itself. Matches inside longer words count too, so a later "10" becomes "110".
    for (std::size_t at = start; at != std::string::npos && copies > 0; --copies) {
        text.replace(at, word.size(), other);
        at = text.find(word, at + other.size());
    }
}

}  // namespace ostrel::fuzz
