// Writes level sources.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

#include "level_legend.h"
#include "level_source.h"

namespace ostrel::pack {

namespace {

// None of these may be a built-in character, since readKey refuses to give those a new meaning,
// and # must stay out because it starts a comment.
constexpr std::string_view kFreeCharacters = "abcdefghijklmnpqrstuwxyzKLMNPQRSTUWYZ123456789%&=~^<>";

// Hands out a character for each kind of cell, and remembers the `key` lines that this takes.
class KeyMaker final {
public:
    // Turns the legend round, from cell to character, so cells with a built-in character need no
    // `key` line. If two characters mean the same cell, the later one is used.
    explicit KeyMaker(const LevelSource& level) : level_(level) {
        for (const auto& [character, cell] : builtInLegend()) characters_[cell] = character;
    }

    char characterFor(const CellSource& cell) {
        // Cells count as the same only if all their fields are equal.
        if (const auto found = characters_.find(cell); found != characters_.end()) return found->second;
        if (used_ == kFreeCharacters.size()) level_.refuse("too many kinds of cell to draw");
        const char character = kFreeCharacters[used_++];
        // The line is added at the moment a character is first needed, so `lines()` is complete
        // only after everything has been drawn.
        lines_ += fmt::format("key {} {}\n", character, cellWords(cell));
        return characters_[cell] = character;
    }

    const std::string& lines() const { return lines_; }

private:
    const LevelSource& level_;
    std::map<CellSource, char> characters_;
    std::size_t used_ = 0;
    std::string lines_;
};

// The cell's share of each drawing: floor and piece, cover, tile, collect object.
std::array<CellSource, 4> splitIntoLayers(CellSource cell) {
    // Drawn separately, the parts need fewer characters: 10 pieces under 3 covers take 13 keys
    // instead of 30. Each field goes to exactly one layer, so the parser's overlay puts the cell
    // together again.
    std::array<CellSource, 4> layers;
    std::swap(layers[1].cover, cell.cover);
    std::swap(layers[1].lock, cell.lock);
    std::swap(layers[1].curtain, cell.curtain);
    std::swap(layers[2].tile, cell.tile);
    std::swap(layers[3].collect, cell.collect);
    // The swaps have emptied the fields that moved, so what is left, such as portals, slots and
    // counts, stays with floor and piece.
    layers[0] = std::move(cell);
    return layers;
}

std::string drawBoard(const LevelSource& level, KeyMaker& keys) {
    std::vector<std::string> lines(level.board.size());
    for (std::size_t layer = 0; layer < 4; ++layer) {
        std::vector<std::string> rows;
        // The first layer is always written, because its rows give the board its width. The others
        // are left out if they hold nothing but dots.
        bool saysSomething = layer == 0;
        for (const auto& cells : level.board) {
            std::string& row = rows.emplace_back();
            for (const CellSource& cell : cells) row += keys.characterFor(splitIntoLayers(cell).at(layer));
            saysSomething = saysSomething || row.find_first_not_of('.') != std::string::npos;
        }
        // Each layer becomes one more word on the same line, which is how readBoardRow expects
        // them.
        for (std::size_t i = 0; saysSomething && i < rows.size(); ++i) lines[i] += "  " + rows[i];
    }
    return fmt::format("board\n{}\n", fmt::join(lines, "\n"));
}

// Shares the board's KeyMaker, so a plain piece has the same character in both drawings. An empty
// code gives an empty cell, like an empty layer of the board.
std::string drawDrops(const LevelSource& level, KeyMaker& keys) {
    std::string text = level.drops.empty() ? "" : "drops\n";
    for (const auto& codes : level.drops) {
        text += "  ";
        for (const std::string& code : codes) {
            CellSource cell;
            cell.piece = code;
            text += keys.characterFor(cell);
        }
        text += '\n';
    }
    return text;
}

std::string inQuotes(const std::string& text) {
    std::ostringstream stream;
    // Puts a backslash before quotes and backslashes in the text; the parser reads with
    // std::quoted too and takes them out again.
    stream << std::quoted(text);
    return stream.str();
}

std::string amountsLine(std::string_view keyword, const std::vector<Amount>& amounts) {
    // No line at all, because a keyword without words is refused. For goals and specials the
    // parser's default is empty as well.
    if (amounts.empty()) return "";
    std::string line(keyword);
    for (const Amount& amount : amounts) line += fmt::format(" {}:{}", amount.key, amount.value);
    return line + '\n';
}

std::string coloursLine(const std::vector<Amount>& colours) {
    // The short form `colours ABC` means a weight of 1 for each letter, so it serves only if all
    // weights are 1. Otherwise it is `colours A:2 B:1`.
    if (std::any_of(colours.begin(), colours.end(), [](const Amount& colour) { return colour.value != 1; })) {
        return amountsLine("colours", colours);
    }
    std::string line = "colours ";
    for (const Amount& colour : colours) line += colour.key;
    return line + '\n';
}

std::string spawnLines(const LevelSource& level) {
    // Groups columns by piece and chance: A at 50 in columns 0 and 3 becomes the one line `spawn
    // A:50 0 3`.
    std::map<std::string, std::vector<int>> columns;
    for (const auto& [col, spawn] : level.spawns) {
        columns[fmt::format("{}:{}", spawn.key, spawn.value)].push_back(col);
    }
    std::string text;
    for (const auto& [spawn, cols] : columns)
        text += fmt::format("spawn {} {}\n", spawn, fmt::join(cols, " "));
    return text;
}

std::string settingsLines(const LevelSource& level) {
    std::string text = fmt::format("level {} {}\n", level.number, fmt::join(level.folders, " "));
    if (!level.name.empty()) text += fmt::format("name {}\n", inQuotes(level.name));
    // Compared with a new LevelSource, so a changed default there is followed here.
    if (level.kind != LevelSource().kind) text += fmt::format("kind {}\n", level.kind);
    text += fmt::format("moves {}", level.moves);
    for (const auto& [folder, moves] : level.movesByFolder) text += fmt::format(" {}:{}", folder, moves);
    text += '\n' + amountsLine("goals", level.goals);
    text += fmt::format("stars {}\n", fmt::join(level.stars, " "));
    text += coloursLine(level.colours) + amountsLine("specials", level.specials);
    // Written even when it is 0, since a value of 0 is not the same as none.
    if (level.assist) text += fmt::format("assist {}\n", *level.assist);
    if (level.luck) text += fmt::format("luck {}\n", *level.luck);
    return text + spawnLines(level);
}

std::string tutorialLines(const LevelSource& level) {
    std::string text;
    for (const TutorialStep& step : level.tutorial) {
        // The place is always written, as a delay can only follow x and y. This also keeps the
        // parser from putting in its usual height.
        text += fmt::format("step {} {} {} {}{}\n", step.type, inQuotes(step.text), step.x, step.y,
                            step.delay.empty() ? "" : " " + step.delay);
        for (const std::string& row : step.marks) text += fmt::format("  {}\n", row);
    }
    return text;
}

}  // namespace

std::string writeLevel(const LevelSource& level) {
    KeyMaker keys(level);
    // Drawn first although it comes later in the text, because drawing is what creates the `key`
    // lines.
    std::string drawings = drawBoard(level, keys);
    drawings += drawDrops(level, keys);
    // The order matters to the parser: `level` first, or the keys would belong to the whole file;
    // keys before the rows that use them; the board before drops and marks, which are measured
    // against it.
    return settingsLines(level) + keys.lines() + drawings + tutorialLines(level);
}

}  // namespace ostrel::pack
