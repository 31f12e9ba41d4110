// What the generator builds levels from: the files of content/levels/design/, which describe their own
// format.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/level_source.h"

namespace ostrel::levels {

// A named drawing: a board's outline, or an arrangement of things on one.
struct Figure {
    enum class Place { Low, Middle, High };

    std::string name;
    std::vector<std::string> rows;  // the top row first
    Place place = Place::Middle;

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
};

// A family of obstacles, a cover, a tile or a goal kind.
struct Element {
    std::string name;
    int introducedAt = 0;
    int kind = 0;  // 0 if it suits any level with a list of goals
    int often = 2;
    int endless = 0;
    int most = 0;  // cells on one board; 0 for any number
    pack::Amount spawn;
    std::vector<std::string> patterns;
    std::vector<std::vector<std::string>> grades;
    std::map<char, std::string> keys;
    std::vector<std::string> goals;
    std::set<std::string> traits;

    bool is(const std::string& trait) const { return traits.contains(trait); }
};

struct Design {
    // Throws SourceError.
    explicit Design(const pack::Path& content);

    std::map<std::string, int> introductions;
    std::vector<Element> elements;
    std::vector<Figure> shapes;
    std::map<std::string, std::vector<Figure>> patterns;  // by file

    bool introducesSomething(int level) const;
    bool isHandmade(int level) const;
};

}  // namespace ostrel::levels
