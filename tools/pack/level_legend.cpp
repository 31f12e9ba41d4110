/*
 * Reads and writes the words that describe a cell, and gathers from the game's tables the codes
 * that those words may use. readCellWord puts one word into a CellSource after checking it against
 * a LevelVocabulary, cellWords turns a cell back into words, and overlay lays one cell over
 * another. All three work from the same two tables of fields, so an entry there is read, written
 * and merged alike. Words and numbers that do not fit throw std::invalid_argument.
 */
#include "level_legend.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "board/codes.h"
#include "data/table_columns.h"

namespace ostrel::pack {

namespace {

constexpr int kMostOnACounter = 999;
constexpr int kMostCannonOrder = 5;
constexpr int kMostPortalGroup = 99;
// Columns are counted from 0.
constexpr std::size_t kFloorIsHoleColumn = 4;
constexpr std::size_t kPieceGoalKeyColumn = 2;
constexpr std::size_t kPieceFallsColumn = 9;

// The order matters: a name's place, counted from 1, is the id written into the level's grids.
constexpr std::array<std::string_view, 4> kSpecialNames{"row", "column", "bomb", "plane"};

struct TextField {
    std::string_view word;
    std::string CellSource::*field;
};
// A new text word also needs its own test in isKnownValue, where a word without one is checked as
// a lock.
constexpr std::array kTextFields{
    TextField{"floor", &CellSource::floor},     TextField{"cover", &CellSource::cover},
    TextField{"tile", &CellSource::tile},       TextField{"collect", &CellSource::collect},
    TextField{"special", &CellSource::special}, TextField{"slots", &CellSource::slots},
    TextField{"lock", &CellSource::lock},
};

// Zero means that the field is not set, which is why readField accepts numbers only from 1 up to
// `most`.
struct NumberField {
    std::string_view word;
    int CellSource::*field;
    int most;
};
constexpr std::array kNumberFields{
    NumberField{"count", &CellSource::count, kMostOnACounter},
    NumberField{"order", &CellSource::order, kMostCannonOrder},
    NumberField{"in", &CellSource::portalIn, kMostPortalGroup},
    NumberField{"out", &CellSource::portalOut, kMostPortalGroup},
};

bool isKnownValue(std::string_view word, const std::string& value, const LevelVocabulary& words) {
    if (word == "floor") return words.floors.contains(value);
    if (word == "cover") return words.covers.contains(value);
    if (word == "tile") return words.tiles.contains(value);
    if (word == "collect") return words.collects.contains(value);
    if (word == "special") return specialPieceId(value) != 0;
    // Exactly four letters, one for each part of a 2 by 2 block.
    if (word == "slots") return value.size() == 4 && value.find_first_not_of("ABCDE") == std::string::npos;
    // What remains is a lock: a colour letter and a count, as in "A25". The size is tested first
    // so that both are there. readNumber throws by itself on a bad count, so the comparison holds
    // whenever it returns.
    return value.size() > 1 && words.covers.contains(std::string(code::kColourLockFamily) + value.front()) &&
           readNumber(std::string_view(value).substr(1), 1, kMostOnACounter) > 0;
}

// Number words are tried first, then text words. The cell is changed only once the value has
// passed its check.
void readField(CellSource& cell, std::string_view name, const std::string& value,
               const LevelVocabulary& words) {
    for (const NumberField& number : kNumberFields) {
        if (number.word != name) continue;
        cell.*number.field = readNumber(value, 1, number.most);
        return;
    }
    for (const TextField& text : kTextFields) {
        if (text.word != name) continue;
        if (!isKnownValue(name, value, words)) {
            throw std::invalid_argument(fmt::format("unknown {} '{}'", name, value));
        }
        cell.*text.field = value;
        return;
    }
    throw std::invalid_argument(fmt::format("unknown word '{}:'", name));
}

Legend makeBuiltInLegend() {
    Legend legend;
    // A dot is a cell with nothing set, but it needs an entry to be a known character.
    legend['.'] = {};
    for (const char piece : std::string_view("ABCDEFGHJ")) legend[piece].piece = piece;
    legend['_'].floor = code::kHole;
    legend['X'].floor = code::kRock;
    legend['v'].floor = code::kDropPoint;
    legend['o'].empty = true;
    legend['-'].special = "row";
    legend['|'].special = "column";
    legend['*'].special = "bomb";
    legend['+'].special = "plane";
    return legend;
}

}  // namespace

// What is set in `other` wins, and what is not set there leaves this cell as it was. A piece A
// with count 3 under a cell with only count 5 becomes A with count 5. An overlay therefore cannot
// clear a field or take a curtain away.
void CellSource::overlay(const CellSource& other) {
    if (!other.piece.empty()) piece = other.piece;
    for (const TextField& text : kTextFields) {
        if (!(other.*text.field).empty()) this->*text.field = other.*text.field;
    }
    for (const NumberField& number : kNumberFields) {
        if (other.*number.field != 0) this->*number.field = other.*number.field;
    }
    curtain = curtain || other.curtain;
    empty = empty || other.empty;
}

// `textOf` returns the text of the table with the given name; tableLayout says how to split it.
LevelVocabulary::LevelVocabulary(const std::function<std::string(const std::string&)>& textOf) {
    const auto rowsOf = [&](const std::string& name) {
        return Table(tableLayout(name), textOf(name)).rows();
    };
    for (const auto& row : rowsOf("DataKey")) propertyNames[row.at(0).text] = row.at(1).text;
    for (const auto& row : rowsOf("DataGameObj")) {
        pieces.insert(row.at(0).text);
        // A piece counts towards the goal named in this column, which need not be its own code.
        goals.insert(row.at(kPieceGoalKeyColumn).text);
        goalOfPiece[row.at(0).text] = row.at(kPieceGoalKeyColumn).text;
        if (row.at(kPieceFallsColumn).text == "1") fallingPieces.insert(row.at(0).text);
    }
    for (const auto& row : rowsOf("DataGameTop")) covers.insert(row.at(0).text);
    for (const auto& row : rowsOf("DataGameDown")) tiles.insert(row.at(0).text);
    for (const auto& row : rowsOf("DataGameCollect")) collects.insert(row.at(0).text);
    for (const auto& row : rowsOf("DataGameFloor")) {
        floors.insert(row.at(0).text);
        if (row.at(kFloorIsHoleColumn).text == "Y") holes.insert(row.at(0).text);
    }
    // Pieces, covers and tiles can also be goals under their own codes. This comes last because it
    // copies from the finished sets.
    for (const auto* codes : {&pieces, &covers, &tiles}) goals.insert(codes->begin(), codes->end());
}

bool LevelVocabulary::hasPiece(const std::string& code) const {
    // A gift may carry one more letter, which says what is inside.
    const bool isGift = code.starts_with(code::kGift) && code.size() == code::kGift.size() + 1;
    // Such a gift is looked up by its plain code. Only the length is tested, so the extra letter
    // may be any character.
    return pieces.contains(isGift ? std::string(code::kGift) : code);
}

// Wider than hasPiece: the skill codes pass whether or not the piece table lists them.
bool LevelVocabulary::canSpawn(const std::string& code) const {
    return hasPiece(code) || code::isAnyOf(code, code::kSkillFamily, code::kSkillPlane, code::kSkillLine,
                                           "SKILL_1", "SKILL_2", "SKILL_3", "SKILL_4");
}

const Legend& builtInLegend() {
    // Built on the first call and shared by all later ones.
    static const Legend legend = makeBuiltInLegend();
    return legend;
}

void readCellWord(CellSource& cell, const std::string& word, const LevelVocabulary& words) {
    // Splits at the first colon, so "count:12" gives the name "count" and the value "12", and any
    // further colon stays in the value.
    if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
        readField(cell, std::string_view(word).substr(0, colon), word.substr(colon + 1), words);
    } else if (word == "curtain") {
        cell.curtain = true;
    } else if (word == "empty") {
        cell.empty = true;
    } else if (words.canSpawn(word)) {
        // A second piece word on the same cell replaces the first.
        cell.piece = word;
    } else {
        throw std::invalid_argument(fmt::format("unknown piece '{}'", word));
    }
}

// The words come in a fixed order, whatever order they were read in: the piece, text fields,
// numbers, then the flags. A piece A with count 3 and a curtain gives "A count:3 curtain", and a
// cell with nothing set gives an empty string.
std::string cellWords(const CellSource& cell) {
    std::vector<std::string> words;
    if (!cell.piece.empty()) words.push_back(cell.piece);
    for (const TextField& text : kTextFields) {
        if (!(cell.*text.field).empty()) words.push_back(fmt::format("{}:{}", text.word, cell.*text.field));
    }
    for (const NumberField& number : kNumberFields) {
        if (cell.*number.field != 0) words.push_back(fmt::format("{}:{}", number.word, cell.*number.field));
    }
    if (cell.curtain) words.emplace_back("curtain");
    if (cell.empty) words.emplace_back("empty");
    return fmt::format("{}", fmt::join(words, " "));
}

int readNumber(std::string_view text, int least, int most) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character that is not part of the number, so comparing `end`
    // with `last` refuses "12x". Empty text and numbers too large for an int set `error`.
    if (error != std::errc() || end != last || value < least || value > most) {
        throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", text, least, most));
    }
    return value;
}

int specialPieceId(std::string_view name) {
    const auto* found = std::find(kSpecialNames.begin(), kSpecialNames.end(), name);
    // Returns 0 for an unknown name, which isKnownValue relies on; "bomb" is at index 2 and gives
    // 3.
    return found == kSpecialNames.end() ? 0 : static_cast<int>(found - kSpecialNames.begin()) + 1;
}

}  // namespace ostrel::pack
