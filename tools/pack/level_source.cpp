// Reads level sources.
#include "level_source.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "board/codes.h"
#include "level_legend.h"

namespace ostrel::pack {

namespace {

using Words = std::vector<std::string>;

// Bounds numbers on both sides: a step's place may go down to minus this.
constexpr int kLargest = 1'000'000;
constexpr int kLastKind = 11;
// The parser's own limit for a column; validateLevel then also holds it against the board's width.
constexpr int kLastSpawnColumn = 9;

// The exception carries no place. Parser::parse catches it and adds the file and line.
void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::invalid_argument(otherwise);
}

// Double quotes hold a word with spaces together, and a # outside them starts a comment.
Words splitWords(const std::string& line) {
    // The # is looked for only where a word begins, so `a#b` stays one word. A line that is blank
    // or only a comment gives no words.
    Words words;
    std::istringstream stream(line);
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

// KEY:NUMBER, or KEY alone for `fallback`.
Amount readAmount(const std::string& word, int fallback) {
    // `lc:24` becomes {lc, 24}, and `lc` alone becomes {lc, fallback}. Only the first colon
    // splits, so a second one ends up in the number and is refused there.
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) return {word, fallback};
    return {word.substr(0, colon), readNumber(std::string_view(word).substr(colon + 1), 0, kLargest)};
}

// Letters written together share one weight: `AB:2 C` gives A 2, B 2 and C 1.
std::vector<Amount> readWeights(const Words& words, std::string_view letters) {
    std::vector<Amount> weights;
    for (const std::string& word : words) {
        const Amount group = readAmount(word, 1);
        for (const char letter : group.key) {
            require(letters.find(letter) != std::string_view::npos,
                    fmt::format("'{}' is none of {}", letter, letters));
            weights.push_back({std::string(1, letter), group.value});
        }
    }
    return weights;
}

// Clear of what a step of that type points at: under the goals, over the boosters, or above the board.
int usualSpeechHeight(std::string_view type) {
    if (type == "2") return 170;
    return code::isAnyOf(type, "3", "4", "5", "14") ? -190 : 280;
}

// Reads a text line by line. A keyword picks a reader from a table, and the words after it go into
// the last level in `levels_`. `board`, `drops` and `step` also set `readRow_`, and lines that
// start with no keyword then go to that row reader until the next keyword. Keys must come before
// the rows that use them, and a board before its drops and marks, because each row is resolved as
// it is read.
class Parser final {
public:
    Parser(Path file, const LevelVocabulary& words) : file_(std::move(file)), words_(words) {}

    std::vector<LevelSource> parse(std::string_view text) {
        std::istringstream stream{std::string(text)};
        for (std::string line; std::getline(stream, line);) {
            ++line_;
            // All readers and helpers throw std::invalid_argument without a place, and this one
            // catch supplies it. Reading ends at the first fault.
            try {
                readLine(splitWords(line));
            } catch (const std::invalid_argument& fault) {
                throw SourceError(file_, line_, fault.what());
            }
        }
        // Hands the levels over and leaves the member moved from, so a Parser serves for one text.
        return std::move(levels_);
    }

private:
    using Reader = void (Parser::*)(const Words&);
    // The limits count the words after the keyword, not the keyword itself.
    struct Keyword {
        Reader read;
        std::size_t least;
        std::size_t most;
    };

    void readLine(const Words& words) {
        // Still a real limit: a hundredth word after a keyword is refused.
        static constexpr std::size_t kAny = 99;
        static const std::map<std::string, Keyword> keywords{
            {"level", {&Parser::readLevel, 1, kAny}},
            {"key", {&Parser::readKey, 2, kAny}},
            {"name", {&Parser::readName, 1, 1}},
            {"kind", {&Parser::readKind, 1, 1}},
            {"moves", {&Parser::readMoves, 1, kAny}},
            {"goals", {&Parser::readGoals, 1, kAny}},
            {"stars", {&Parser::readStars, 3, 3}},
            {"colours", {&Parser::readColours, 1, kAny}},
            {"specials", {&Parser::readSpecials, 1, kAny}},
            {"assist", {&Parser::readAssist, 1, 1}},
            {"luck", {&Parser::readLuck, 1, 1}},
            {"spawn", {&Parser::readSpawn, 2, kAny}},
            {"board", {&Parser::startBoard, 0, 0}},
            {"drops", {&Parser::startDrops, 0, 0}},
            {"step", {&Parser::readStep, 2, 5}},
        };
        // Comes before `readRow_` is cleared, so blank lines and comments may stand inside a
        // drawing.
        if (words.empty()) return;
        // Keywords go before rows, so a row whose first word spells a keyword is not read as part
        // of the drawing.
        const auto found = keywords.find(words.front());
        if (found == keywords.end()) {
            require(readRow_ != nullptr, fmt::format("unknown keyword '{}'", words.front()));
            (this->*readRow_)(words);
            return;
        }
        const Words arguments(words.begin() + 1, words.end());
        // The readers index their words without checking, and rely on these limits.
        require(arguments.size() >= found->second.least && arguments.size() <= found->second.most,
                fmt::format("wrong number of words after '{}'", words.front()));
        // Must be cleared before the call, because startBoard, startDrops and readStep set it
        // anew. The other way round, no drawing would get its rows.
        readRow_ = nullptr;
        (this->*found->second.read)(arguments);
    }

    // A setting before any `level` line starts a level with the defaults, which have number 1.
    LevelSource& level() { return levels_.empty() ? startLevel() : levels_.back(); }

    // Each level begins with the keys of the file, so keys made within one level do not reach the
    // next. Adding a level may move the earlier ones in memory, so no reference to a level may be
    // kept across this call.
    LevelSource& startLevel() {
        legend_ = fileLegend_;
        LevelSource& started = levels_.emplace_back();
        started.file = file_;
        started.line = line_;
        return started;
    }

    void readLevel(const Words& words) {
        startLevel().number = readNumber(words[0], 1, kLargest);
        // Without folder names the default from LevelSource stays.
        if (words.size() > 1) level().folders.assign(words.begin() + 1, words.end());
    }

    // Before the first level, a key holds for the whole file.
    void readKey(const Words& words) {
        require(words[0].size() == 1, "a key is one character");
        // Only built-in characters are fixed. A level may give a character from the file's keys a
        // new meaning, which holds for that level alone.
        require(!builtInLegend().contains(words[0][0]), fmt::format("'{}' has a fixed meaning", words[0]));
        CellSource cell;
        for (std::size_t i = 1; i < words.size(); ++i) readCellWord(cell, words[i], words_);
        (levels_.empty() ? fileLegend_ : legend_)[words[0][0]] = cell;
    }

    void readName(const Words& words) { level().name = words[0]; }
    void readKind(const Words& words) { level().kind = readNumber(words[0], 1, kLastKind); }
    void readAssist(const Words& words) { level().assist = readNumber(words[0], 0, kLargest); }
    void readLuck(const Words& words) { level().luck = readNumber(words[0], 0, 100); }
    void readColours(const Words& words) { level().colours = readWeights(words, "ABCDEF"); }
    void readSpecials(const Words& words) { level().specials = readWeights(words, "XHVTCS"); }

    void readMoves(const Words& words) {
        level().moves = readNumber(words[0], 1, kLargest);
        for (std::size_t i = 1; i < words.size(); ++i) {
            const Amount tuning = readAmount(words[i], 0);
            // The fallback of 0 makes `lc` without a number fail here, just as `lc:0` does.
            require(tuning.value > 0, "a folder's own moves are written as in lc:24");
            level().movesByFolder[tuning.key] = tuning.value;
        }
    }

    void readGoals(const Words& words) {
        // A second `goals` line replaces the first rather than adding to it.
        level().goals.clear();
        for (const std::string& word : words) {
            // A missing count becomes 0; whether the kind allows that is for validateLevel to say,
            // since `kind` may come later.
            const Amount goal = readAmount(word, 0);
            require(words_.goals.contains(goal.key) || words_.collects.contains(goal.key),
                    fmt::format("unknown goal '{}'", goal.key));
            level().goals.push_back(goal);
        }
    }

    void readStars(const Words& words) {
        level().stars.clear();
        for (const std::string& word : words) level().stars.push_back(readNumber(word, 1, kLargest));
    }

    void readSpawn(const Words& words) {
        // Without a number the chance is 100, so `spawn A 0 3` fills columns 0 and 3 with A at
        // 100. A later line for the same column replaces the earlier one.
        const Amount spawn = readAmount(words[0], 100);
        require(words_.canSpawn(spawn.key), fmt::format("unknown piece '{}'", spawn.key));
        require(spawn.value <= 100, "a chance is at most 100");
        for (std::size_t i = 1; i < words.size(); ++i) {
            level().spawns[readNumber(words[i], 0, kLastSpawnColumn)] = spawn;
        }
    }

    void readStep(const Words& words) {
        require(code::isAnyOf(words[0], "1", "11", "2", "3", "4", "5", "14", "6"),
                fmt::format("unknown step type '{}'", words[0]));
        // Two words are type and text, four add x and y, and five add the delay. Three would leave
        // x without y.
        require(words.size() != 3, "a step's place needs both x and y");
        TutorialStep& step = level().tutorial.emplace_back();
        step.type = words[0];
        step.text = words[1];
        // Set from the type first, then overwritten if the line gives a place.
        step.y = usualSpeechHeight(step.type);
        if (words.size() > 2) {
            step.x = readNumber(words[2], -kLargest, kLargest);
            step.y = readNumber(words[3], -kLargest, kLargest);
        }
        if (words.size() > 4) step.delay = words[4];
        // An empty delay passes too, as it has no character to object to.
        require(step.delay.find_first_not_of("0123456789.") == std::string::npos, "a delay is in seconds");
        readRow_ = &Parser::readMarksRow;
    }

    void startBoard(const Words& /*words*/) {
        // Also makes sure that a level exists, and with it a filled legend for lookUp.
        require(level().board.empty(), "the level has a board already");
        readRow_ = &Parser::readBoardRow;
    }

    void startDrops(const Words& /*words*/) { readRow_ = &Parser::readDropsRow; }

    const CellSource& lookUp(char character) const {
        const auto found = legend_.find(character);
        require(found != legend_.end(), fmt::format("no key says what '{}' is", character));
        return found->second;
    }

    std::size_t width() { return static_cast<std::size_t>(level().width()); }

    // Each word is the same row of one more drawing.
    void readBoardRow(const Words& words) {
        // The first word of the first row fixes the board's width, and all later rows and drawings
        // must match it.
        std::vector<CellSource> row(level().board.empty() ? words[0].size() : width());
        for (const std::string& word : words) {
            require(word.size() == row.size(), fmt::format("'{}' is not {} wide", word, row.size()));
            // Words are laid over each other from left to right, so for `AB xy` the first cell
            // takes A and then x.
            for (std::size_t col = 0; col < row.size(); ++col) row[col].overlay(lookUp(word[col]));
        }
        for (const CellSource& cell : row) {
            // Checked once all drawings are laid down. Codes that only a refill understands may
            // stand in `spawn` and `drops`, but not on the board.
            require(cell.piece.empty() || words_.hasPiece(cell.piece),
                    fmt::format("'{}' can only come in a refill", cell.piece));
        }
        level().board.push_back(std::move(row));
    }

    // Returns a reference into `words`, valid only as long as they are. Before a board is read the
    // width is 0, so a drawn row is refused.
    const std::string& rowOverBoard(const Words& words) {
        require(words.size() == 1 && words[0].size() == width(),
                "this row must follow the board, and be as wide");
        return words[0];
    }

    void readDropsRow(const Words& words) {
        std::vector<std::string> row;
        for (const char character : rowOverBoard(words)) {
            // A `.` passes even without a piece; any other character must bring one, as only the
            // piece is kept.
            require(character == '.' || !lookUp(character).piece.empty(),
                    fmt::format("'{}' is no piece", character));
            row.push_back(lookUp(character).piece);
        }
        level().drops.push_back(std::move(row));
    }

    void readMarksRow(const Words& words) {
        const std::string& row = rowOverBoard(words);
        require(row.find_first_not_of(".123") == std::string::npos, "a mark is one of . 1 2 3");
        // Any other keyword clears `readRow_`, so the last step is the one these rows follow.
        level().tutorial.back().marks.push_back(row);
    }

    Path file_;
    // Not a copy: the vocabulary must outlive the parser.
    const LevelVocabulary& words_;
    int line_ = 0;
    std::vector<LevelSource> levels_;
    Legend fileLegend_ = builtInLegend();
    // Empty until startLevel copies the file's keys into it.
    Legend legend_;
    Reader readRow_ = nullptr;  // set while a drawing is being read
};

}  // namespace

// Each text gets a new parser, so keys never pass from one file to another.
std::vector<LevelSource> parseLevels(std::string_view text, const Path& file, const LevelVocabulary& words) {
    return Parser(file, words).parse(text);
}

}  // namespace ostrel::pack
