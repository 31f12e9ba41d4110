// Commands that launch the game, move time, and reach its save and its host.
#include "drive/commands.h"
#include "drive/sample_saves.h"
#include "platform/bridge.h"

namespace ostrel {
namespace {

// A key that is not stored gives null rather than an error, so `get` answers null for it and
// `expect-stored KEY null` holds for it. The visit keeps the stored type: a string becomes a JSON
// string and a number a JSON number.
Json storedValue(Driver& driver, std::string_view key) {
    const auto found = driver.settings().all().find(key);
    if (found == driver.settings().all().end()) return nullptr;
    return std::visit([](const auto& value) { return Json(value); }, found->second);
}

// The spelling of the text picks the type to store: `"5"` with quotes is a string, `5.0` is a
// float and `5` is an int.
Settings::Value valueFrom(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value. That is neither a string nor a
    // float, so it falls through to parseInt and then to the error below.
    const Json value = Json::parse(text, nullptr, false);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    if (const std::optional<int> number = parseInt(text)) return *number;
    fail("the value must be a JSON string, or a number that fits 32 bits");
}

void set(Driver& driver, Arguments& arguments, Json& answer) {
    const std::string_view key = arguments.word();
    driver.settings().set(key, valueFrom(arguments.rest()));
    driver.settings().commit();
    // Read back from the settings rather than echoed, so the answer shows what is stored under the
    // key after the commit.
    answer["value"] = storedValue(driver, key);
}

void get(Driver& driver, Arguments& arguments, Json& answer) {
    answer["value"] = storedValue(driver, arguments.word());
    arguments.requireEnd();
}

void expectStored(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string_view key = arguments.word();
    const Json actual = storedValue(driver, key);
    // This parse throws on malformed text, and a string needs its quotes here, unlike in `expect`.
    const Json expected = Json::parse(arguments.rest());
    if (actual != expected) fail("{} is {}, not {}", key, printed(actual), printed(expected));
}

void start(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    arguments.requireEnd();
    driver.launch();
}

void wait(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const double seconds = arguments.number();
    arguments.requireEnd();
    driver.wait(seconds);
}

// The amount may be negative. Only its size is limited, and the limit is checked before the clock
// is touched.
void skip(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    constexpr double kLongestSkip = 1e10;  // three centuries
    const double seconds = arguments.number();
    arguments.requireEnd();
    if (std::abs(seconds) > kLongestSkip) fail("cannot skip {} seconds", seconds);
    driver.clock().skip(seconds);
}

// The name is checked before anything is sent. All that follows it goes along as one text, spaces
// included, and may be empty. Frames run before the command ends, so the next command finds the
// game after it has had time to respond.
void native(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string_view callback = arguments.word();
    if (!TarviSDK::isCallback(callback)) fail("unknown callback: {}", callback);
    driver.game().host().send(std::string(callback), std::string(arguments.rest()));
    driver.runFrames();
}

// Which of the choices the last argument is.
template <class T>
T choose(Arguments& arguments, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string_view word = arguments.word();
    // The choice has to be the last word of the command, and this is checked before the word is
    // looked up. As fail does not return, a caller never assigns anything for an unknown choice.
    arguments.requireEnd();
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    fail("unknown choice: {}", word);
}

// Works only before `start`, because writeSampleSave erases every setting and a launched game may
// already have read them. The choice is parsed first, so a misspelt one is reported even when the
// game is running.
void sampleSave(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    using enum SampleSave;
    const auto save = choose<SampleSave>(arguments, {{"fresh", Fresh}, {"middle", Middle}, {"late", Late}});
    if (driver.launched()) fail("the game has already been started");
    writeSampleSave(driver.settings(), save);
}

void host(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    using enum HostBehaviour::Store;
    using enum HostBehaviour::Answers;
    HostBehaviour& behaviour = driver.hostBehaviour();
    const std::string_view what = arguments.word();
    if (what == "video" || what == "interstitial") {
        // Binds to one of the two flags, so that both settings share the parsing below. It has to
        // be a reference, or the choice would be stored in a copy and lost.
        bool& ready = what == "video" ? behaviour.videoReady : behaviour.interstitialReady;
        ready = choose<bool>(arguments, {{"ready", true}, {"none", false}});
    } else if (what == "store") {
        behaviour.store =
            choose<HostBehaviour::Store>(arguments, {{"ok", Works}, {"fail", Fails}, {"closed", Closed}});
    } else if (what == "login") {
        behaviour.loginWorks = choose<bool>(arguments, {{"ok", true}, {"fail", false}});
    } else if (what == "answers") {
        behaviour.answers = choose<HostBehaviour::Answers>(
            arguments, {{"auto", Automatic}, {"manual", Manual}, {"dialogs", Dialogs}});
    } else {
        fail("the host has no setting {}", what);
    }
}

// Each row holds the command's name, its arguments as shown to the user, and the function that
// runs it. A new command needs only a function of this signature and a row.
constexpr Command kCommands[] = {
    {"set", "KEY VALUE", set},
    {"get", "KEY", get},
    {"expect-stored", "KEY VALUE", expectStored},
    {"save", "fresh|middle|late", sampleSave},
    {"start", "", start},
    {"wait", "SECONDS", wait},
    {"skip", "SECONDS", skip},
    {"native", "CALLBACK [TEXT]", native},
    {"host", "video|interstitial|store|login|answers CHOICE", host},
};

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it.
std::span<const Command> runCommands() {
    return kCommands;
}

}  // namespace ostrel
