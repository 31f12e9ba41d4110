/*
 * Carries out text commands against one game at a time, and keeps a journal of its sounds, host
 * calls and logged errors. execute() finds the command for a line and turns an exception into an
 * answer; commands reach the game through game(), which fails before launch(). The clock, the
 * settings and the journal belong to the driver, so they carry over from one launch to the next.
 * tap(), drag() and wait() all move the game on through runFrames().
 */
#include "drive/driver.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "board/level_paths.h"
#include "drive/commands.h"
#include "engine/engine.h"
#include "frame/audio.h"

namespace ostrel {
namespace {

constexpr std::size_t kJournalLength = 10'000;
constexpr int kDragFrames = 8;

template <class T>
void note(std::deque<T>& entries, T entry) {
    // The oldest entry makes room, so entry 10,001 pushes out the first and memory stays bounded.
    if (entries.size() == kJournalLength) entries.pop_front();
    entries.push_back(std::move(entry));
}

// The game's own drop script and tutorial were written for another board than the one that takes its place.
void hideScriptsOfReplacedLevels(const std::filesystem::path& assets, Engine& engine) {
    using namespace level_paths;
    for (const std::string_view line : {kMainFolder, kLineBFolder, kLineCFolder}) {
        if (!std::filesystem::is_directory(assets / line)) continue;
        for (int level = 1; level <= kLastFile; ++level) {
            // Levels that the assets folder does not replace keep their scripts.
            if (!std::filesystem::exists(assets / line / fileName(level))) continue;
            const std::string folder = scriptFolder(line, level);
            for (const std::string& script : {dropScript(folder, level), tutorialScript(folder, level)}) {
                // A script that the assets folder brings along is left as it is.
                if (!std::filesystem::exists(assets / script)) engine.memoryFiles[script] = "";
            }
        }
    }
}

const Command& findCommand(std::string_view name) {
    // Built at the first command and kept for good, so the reference returned stays valid.
    static const std::vector<Command> commands = allCommands();
    const auto found = std::ranges::find(commands, name, &Command::name);
    if (found == commands.end()) fail("unknown command: {}", name);
    return *found;
}

}  // namespace

std::string printed(const Json& value) {
    // An indent of -1 keeps the text on one line. The replace handler matters because dump() would
    // otherwise throw on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      errorListener_([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) note(journal_.errors, std::string(line));
      }),
      clock_(options_.time),
      settings_(options_.home),
      hostBehaviour_{.answers = HostBehaviour::Answers::Automatic, .debug = options_.debug} {}

// Members are destroyed in reverse order, so the game goes first, while the clock and settings it
// was given still exist.
Driver::~Driver() = default;

bool Driver::isCommand(std::string_view line) {
    line = trim(line);
    return !line.empty() && !line.starts_with('#');
}

Json Driver::execute(std::string_view line) {
    try {
        Arguments arguments(line);
        Json answer{{"ok", true}};
        findCommand(arguments.word()).run(*this, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        // Results already added to the answer are dropped, but whatever the command did to the
        // game before it failed remains.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::launch() {
    // Taken before the reset, because while a game runs the current behaviour lives in its host.
    // Changes made during one run thus reach the next.
    hostBehaviour_ = hostBehaviour();
    game_.reset();
    const EngineOptions engine{.overrideFolder = options_.assets,
                               .seed = options_.seed,
                               .windowPixels = options_.size,
                               .systemLanguage = options_.language};
    game_ = std::make_unique<Game>(clock_, settings_, GameOptions{engine, options_.home, hostBehaviour_});

    if (!options_.assets.empty()) hideScriptsOfReplacedLevels(options_.assets, game_->engine());

    // Both hooks are set before the game's own launch(), so the journal also has the sounds and
    // calls of the launch.
    AudioManage::onSound = [this](std::string_view key) { note(journal_.sounds, std::string(key)); };
    game_->host().onCall = [this](std::string_view method, const NativeArguments& arguments) {
        note(journal_.calls, {std::string(method), arguments});
    };
    game_->launch();
    runFrames();
}

void Driver::requireLaunched() const {
    if (!launched()) fail("the game has not been started");
}

Game& Driver::game() {
    requireLaunched();
    return *game_;
}

void Driver::runFrames(int count) {
    Engine& engine = game().engine();
    for (int i = 0; i < count; ++i) frameRunner ? frameRunner(engine) : engine.runFrame();
}

void Driver::wait(double seconds) {
    const double frames = std::round(seconds * kFramesPerSecond);
    // Checked before the cast, since a double too large for an int has no defined conversion. A
    // wait shorter than half a frame rounds to no frames at all.
    if (seconds < 0 || frames > std::numeric_limits<int>::max()) fail("cannot wait {} seconds", seconds);
    runFrames(static_cast<int>(frames));
}

void Driver::tap(Vec2 at) {
    requireLaunched();
    // The press and the release each get a frame of their own, so the game sees the pointer down
    // before it is lifted.
    for (const InputEvent::Kind kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
        sendInput({kind, at});
        runFrames();
    }
}

void Driver::drag(Vec2 from, Vec2 to) {
    requireLaunched();
    sendInput({InputEvent::Kind::PointerDown, from});
    runFrames();
    // The fractions run from 1/8 to 8/8, so the last move comes at the end point before the
    // release does. With the press and the release, a drag takes ten frames.
    for (int step = 1; step <= kDragFrames; ++step) {
        sendInput({InputEvent::Kind::PointerMove, mix(from, to, static_cast<float>(step) / kDragFrames)});
        runFrames();
    }
    sendInput({InputEvent::Kind::PointerUp, to});
    runFrames();
}

}  // namespace ostrel
