/*
 * Starts levels, turns cells into pointer gestures and waits for the board to come to rest. A
 * level from a source is checked, written into the engine's memory files under its own number, and
 * then started like any other. Swaps and taps go through the camera to screen points, so they
 * reach the game as a player's touches do. settleBoard runs frames and asks the small predicates
 * here after each, until enough quiet frames have passed in a row. Several of those predicates
 * read the scene's objects without a test, so levelIsRunning has to be asked before them.
 */
#include "drive/board_control.h"

#include <algorithm>
#include <set>

#include "board/level_files.h"
#include "board/level_paths.h"
#include "data/game_files.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/transition.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

// Two minutes of frames. A board still moving after that is reported as an error.
constexpr int kLongestSettle = 120 * kFramesPerSecond;
// Longer than any pause in a cascade, such as that between a landing and its match, and than a speech's
// entrance.
constexpr int kQuietFrames = 36;
// Longer than any pause between the end of a level and its panel.
constexpr int kQuietFramesOnceOver = 6 * kFramesPerSecond;
constexpr int kFramesBetweenPanelSearches = 10;
constexpr float kOnItsCell = 0.01f;

bool panelIsClosing() {
    return MyUiManager::GetUICount() > 0 &&
           std::ranges::any_of(findLive<MyUIBase>(),
                               [](const Ref<MyUIBase>& panel) { return panel->closing(); });
}

// The walk is made on every tenth frame, so a win screen may be noticed up to nine frames late.
bool panelIsUp(int frame) {
    if (MyUiManager::GetUICount() > 0) return true;
    // The win screen belongs to the scene, so it takes a walk over the tree to find.
    if (!GameUI::instance->isWin || frame % kFramesBetweenPanelSearches != 0) return false;
    return std::ranges::any_of(findLive<MyUIBase>(), [](const Ref<MyUIBase>& handle) {
        const MyUIBase& panel = *handle;
        return panelName(typeid(panel)) == "wubWinPanel";
    });
}

// The running level is tested first, because the board view and the camera are of use only with
// one.
Vec2 screenPointOf(Cell cell) {
    if (!levelIsRunning()) fail("no level is running");
    if (!board_view::level().contains(cell)) fail("row {}, column {} is off the board", cell.row, cell.col);
    return camera().toScreen(board_view::centreOf(cell));
}

// Gives the first fault found, or an empty text. The position is measured last, since a piece that
// is busy or hidden may well be away from its cell.
std::string_view faultOf(const Obj& piece, Cell cell) {
    if (!piece.isIdle()) return "is not idle";
    if (piece.data.pos != cell) return "believes itself elsewhere";
    if (!piece.node().activeInScene()) return "is hidden";
    if (!board_view::hasFloor(cell)) return "has no floor";
    if (distance(piece.node().worldPosition(), board_view::centreOf(cell)) > kOnItsCell)
        return "is off its cell";
    return {};
}

// True only when the side event's folder is the one folder listed. A level that names it beside
// others counts as one of the main line.
bool isOfSideEvent(const pack::LevelSource& level) {
    return level.folders == std::vector{std::string(level_paths::kSideEventFolder)};
}

}  // namespace

void closeLeftOverPanels() {
    if (MyUiManager::GetUICount() == 0) return;
    for (const Ref<MyUIBase>& handle : findLive<MyUIBase>()) {
        MyUIBase& panel = *handle;
        // Closes a panel only if the manager has this very object under its name. Other live
        // panels, such as a win screen that belongs to the scene, are left alone.
        if (MyUiManager::GetUI(panelName(typeid(panel))) == handle) MyUiManager::CloseUI(panel);
    }
}

// The line and the number are set before the scene is loaded, and two frames are run after it.
void startLevel(Driver& driver, int number, bool sideEvent) {
    if (!driver.launched()) driver.launch();
    LevelManager::hd100 = sideEvent;
    LevelManager::setLevel(number);
    loadScene(sceneName(SceneType::ZorvexGame));
    driver.runFrames(2);
}

void placeLevel(Driver& driver, const pack::LevelSource& level) {
    const pack::LevelVocabulary words = gameVocabulary();
    // Checked before anything is written, so a level that is refused leaves the files as they
    // were.
    pack::validateLevel(level, words);

    // Whichever line is being played gets it, and none of the scripts of the level that it replaces.
    const bool sideEvent = isOfSideEvent(level);
    // levelFolder is given only a number, so the flag is turned to this level's line for that call
    // and put back afterwards. A level can thus be placed without changing which line is being
    // played.
    const bool eventWasOn = std::exchange(*LevelManager::hd100, sideEvent);
    pack::LevelSource placed = level;
    placed.folders = {MyData::levelFolder(level.number)};
    LevelManager::hd100 = eventWasOn;
    StringMap<std::string>& files = driver.game().engine().memoryFiles;
    if (!sideEvent) {
        // Empty files hide the drop and tutorial scripts of the level being replaced. They are
        // written before the level's own files, which can then take their place.
        const std::string scripts = level_paths::scriptFolder(placed.folders.front(), level.number);
        files[level_paths::dropScript(scripts, level.number)] = "";
        files[level_paths::tutorialScript(scripts, level.number)] = "";
    }
    for (auto& [path, bytes] : pack::levelFiles(placed, words)) files[path] = std::move(bytes);
}

void startLevel(Driver& driver, const pack::LevelSource& level) {
    if (!driver.launched()) driver.launch();
    placeLevel(driver, level);
    startLevel(driver, level.number, isOfSideEvent(level));
}

pack::LevelVocabulary gameVocabulary() {
    return pack::LevelVocabulary(MyData::LoadGameData);
}

// The instance is tested first, as there may be no game scene at all.
bool levelIsRunning() {
    return GameManager::instance && GameManager::instance->ready();
}

// Only to be asked while a level is running, since it reads the scene's GameUI without a test.
bool levelIsOver() {
    return GameUI::instance->isWin || GameUI::instance->isLost;
}

// Asks each system that can move something, then the pieces themselves. An empty place in the grid
// counts as still.
bool boardIsStill() {
    return RemoveManager::instance->idle() && DropManager::instance->idle() &&
           FlyGeneration::instance->idle() && !SkillManager::insance->busy() &&
           FxGeneration::instance->checkFxingisNull() &&
           std::ranges::all_of(board_view::board().objArray,
                               [](const Ref<Obj>& piece) { return !piece || piece->isIdle(); });
}

// Looks at the board before running a frame, but a board already at rest still has to prove it for
// 36 frames. Any stir sets the count back to zero: after 35 quiet frames and one landing, it takes
// 36 more.
void settleBoard(Driver& driver) {
    driver.requireLaunched();
    int quiet = 0;
    for (int frame = 0; frame < kLongestSettle; ++frame) {
        if (LoadingObj::instance || panelIsClosing()) {
            quiet = 0;
        } else {
            // The order matters, as panelIsUp reads the scene's GameUI. A scene that has gone ends
            // the wait too.
            if (!levelIsRunning() || panelIsUp(frame)) return;
            // Once the win is complete the board is frozen, whatever it was in the middle of.
            const bool still = GameUI::instance->isSkip || (boardIsStill() && !GuideUI::stepIsComing());
            quiet = still ? quiet + 1 : 0;
            if (quiet >= kQuietFrames && (GameManager::instance->takesTouch() || GameUI::instance->isPaused))
                return;
            // A finished level may take no more touches, so the test above would not end the wait.
            // Six quiet seconds without a panel do.
            if (quiet >= kQuietFramesOnceOver && levelIsOver()) return;
        }
        driver.runFrames();
    }
    // The faults are added only while there is still a board to describe.
    fail("the board has not settled\n{}", levelIsRunning() ? boardFaults() : "");
}

void swapCells(Driver& driver, Cell from, Cell to) {
    // Row and column distance together must be one. From row 2, column 3 to row 2, column 4 gives
    // 1; the diagonal to row 3, column 4 gives 2, and the same cell 0, and both are refused.
    if (std::abs(from.row - to.row) + std::abs(from.col - to.col) != 1) fail("the cells are not neighbours");
    driver.drag(screenPointOf(from), screenPointOf(to));
}

void tapCell(Driver& driver, Cell cell) {
    driver.tap(screenPointOf(cell));
}

std::string boardFaults() {
    std::string faults;
    std::set<const Obj*> seen;
    for (const Cell cell : board_view::level().cells()) {
        const Obj* piece = board_view::pieceAt(cell);
        if (piece == nullptr) continue;
        // insert reports false for a piece met before, so the second cell that holds it gets the
        // line about the grid and no further checks.
        const std::string_view fault =
            seen.insert(piece).second ? faultOf(*piece, cell) : "is in the grid twice";
        if (fault.empty()) continue;
        faults += fmt::format("{} at row {}, column {} {}\n", piece->data.key, cell.row, cell.col, fault);
    }
    return faults;
}

}  // namespace ostrel
