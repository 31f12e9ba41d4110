/*
 * Reads the text files that levels are designed in and turns them into tables for the generator.
 * One reader splits them into paragraphs of words, hands each paragraph to a callback, and turns a
 * fault in the callback into an error with a line. Introductions are read first, then the elements
 * with the pattern files they name, then the shapes, because an element is refused unless an
 * introduction names it.
 */
#include "levels/design.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "pack/level_legend.h"

namespace ostrel::levels {

namespace {

using pack::Path;
using Words = std::vector<std::string>;
using Paragraph = std::vector<Words>;

constexpr int kLastOpeningLevel = 40;
constexpr int kLevelOfForcedSpecials = 100;  // the game rains special pieces into two of its columns
constexpr int kLargest = 10'000;

// Calls `read` for each run of lines between blank ones and comments.
template <typename Read>
void readParagraphs(const Path& file, Read read) {
    // A paragraph is handed over only at a blank line, so two newlines are added to close the last
    // one even if the file ends without any.
    std::istringstream text(pack::readFile(file) + "\n\n");
    Paragraph paragraph;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        std::istringstream stream(line.starts_with('#') ? "" : line);
        if (Words words{std::istream_iterator<std::string>(stream), {}}; !words.empty()) {
            paragraph.push_back(std::move(words));
            continue;
        }
        try {
            if (!paragraph.empty()) read(paragraph);
        } catch (const std::logic_error& fault) {
            throw pack::SourceError(file, number - static_cast<int>(paragraph.size()), fault.what());
        }
        paragraph.clear();
    }
}

// Drawings stand side by side under their names: `low: a b` over rows such as `11. 2` makes a
// three wide and b one wide, both placed low.
std::vector<Figure> readFigures(const Path& file) {
    static const std::map<std::string, Figure::Place> places{
        {"low:", Figure::Place::Low}, {"mid:", Figure::Place::Middle}, {"high:", Figure::Place::High}};
    std::vector<Figure> figures;
    readParagraphs(file, [&](const Paragraph& lines) {
        Words names = lines.front();
        Figure::Place place = Figure::Place::Middle;
        if (const auto found = places.find(names.front()); found != places.end()) {
            place = found->second;
            names.erase(names.begin());
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            Figure figure{.name = names[i], .place = place};
            for (std::size_t row = 1; row < lines.size(); ++row) {
                // The number of words is compared first, so that `lines[row][i]` exists when its
                // width is compared with the first row's.
                if (lines[row].size() != names.size() || lines[row][i].size() != lines[1][i].size()) {
                    throw std::invalid_argument(fmt::format("'{}' is no rectangle", figure.name));
                }
                figure.rows.push_back(lines[row][i]);
            }
            // Figure::width() reads the first row, so a figure must have one.
            if (figure.rows.empty()) throw std::invalid_argument("names without drawings");
            figures.push_back(std::move(figure));
        }
    });
    return figures;
}

int numberIn(const std::string& word) {
    return pack::readNumber(word, 1, kLargest);
}

// Each `grades` line adds a list and each `key` line sets one mark, while the other keywords
// replace what was there. Where `at` finds no word it throws, and readParagraphs() reports that.
void readProperty(Element& element, const std::string& keyword, const Words& words) {
    if (keyword == "patterns") {
        element.patterns = words;
    } else if (keyword == "grades") {
        element.grades.push_back(words);
    } else if (keyword == "key") {
        element.keys[words.at(0).front()] = words.at(1);
    } else if (keyword == "goals") {
        element.goals = words;
    } else if (keyword == "traits") {
        element.traits = {words.begin(), words.end()};
    } else if (keyword == "spawn") {
        const std::size_t colon = words.at(0).find(':');
        element.spawn = {words[0].substr(0, colon), numberIn(words[0].substr(colon + 1))};
    } else if (keyword == "endless") {
        element.endless = numberIn(words.at(0));
    } else if (keyword == "most") {
        element.most = numberIn(words.at(0));
    } else if (keyword == "kind") {
        element.kind = numberIn(words.at(0));
    } else if (keyword == "often") {
        element.often = numberIn(words.at(0));
    } else {
        throw std::invalid_argument(fmt::format("unknown keyword '{}'", keyword));
    }
}

}  // namespace

Design::Design(const Path& content) {
    const Path folder = content / "levels" / "design";
    readParagraphs(folder / "progression.txt", [this](const Paragraph& lines) {
        for (const Words& line : lines) introductions[line.at(1)] = numberIn(line.at(0));
    });
    readParagraphs(folder / "elements.txt", [&](const Paragraph& lines) {
        // The reference stays good because nothing else joins `elements` before this paragraph is
        // done.
        Element& element = elements.emplace_back(Element{.name = lines.front().front()});
        if (!introductions.contains(element.name)) throw std::invalid_argument("no level introduces this");
        element.introducedAt = introductions[element.name];
        for (const Words& line : Paragraph(lines.begin() + 1, lines.end())) {
            readProperty(element, line.front(), {line.begin() + 1, line.end()});
        }
        // Elements may share a pattern file, which is then read once.
        for (const std::string& file : element.patterns) {
            if (!patterns.contains(file)) patterns[file] = readFigures(folder / "patterns" / (file + ".txt"));
        }
    });
    shapes = readFigures(folder / "shapes.txt");
}

// Looks at the introductions and not at the elements, so a name that no element bears counts too.
bool Design::introducesSomething(int level) const {
    return std::ranges::any_of(introductions, [level](const auto& entry) { return entry.second == level; });
}

bool Design::isHandmade(int level) const {
    return level <= kLastOpeningLevel || level == kLevelOfForcedSpecials || introducesSomething(level);
}

}  // namespace ostrel::levels
