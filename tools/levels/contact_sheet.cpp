// The command that draws levels side by side, as the game shows them.
#include <algorithm>

#include "drive/board_control.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "levels/commands.h"
#include "levels/soundness.h"

namespace ostrel::levels {

namespace {

constexpr int kShotWidth = 252;
// Only the upper 392 of the 448 rows are kept, which cuts the boosters off each picture.
constexpr int kShotHeight = 448;
constexpr int kHeightAboveBoosters = 392;
constexpr int kShotsAcross = 8;
constexpr std::size_t kMostShots = 200;
constexpr double kSecondsOfBanners = 3;

}  // namespace

// Places the levels in rows from left to right, in the order of the request. A single driver is
// used for all of them, and a missing level ends the command before anything is saved.
bool drawSheet(Catalogue& catalogue, const Request& request) {
    if (request.picture.empty()) fail("name the sheet with --picture");
    if (request.slots.size() > kMostShots) fail("a sheet holds at most {} levels", kMostShots);
    const int count = static_cast<int>(request.slots.size());
    // The rows are rounded up: 9 levels need (9 + 7) / 8 = 2 rows, which makes a sheet of 2016 by
    // 784. Fewer than 8 levels make it narrower.
    Bitmap sheet(kShotWidth * std::min(count, kShotsAcross),
                 kHeightAboveBoosters * ((count + kShotsAcross - 1) / kShotsAcross));
    Driver driver({.seed = request.seed, .size = {kShotWidth, kShotHeight}});
    int place = 0;
    for (const Slot slot : request.slots) {
        if (!catalogue.levels().contains(slot)) fail("{} is missing", slot.label());
        // Neither a tutorial nor the clock's introduction is to hide the board.
        pack::LevelSource level = catalogue.levels().at(slot);
        // This changes a copy, so the catalogue keeps the tutorial and the kind.
        level.tutorial.clear();
        if (level.kind == kTimedKind) level.kind = kListKind;
        startLevel(driver, level);
        // Gives the opening banners time to go before the picture is taken.
        driver.wait(kSecondsOfBanners);
        const Bitmap shot = driver.screenshots().take();
        // Place 9 is the second in the second row: left is 9 % 8 * 252 = 252 and top is 9 / 8 *
        // 392 = 392.
        const int left = place % kShotsAcross * kShotWidth;
        const int top = place / kShotsAcross * kHeightAboveBoosters;
        for (int y = 0; y < kHeightAboveBoosters; ++y)
            std::copy_n(shot.row(y), kShotWidth, sheet.row(top + y) + left);
        ++place;
    }
    sheet.savePng(request.picture);
    // The sheet is saved even when the game logged errors; they only make the command report
    // failure.
    return driver.journal().errors.empty();
}

}  // namespace ostrel::levels
