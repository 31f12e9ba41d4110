// The stages that pack the configuration tables and the texts.
#include "data/container.h"
#include "data/languages.h"
#include "data/table_columns.h"
#include "stages.h"
#include "table_sources.h"

namespace ostrel::pack {
namespace {

TextSource readSource(const Packer& packer, const Path& folder, std::string_view name) {
    const Path file = packer.content() / folder / (std::string(name) + ".txt");
    return {file, readFile(file)};
}

// The text is encoded before the write, so write() compares the encoded bytes with the file and
// leaves an unchanged table alone.
void writeTable(Packer& packer, std::string_view name, std::string_view text) {
    packer.write(Path(kTableFolder) / tableFileName(name), container::encode(text));
}

}  // namespace

void packTables(Packer& packer) {
    const std::span<const TableLayout> layouts = tableLayouts();
    // Each job reads and compiles one layout of its own, and a fault in one table does not keep
    // the others from being checked.
    Packer::forEach(layouts.size(), [&](std::size_t i) {
        const TableLayout& layout = layouts[i];
        writeTable(packer, layout.name, compileTable(layout, readSource(packer, "tables", layout.name)));
    });
}

void packTexts(Packer& packer) {
    std::vector<TextSource> languages;
    // Languages count from 1, and this order becomes the column order after the key.
    // compileTexts() takes the first as English.
    for (int i = 1; i <= kLanguageCount; ++i) {
        languages.push_back(readSource(packer, "texts", nameOf(static_cast<DataLangaugeType>(i))));
    }
    writeTable(packer, kTextTableName, compileTexts(languages));
}

}  // namespace ostrel::pack
