#pragma once

// The one drawing order that the world and the interface share: a higher number draws in front, and
// equal numbers are settled by depth. The gaps leave room for a thing's own parts (`kEffects + 1`).
namespace ostrel::draw_order {

// The board, bottom to top.
inline constexpr int kBackdrop = -100;
inline constexpr int kFloor = -30;
inline constexpr int kBoardBorder = -25;
inline constexpr int kCollectObjects = -20;
inline constexpr int kTiles = -10;
// A piece that has not been placed yet; it shares the tiles' order and lies in front of them by depth.
inline constexpr int kNewPiece = -10;
inline constexpr int kPieces = -9;
inline constexpr int kCovers = 0;
// Each collect object's rim and face, over the tiles, pieces and covers that hide the object itself.
inline constexpr int kCollectRims = 5;
// The two pieces of a combination while it plays.
inline constexpr int kRaisedPieces = 30;
inline constexpr int kEffects = 50;

// The home scene.
inline constexpr int kHomeScreen = 0;
inline constexpr int kHomeButtons = 10;
// The mask of a home-screen guide, and the one button that is lifted above it.
inline constexpr int kHomeGuideMask = 900;
inline constexpr int kHomeGuideFocus = 1000;

// Over the board.
inline constexpr int kLevelDisplay = 200;
inline constexpr int kFlights = 300;
// The dimming while a booster waits for its target.
inline constexpr int kBoosterMask = 400;
inline constexpr int kTutorialMask = 1050;
// The cells that the tutorial lifts above its mask.
inline constexpr int kTutorialFocus = 1100;
// The tutorial's hand and speech bubble.
inline constexpr int kTutorialHints = 1200;
inline constexpr int kTutorialSpeaker = 10000;
inline constexpr int kWinBanner = 10001;
inline constexpr int kDeveloperOverlay = 14000;
// The pause menu and the win screen, which belong to the game scene.
inline constexpr int kLevelOverlay = 15000;

// The panel manager's four layers, and what lies over them.
inline constexpr int kMenuPanels = 20000;
inline constexpr int kNormalPanels = 21000;
inline constexpr int kTopBar = 22000;
inline constexpr int kOverlayPanels = 23000;
inline constexpr int kRewards = 24000;
inline constexpr int kToasts = 25000;
inline constexpr int kLoadingScreen = 30000;
inline constexpr int kNativeDialogs = 31000;

}  // namespace ostrel::draw_order
