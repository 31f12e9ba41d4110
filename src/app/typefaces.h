// The game's words need its typefaces, which are links to the system's font packages.
#pragma once

namespace ostrel {

// Where a typeface is missing, other fonts stand in for it, but only if they leave no word of any language
// blank: otherwise this raises an error of one line, which names the package to install.
void makeSureTheWordsCanBeDrawn();

}  // namespace ostrel
