#pragma once

namespace ostrel {

// The panels of the fish and of the cat.
void registerPetPanels();

}  // namespace ostrel
