/*
 * Turns the JSON text of a tutorial script into a list of steps, in the order of their numbers.
 * Apart from Time, the field names come from DataKey, and each value passes through text before it
 * becomes a number, so quotes around it do not matter. The first JSON error ends the reading, and
 * the steps before it are kept.
 */
#include "play/tutorial_script.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "board/cell.h"
#include "data/tables.h"
#include "engine/core/log.h"

namespace ostrel {

namespace {

using nlohmann::json;

constexpr float kPixelsPerHeightUnit = 1.6f;

const std::string& property(std::string_view row) {
    return DataKey::GetKeyAndType(row, DataKeyType::OutKey);
}

// Scripts write numbers with quotes or without.
std::string textOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Digits at the start count and the rest is ignored, so "12x" gives 12. Text that does not start
// with a number leaves the 0.
template <class Number>
Number numberIn(std::string_view text) {
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The drawing lists the top row first and the board counts from the bottom: with 9 rows, drawn row
// 0 lands in board row 8. A drawing that is too small throws, which ends the tutorial before this
// step.
Grid<std::string> readMarks(const json& drawing, int rows, int cols) {
    Grid<std::string> marks(rows, cols);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            marks[Cell{rows - 1 - row, col}] = textOf(drawing.at(row).at(col));
    }
    return marks;
}

GuideStep readStep(const json& source, int rows, int cols) {
    const auto entry = [&source](std::string_view row) { return textOf(source.at(property(row))); };
    GuideStep step;
    step.type = entry("Guide_4");
    step.text = entry("Guide_6");
    step.place = {numberIn<float>(entry("Guide_7")),
                  numberIn<float>(entry("Guide_8")) * kPixelsPerHeightUnit};
    if (source.contains("Time")) step.delay = numberIn<float>(textOf(source.at("Time")));
    if (const auto drawing = source.find(property("Guide_9")); drawing != source.end() && !drawing->empty()) {
        step.marks = readMarks(*drawing, rows, cols);
    }
    return step;
}

}  // namespace

std::vector<GuideStep> readGuideScript(std::string_view text, int rows, int cols) {
    std::vector<GuideStep> steps;
    try {
        const json script = json::parse(text);
        const int count = numberIn<int>(textOf(script.at(property("Guide_1"))));
        for (int number = 1; number <= count; ++number) {
            const json& step = script.at(property("Guide_3")).at(fmt::format("Step{}", number));
            steps.push_back(readStep(step, rows, cols));
        }
    } catch (const json::exception& error) {
        logInfo("The tutorial breaks off at step {}: {}", steps.size() + 1, error.what());
    }
    return steps;
}

int markOf(std::string_view cell) {
    return numberIn<int>(cell);
}

}  // namespace ostrel
