// Commands that work the pointer and the keys. All of them go through the engine's real input.
#include <cctype>

#include <algorithm>
#include "drive/commands.h"
#include "drive/on_screen.h"
#include "engine/engine.h"

namespace ostrel {
namespace {

// Long enough for a button to spring back and act.
constexpr double kSecondsAfterRelease = 0.15;

// N counts from 1 among the visible buttons that have the handler, in the order findVisible()
// gives them, and is 1 when left out.
void click(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string_view handler = arguments.word();
    const int number = arguments.empty() ? 1 : arguments.integer();
    arguments.requireEnd();
    driver.requireLaunched();

    std::vector<Ref<Clickable>> buttons = findVisible<Clickable>();
    // A button may have several handlers; one match among them is enough, and the button still
    // counts once.
    std::erase_if(buttons, [handler](const Ref<Clickable>& button) {
        return std::ranges::count(button->handlers(), handler, &ClickHandler::name) == 0;
    });
    if (buttons.empty()) fail("no button for {} is visible", handler);
    if (number < 1 || number > std::ssize(buttons))
        fail("the visible buttons for {} are 1 to {}", handler, buttons.size());

    // Being visible is not enough, since another node may lie on top and take the press. The tap
    // goes to a point where the button itself would hear it.
    const std::optional<Vec2> point = reachablePoint(buttons[number - 1]->node());
    if (!point) fail("the button for {} is covered", handler);
    driver.tap(*point);
    driver.wait(kSecondsAfterRelease);
}

// Scripts count design pixels from the top left.
Vec2 screenPoint(Driver& driver, Arguments& arguments) {
    const auto x = static_cast<float>(arguments.number());
    const auto y = static_cast<float>(arguments.number());
    const Vec2 half = driver.game().engine().screen().size() / 2;
    // Moves the origin to the centre and turns y upwards. On a screen of 720 by 1280, 100 200
    // becomes -260, 440.
    return {x - half.x, half.y - y};
}

void press(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const Vec2 at = screenPoint(driver, arguments);
    arguments.requireEnd();
    driver.tap(at);
    driver.wait(kSecondsAfterRelease);
}

void drag(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // Two statements, because the numbers must be taken from left to right and the arguments of a
    // call have no fixed order of evaluation.
    const Vec2 from = screenPoint(driver, arguments);
    const Vec2 to = screenPoint(driver, arguments);
    arguments.requireEnd();
    driver.drag(from, to);
    driver.wait(kSecondsAfterRelease);
}

void key(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    if (arguments.empty()) fail("a key's name is missing");
    driver.requireLaunched();
    // Takes the whole rest of the line and not one word, so a name with blanks in it stays in one
    // piece.
    sendInput({.kind = InputEvent::Kind::KeyDown, .text = std::string(arguments.rest())});
    driver.runFrames();
}

// Takes one UTF-8 character: the first byte and then every byte of the form 10xxxxxx. "é" is C3
// A9, so both bytes are taken. The text must not be empty, as the search starts at its second
// byte.
std::string_view firstCharacter(std::string_view text) {
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), continues)};
}

std::string keyFor(std::string_view character) {
    if (character == " ") return "Space";
    // A character of several bytes is its own key name, since toupper() works on single bytes.
    if (character.size() > 1) return std::string(character);
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(character.front())))};
}

void type(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.requireLaunched();
    // Each character is sent as a key and then as text, followed by a frame. Typing "a" sends the
    // key "A" and the text "a".
    for (std::string_view text = arguments.rest(); !text.empty();) {
        const std::string_view character = firstCharacter(text);
        text.remove_prefix(character.size());
        sendInput({.kind = InputEvent::Kind::KeyDown, .text = keyFor(character)});
        sendInput({.kind = InputEvent::Kind::Text, .text = std::string(character)});
        driver.runFrames();
    }
}

constexpr Command kCommands[] = {
    {"click", "HANDLER [N]", click}, {"press", "X Y", press}, {"drag", "X Y X Y", drag}, {"key", "NAME", key},
    {"type", "TEXT", type},
};

}  // namespace

std::span<const Command> inputCommands() {
    return kCommands;
}

}  // namespace ostrel
