// The stages of the content build. docs/content.md describes their sources.
#pragma once

#include "stage.h"

namespace ostrel::pack {

void packTables(Packer& packer);
void packTexts(Packer& packer);
void packFonts(Packer& packer);
void packLevels(Packer& packer);
void packPictures(Packer& packer);
void packSkeletons(Packer& packer);
void packSounds(Packer& packer);

}  // namespace ostrel::pack
