// Commands that look at the game and check what they see.
#include <algorithm>
#include "drive/commands.h"
#include "drive/on_screen.h"
#include "engine/engine.h"
#include "frame/panel.h"
#include "frame/transition.h"

namespace ostrel {
namespace {

// A panel counts from its opening to its hiding, even while it slides or fades.
Json openPanels() {
    Json names = Json::array();
    for (const Ref<MyUIBase>& handle : findLive<MyUIBase>()) {
        const MyUIBase& panel = *handle;
        // The reference makes typeid look up the object's real class, so the name is that of the
        // derived panel and not of MyUIBase.
        if (panel.isOpenIng) names.push_back(panelName(typeid(panel)));
    }
    return names;
}

// Gives one name for each handler, so a button with two handlers appears twice and one with none
// not at all. Visible does not mean reachable: a button behind a panel is listed too.
Json visibleButtons() {
    Json names = Json::array();
    for (const Ref<Clickable>& button : findVisible<Clickable>()) {
        for (const ClickHandler& handler : button->handlers()) names.push_back(handler.name);
    }
    return names;
}

Json visibleLabels() {
    Json texts = Json::array();
    for (const Ref<Label>& label : findVisible<Label>()) {
        // The raw text decides whether the label counts, but the list gets its plain form, so
        // checks compare with that.
        if (!label->text().empty()) texts.push_back(label->plainText());
    }
    return texts;
}

// Turns any argument of a native call into JSON. The exact overload for monostate wins over the
// generic one, which has no JSON value to make from it.
struct NativeValueToJson {
    Json operator()(std::monostate /*nothing*/) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

// Each call becomes one flat list, the method's name first and its arguments after it, such as
// `["method", 1, "text"]`.
Json nativeCalls(const Journal& journal) {
    Json calls = Json::array();
    for (const NativeCall& call : journal.calls) {
        // The reference stays valid while the arguments are added, because `calls` itself does not
        // grow until the next call.
        Json& entry = calls.emplace_back(Json::array({call.method}));
        for (const NativeValue& argument : call.arguments)
            entry.push_back(std::visit(NativeValueToJson{}, argument));
    }
    return calls;
}

Json currentState(Driver& driver) {
    const bool running = driver.launched();
    return {{"ok", true},
            {"scene", running ? currentScene() : ""},
            {"loading", static_cast<bool>(LoadingObj::instance)},
            {"quit", running && driver.game().engine().quitting()},
            {"panels", running ? openPanels() : Json::array()},
            {"buttons", running ? visibleButtons() : Json::array()},
            {"labels", running ? visibleLabels() : Json::array()},
            {"sounds", driver.journal().sounds},
            {"calls", nativeCalls(driver.journal())},
            {"errors", driver.journal().errors},
            {"board", running ? boardState() : Json()}};
}

void state(Driver& driver, Arguments& arguments, Json& answer) {
    arguments.requireEnd();
    answer = currentState(driver);
    // Emptied only after it was copied into the answer, so each `state` reports the sounds, calls
    // and errors since the one before. The checks below leave the journal alone, so several of
    // them can look at the same events.
    driver.journal() = {};
}

void shot(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // A missing name is reported before the launch is required. The rest of the line is the name,
    // so it may contain spaces.
    if (arguments.empty()) fail("the file's name is missing");
    driver.requireLaunched();
    driver.screenshots().save(std::string(arguments.rest()));
}

// What a check compares: a part of the state, and the value that the script gives.
struct Check {
    std::string pointer;
    Json actual;
    Json expected;

    // Takes the pointer first and the rest of the line as the value, in the order the script
    // writes them.
    Check(Driver& driver, Arguments& arguments) : pointer(arguments.word()) {
        if (arguments.empty()) fail("the value is missing");
        const std::string_view text = arguments.rest();
        // So `12` is a number, `"12"` a string, and `Hello there`, which is not valid JSON, the
        // string as it stands.
        expected = Json::accept(text) ? Json::parse(text) : Json(text);  // a text may go without its quotes

        const Json whole = currentState(driver);
        // A JSON Pointer, such as `/scene` for a member or `/panels/0` for the first open panel.
        const Json::json_pointer path(pointer);
        if (!whole.contains(path)) fail("the state has no {}", pointer);
        // A copy, because `whole` ends with the constructor while the check is used after it.
        actual = whole.at(path);
    }

    // Whether the expected value equals a whole element; part of a text or of a call does not
    // count. A value that is no list is an error and not just false, or `expect-lacks` would pass
    // when its pointer names the wrong member.
    bool listed() const {
        if (!actual.is_array()) fail("{} is not a list", pointer);
        return std::find(actual.begin(), actual.end(), expected) != actual.end();
    }

    // The complaint joins the two values into a sentence of the form "POINTER is ACTUAL, without
    // EXPECTED".
    void require(bool holds, std::string_view complaint) const {
        if (!holds) fail("{} is {}, {} {}", pointer, printed(actual), complaint, printed(expected));
    }
};

void expect(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const Check check(driver, arguments);
    // As plain JSON, in which the order of an object's members does not matter.
    check.require(nlohmann::json(check.actual) == nlohmann::json(check.expected), "not");
}

void expectHas(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const Check check(driver, arguments);
    check.require(check.listed(), "without");
}

void expectLacks(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const Check check(driver, arguments);
    check.require(!check.listed(), "which has");
}

constexpr Command kCommands[] = {
    {"state", "", state},
    {"shot", "FILE.png", shot},
    {"expect", "POINTER VALUE", expect},
    {"expect-has", "POINTER VALUE", expectHas},
    {"expect-lacks", "POINTER VALUE", expectLacks},
};

}  // namespace

std::span<const Command> stateCommands() {
    return kCommands;
}

}  // namespace ostrel
