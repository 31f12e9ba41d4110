// The game's private font set. The system's own fonts and settings play no part, so text looks the same
// everywhere, unless a face of the set has gone missing: then they stand in for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using PangoContext = struct _PangoContext;

namespace ostrel {

inline constexpr const char* kMainTypeface = "M PLUS 1";
// Every text is shaped at this size and then scaled, so each face is loaded once.
inline constexpr float kShapingSize = 64;

// A face of the set whose file is gone, as when the package that brings it was removed.
struct MissingFace {
    std::string name;     // its family: "M PLUS 1"
    std::string file;     // where the set expects it
    std::string package;  // the Debian package that installs it
};

// Loads the set on first use. Raises an error if the data folder lacks it. A face whose file is gone is said
// once, with the package to install, and the system's fonts stand in for it.
PangoContext& fontContext();

// Those faces, found from the set's list without loading it.
std::vector<MissingFace> missingFaces();
// "the typeface M PLUS 1 (/usr/share/…/Mplus1-Black.otf) is missing", for one face or several.
std::string missingFacesSentence(const std::vector<MissingFace>& faces);
// "the package fonts-mplus", or several, once each.
std::string packagesSentence(const std::vector<MissingFace>& faces);

// The first character of this UTF-8 text that no font of the set, nor a stand-in, has; or 0.
char32_t firstMissingCharacter(std::string_view text);

}  // namespace ostrel
