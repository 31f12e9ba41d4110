/*
 * The texts are scanned only when a typeface is missing, and the first one with a character that
 * no font can draw stops the start.
 */
#include "app/typefaces.h"

#include "data/texts.h"
#include "engine/core/log.h"
#include "engine/text/fonts.h"

namespace ostrel {

void makeSureTheWordsCanBeDrawn() {
    const std::vector<MissingFace> missing = missingFaces();
    if (missing.empty()) return;
    for (const auto& [key, row] : readTextRows()) {
        for (const std::string& text : row) {
            // Zero means that the whole text can be drawn.
            if (firstMissingCharacter(text) == 0) continue;
            fail("{}, and no other font has all the game's letters: install {}",
                 missingFacesSentence(missing), packagesSentence(missing));
        }
    }
}

}  // namespace ostrel
