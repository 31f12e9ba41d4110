/*
 * A windowed run is put together here, in an order that matters: data and fonts are checked, the
 * save is opened, and then come the window, the sound and the game. The game borrows the others,
 * so it is declared after them and destroyed first.
 */
#include "app/windowed.h"

#include <filesystem>
#include <random>

#include "app/game.h"
#include "app/refusal.h"
#include "app/typefaces.h"
#include "data/table_columns.h"
#include "engine/audio/sound_output.h"
#include "engine/backend/window.h"
#include "engine/render/picture.h"
#include "engine/store/settings.h"

namespace ostrel {
namespace {

constexpr const char* kTitle = "Ostrel";

std::unique_ptr<Settings> openSave(const std::string& home) {
    try {
        return std::make_unique<Settings>(home);
    } catch (const SaveInUse& refusal) {
        // The player is told here; the exception goes on so that nothing later is built, and
        // main() ends quietly.
        refuseSave(kTitle, refusal);
        throw;
    }
}

}  // namespace

void playInWindow(const Options& options, const std::function<void(Engine&)>& onLaunched) {
    if (options.debug) setLogThreshold(LogLevel::Info);
    const std::string dataFolder = findDataFolder();
    if (!std::filesystem::exists(std::filesystem::path(dataFolder) / kTableFolder)) {
        fail("the game's data is missing from {}", dataFolder);
    }
    // Game::launch() checks this again, but here a failure comes before the save is opened or a
    // window appears.
    makeSureTheWordsCanBeDrawn();

    const std::string home = options.home.empty() ? Settings::defaultFolder("ostrel") : options.home;
    // Opened ahead of the window, so a refusal does not leave an empty one behind it.
    const std::unique_ptr<Settings> settings = openSave(home);
    Window window(kTitle);
    const std::unique_ptr<SoundOutput> sound = openSoundDevice();
    SystemClock clock;

    const EngineOptions engine{.dataFolder = dataFolder,
                               .seed = std::random_device{}(),
                               .windowPixels = window.pixels(),
                               .systemLanguage = std::string(languageFromEnvironment()),
                               .soundOutput = sound.get()};
    Game game(clock, *settings, {.engine = engine, .home = home, .host = {.debug = options.debug}});
    window.setIcon("app/icon");
    game.launch();
    // The start scene has been launched by now, but the window's loop has not begun.
    if (onLaunched) onLaunched(game.engine());
    window.run(game.engine());
}

}  // namespace ostrel
