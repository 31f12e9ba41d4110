/*
 * Defines what each fuzz target starts from and what it does with an input. Most targets first
 * read the input directly, which is cheap, and then play a share of the inputs in a real game,
 * where a Run lays the changed file in a temporary folder that the driver searches. Samples and
 * run functions must agree on the form of an input: tables and scripts carry a name or level
 * number in their first line, and headAndBody takes it off again. Choices within a run come from a
 * hash of the input or from a fixed seed, not from the clock, so that a finding can be repeated.
 */
#include "fuzz/targets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "board/level.h"
#include "board/level_paths.h"
#include "board/level_reader.h"
#include "data/container.h"
#include "data/game_files.h"
#include "data/table_columns.h"
#include "desktop/catalogue.h"
#include "drive/board_control.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/on_screen.h"
#include "drive/sample_saves.h"
#include "engine/engine.h"
#include "platform/bridge.h"
#include "play/tutorial_script.h"
#include "support/temporary_folder.h"

namespace ostrel::fuzz {
namespace {

using Samples = std::vector<std::string>;

// Past these, no level brings anything new.
constexpr int kSampleLevels = 400;
constexpr int kMonkeyActions = 25;
constexpr int kSmallBoard = 5;  // cells to a side; every script covers that much

// Stands in for a random source: the same input gets the same choices however often it is run
// within the process.
std::uint64_t hashOf(std::string_view input) {
    return std::hash<std::string_view>{}(input);
}

// A game that finds the given files before its own.
class Run final {
public:
    // Starts from a save in mid-game instead of an empty one, so that more of the game is open to
    // the input.
    Run() : driver({.assets = assets_.path()}) {
        writeSampleSave(driver.settings(), SampleSave::Middle);
        driver.settings().setText(TarviSDK::kLevelLineKey, "A");
    }

    // Must come before the game reads the file in question. Binary mode keeps the bytes as they
    // are, with no change of line ends.
    void supply(const std::string& relativePath, std::string_view bytes) const {
        const std::filesystem::path file = std::filesystem::path(assets_.path()) / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Through the opening, and a few moves on.
    void playLevel(int number) {
        constexpr int kMoves = 3;
        constexpr double kOpeningSeconds = 3;
        runContained([&] {
            startLevel(driver, number);
            // A fixed seed, so that two runs differ through the supplied file and not through the
            // bot's choices.
            Random random(1);
            for (int move = 0; move < kMoves && levelIsRunning(); ++move) {
                driver.wait(move == 0 ? kOpeningSeconds : 0);
                // The wait itself may end the level, so the loop's own check is not enough before
                // a move is sought.
                if (!levelIsRunning()) break;
                // With no move to be found, the round just lets a second pass.
                if (const std::optional<BotMove> best = bestMove(random)) makeMove(driver, *best);
                driver.wait(1);
            }
            drawUnseen();
        });
    }

    // The seed comes from the input, so the same input brings the same taps.
    void letMonkeyPlay(int actions, std::string_view input) {
        runContained(
            [&] { runMonkey(driver, {.actions = actions, .seed = hashOf(input), .checks = false}); });
    }

private:
    // Declared ahead of driver because members are built in this order and destroyed in reverse:
    // the folder is there when the driver takes its path, and outlives it.
    TemporaryFolder assets_;

public:
    Driver driver;
};

std::string levelFile(int number) {
    return fmt::format("{}/{}", level_paths::kMainFolder, level_paths::fileName(number));
}

// Inputs that belong to one of several files say which in their first line.
std::pair<std::string_view, std::string_view> headAndBody(std::string_view input) {
    // Without a line break the whole input is the head and the body is empty. For "abc" end is 3,
    // and the second minimum keeps the start of the body at 3, since substr throws for a start of
    // 4.
    const std::size_t end = std::min(input.find('\n'), input.size());
    return {input.substr(0, end), input.substr(std::min(end + 1, input.size()))};
}

// Playing costs a hundred times as much as reading, so only some of what can be read is played too.
bool worthPlaying(std::string_view input) {
    // About one input in eight is played, and for a given input the answer stays the same.
    constexpr std::uint64_t kReadsPerPlay = 8;
    return hashOf(input) % kReadsPerPlay == 0;
}

// --- The container ---

Samples containerSamples() {
    return {container::encode(""), container::encode("a|b\n1|2"), container::encode(std::string(300, 'x'))};
}

// A runtime_error is the proper way to turn an input down; any other exception goes on to the
// fuzzer. What can be decoded must survive being packed and unpacked again. The texts are
// compared, not the packed bytes, which may differ.
void readContainer(std::string_view input) {
    std::string text;
    try {
        text = container::decode(input);
    } catch (const std::runtime_error&) {
        return;
    }
    if (container::decode(container::encode(text)) != text) std::abort();
}

// --- Tables ---

Samples tableSamples() {
    // The name goes in the first line, where playWithTable looks for it. The text table is added
    // by hand, ahead of those that have a layout.
    Samples samples{fmt::format("{}\n{}", kTextTableName, MyData::LoadGameData(kTextTableName))};
    for (const TableLayout& layout : tableLayouts())
        samples.push_back(fmt::format("{}\n{}", layout.name, MyData::LoadGameData(layout.name)));
    return samples;
}

void playWithTable(std::string_view input) {
    const auto [name, text] = headAndBody(input);
    try {
        // Built only to see whether it can be. The text table skips this step and goes straight on
        // to play.
        if (name != kTextTableName) const Table sound(tableLayout(name), text);
    } catch (const Error&) {
        return;
    }
    if (!worthPlaying(input)) return;
    Run run;
    run.supply(fmt::format("{}/{}", kTableFolder, tableFileName(name)), container::encode(text));
    // These tables are tried in a level, the others by random taps through the game.
    if (name.starts_with("DataGame") || name == "DataKey") {
        // Gives a level from 1 to 400: a remainder of 0 means level 1, and 399 means level 400.
        run.playLevel(static_cast<int>(hashOf(text) % kSampleLevels) + 1);
    } else {
        run.letMonkeyPlay(kMonkeyActions, input);
    }
}

// --- Levels and their scripts ---

Samples levelSamples() {
    Samples samples;
    for (int number = 1; number <= kSampleLevels; ++number) {
        // Unpacked here so that the mutator changes words of the level and not packed bytes;
        // playLevel packs the text again. Numbers without a file are passed over.
        if (const auto bytes = readDataFile(levelFile(number))) samples.push_back(container::decode(*bytes));
    }
    return samples;
}

// Reads the level on its own first. An Error turns it down without the cost of starting a game,
// while other exceptions go through to the fuzzer.
void playLevel(std::string_view input) {
    try {
        LevelManager level;
        readLevelDescription(input, level);
    } catch (const Error&) {
        return;
    }
    if (!worthPlaying(input)) return;
    // A level with no scripts of its own.
    constexpr int kNumber = level_paths::kLastFile;
    Run run;
    run.supply(levelFile(kNumber), container::encode(input));
    run.playLevel(kNumber);
}

using ScriptPath = std::string (*)(const std::string& folder, int level);

// The path functions differ only in which kind of script they name, so the folder is worked out
// here for all of them.
std::string scriptFile(ScriptPath path, int level) {
    return path(level_paths::scriptFolder(level_paths::kMainFolder, level), level);
}

// The path is a template parameter because a Target holds a plain function pointer that takes no
// arguments, with no room for a captured value.
template <ScriptPath Path>
Samples scriptSamples() {
    Samples samples;
    for (int number = 1; number <= kSampleLevels; ++number) {
        if (const auto text = readDataFile(scriptFile(Path, number)))
            samples.push_back(fmt::format("{}\n{}", number, *text));
    }
    // The mutator draws from the samples and cannot draw from an empty list.
    if (samples.empty()) fail("no level has such a script");
    return samples;
}

// A head that is no number becomes 0 and falls out of the range with the other bad numbers. The
// script is supplied as plain text, in the form in which scriptSamples reads it, unlike levels and
// tables, which are packed. The monkey carries on in the same game after the bot's moves.
void playScript(ScriptPath path, std::string_view input, int monkeyActions) {
    const auto [head, text] = headAndBody(input);
    const int number = parseInt(head).value_or(0);
    if (number < 1 || number > kSampleLevels || !worthPlaying(input)) return;
    Run run;
    run.supply(scriptFile(path, number), text);
    run.playLevel(number);
    run.letMonkeyPlay(monkeyActions, input);
}

void playDrops(std::string_view input) {
    // Read for each input, also for those that are not played. No exception is caught here, so the
    // reader has to cope with damaged text without throwing.
    readDropScript(headAndBody(input).second, kSmallBoard, kSmallBoard);
    playScript(level_paths::dropScript, input, 0);
}

// A tutorial goes on at taps and buttons as well as at moves.
void playTutorial(std::string_view input) {
    readGuideScript(headAndBody(input).second, kSmallBoard, kSmallBoard);
    playScript(level_paths::tutorialScript, input, kMonkeyActions);
}

// --- The native side's callbacks: a name, a tab and a text on each line ---

Samples callbackSamples() {
    return {
        "levelline\tB\nsetjiage\tpianyi\ncloseguideflag\t\nshowtip\tWell <b>done</b>",
        "GoogleReadPrices\t" + catalogue::priceList(),
        "payoksendreward\tnoads\npayoksendreward\tbuypigbk\npayoksendreward\tJingZhu",
        "payoksendreward\tHotSale1\npayerror\tIt did not go through.",
        "VideoAdCallBackTest\tFreeReward1\nVideoAdCallBack\t\nVideoAdCallBackTest\tskipcoinvideo",
        "VideoAdCallBackTest\tWinAd\nVideoAdCallBackTest\tFreeLive\nVideoAdCallBackTest\tAdFreeC_Skill",
        "setfishid\tlocal\nfishdd\ta_1,Ann,,900|b_2,Bob,,70|c_3,Cy,,5|\nandroidlog\thello",
        "fbonSuccess_userid\t17\nfbonSuccess_name\tAnn\nfbonSuccess_setProfile\tme.png\nfbonSuccessUpdate\t",
        "downloadreturnlevel\t70\nfirebaselevel\t70\nfacebookloginerr\t\nfacebooklogoutok\t"};
}

// Nothing that a host says is an excuse for an error, now or at the next launch.
void deliverCallbacks(std::string_view input) {
    // Listens until the function ends, and so through the second launch too. The line is flushed
    // by hand because abort does not flush what is still buffered.
    const LogListener strict([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            fmt::print("logged error: {}\n", line);
            std::fflush(stdout);
            std::abort();
        }
    });
    Run run;
    run.driver.launch();
    run.driver.wait(1);
    for (const std::string_view line : split(input, '\n')) {
        // The first tab divides name from text, so the text may hold further tabs or be empty.
        // Lines without a tab are skipped.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        run.driver.game().host().send(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    run.driver.wait(1);
    drawUnseen();
    // The same driver starts the game anew, so what the callbacks left in the save has to be
    // readable as well.
    run.driver.launch();
    run.letMonkeyPlay(kMonkeyActions, input);
}

// The names are what --target takes. The table lives as long as the program, so the span that
// targets() hands out stays valid.
constexpr Target kTargets[] = {
    {"container", containerSamples, readContainer},
    {"table", tableSamples, playWithTable},
    {"level", levelSamples, playLevel},
    {"drops", scriptSamples<level_paths::dropScript>, playDrops},
    {"tutorial", scriptSamples<level_paths::tutorialScript>, playTutorial},
    {"callbacks", callbackSamples, deliverCallbacks},
};

}  // namespace

std::span<const Target> targets() {
    return kTargets;
}

}  // namespace ostrel::fuzz
