// Turns the readable sources of tables and texts into the text that the game parses.
// docs/tables-and-texts.md describes them. Faults are thrown as SourceError.
#pragma once

#include <span>

#include "data/table.h"
#include "stage.h"

namespace ostrel::pack {

struct TextSource {
    Path file;
    std::string content;
};

std::string compileTable(const TableLayout& layout, const TextSource& source);
// One source for each language, in column order. The first, English, lists the keys.
std::string compileTexts(std::span<const TextSource> languages);

}  // namespace ostrel::pack
