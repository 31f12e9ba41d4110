// Telling a player why the game did not start. One who started it from a menu reads no standard error.
#pragma once

#include <string>

#include "data/languages.h"
#include "engine/backend/notice.h"

namespace ostrel {

class SaveInUse;

// What the player is told, in their own language.
struct Telling {
    std::string sentence;        // whole
    std::string windowSentence;  // with the names of a long path shortened by their ends, to fit a window
    std::string button;          // the caption of the button that ends it
    std::string language;        // its two-letter code, for shaping
};

// The language that the game would show with the save in that folder: the player's choice, where the save
// can be read without disturbing whoever has it; else the system's.
DataLangaugeType languageForSave(const std::string& folder);
// Read from the data folder, since no game runs: in English where that lacks the texts.
Telling tellingOf(const SaveInUse& refusal, DataLangaugeType language);

// On standard error, then in a window, in the player's language. Returns once the player has read it, or at
// once where there is no display.
void refuseSave(const char* title, const SaveInUse& refusal);

// In the system's message box, or where the system cannot show this one, in a window of the game's own.
void tellWhyNotStarted(const char* title, const Telling& telling);

// That window of the game's own: the sentence on a dialog's page, and one button.
Notice refusalNotice(const std::string& title, const std::string& sentence, const std::string& button = "OK",
                     const std::string& language = "en");

}  // namespace ostrel
