#include "app/refusal.h"

#include <array>
#include <cstdio>

#include "app/options.h"
#include "app/save_notice.h"
#include "data/game_files.h"
#include "data/texts.h"
#include "engine/backend/window.h"
#include "engine/core/log.h"
#include "engine/store/save_glance.h"
#include "engine/store/settings.h"

namespace ostrel {
namespace {

constexpr const char* kProgram = "ostrel";
constexpr std::string_view kButton = "OK";

std::string_view keyOf(SaveInUse::By by) {
    switch (by) {
        case SaveInUse::By::AnotherCopy: return "Another copy of the game is already using *.";
        case SaveInUse::By::AnotherProgram: return "Another program is using the saved game in *.";
    }
    return {};
}

StringMap<TextRow> textsOrNone() {
    try {
        return readTextRows();
    } catch (const Error& error) {
        logInfo("the refusal is in English: {}", error.what());
        return {};
    }
}

std::string inLanguage(const StringMap<TextRow>& texts, std::string_view key, DataLangaugeType language) {
    const auto row = texts.find(key);
    const std::string* text =
        row != texts.end() ? &row->second.at(static_cast<std::size_t>(language)) : nullptr;
    return text != nullptr && !text->empty() ? *text : std::string(key);
}

void sayOnStandardError(std::string_view sentence) {
    // Not fmt::print, which throws when standard error is closed.
    std::fputs(fmt::format("{}: {}\n", kProgram, sentence).c_str(), stderr);
}

}  // namespace

DataLangaugeType languageForSave(const std::string& folder) {
    const std::optional<Settings::Value> stored = glanceAtSave(folder, MyData::kLanguageSetting);
    const int* const number = stored ? std::get_if<int>(&*stored) : nullptr;
    if (number != nullptr && *number >= 1 && *number <= kLanguageCount)
        return static_cast<DataLangaugeType>(*number);
    return languageForSystem(languageFromEnvironment());
}

Telling tellingOf(const SaveInUse& refusal, DataLangaugeType language) {
    const StringMap<TextRow> texts = textsOrNone();
    const std::string sentence = inLanguage(texts, keyOf(refusal.by()), language);
    return {.sentence = filledIn(sentence, std::array{refusal.folder()}),
            // The shown path reads from left to right within a sentence in Arabic or Hebrew too.
            .windowSentence = filledIn(sentence, std::array{shownPath(refusal.folder())}),
            .button = inLanguage(texts, kButton, language),
            .language = std::string(tagOf(language))};
}

void refuseSave(const char* title, const SaveInUse& refusal) {
    const DataLangaugeType language = languageForSave(refusal.folder());
    const Telling telling = tellingOf(refusal, language);
    // Before any window, which may be in front of the player for a while. The English line is for the log.
    sayOnStandardError(refusal.what());
    if (language != DataLangaugeType::English) sayOnStandardError(telling.sentence);
    std::fflush(stderr);
    tellWhyNotStarted(title, telling);
}

void tellWhyNotStarted(const char* title, const Telling& telling) {
    if (Window::alert(title, telling.sentence.c_str())) return;
    try {
        showNotice(title, refusalNotice(title, telling.windowSentence, telling.button, telling.language));
    } catch (const Error& error) {
        // No display, or the data folder lacks what the window is drawn with. The refusal still went to
        // standard error.
        logInfo("cannot show why the game did not start: {}", error.what());
    }
}

}  // namespace ostrel
