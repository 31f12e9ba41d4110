// The characters that every level drawing understands, and the words that define further ones.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "level_source.h"

namespace ostrel::pack {

using Legend = std::map<char, CellSource>;

const Legend& builtInLegend();

// Adds one word of a `key` line to the cell. Throws std::invalid_argument on a word or code it does not know.
void readCellWord(CellSource& cell, const std::string& word, const LevelVocabulary& words);
// The words of a `key` line for this cell.
std::string cellWords(const CellSource& cell);

// Throws std::invalid_argument unless the whole text is a number from `least` to `most`.
int readNumber(std::string_view text, int least, int most);

// The number that a level file gives a special piece, or 0 for an unknown name.
int specialPieceId(std::string_view name);

}  // namespace ostrel::pack
