/*
 * Runs a game inside a test and turns its logged errors into test failures. The listener gathers
 * error lines in errors_, expectError() takes out those that a test foresaw, and TearDown()
 * reports what is left. Commands go through the driver, while assets are written to a temporary
 * folder that the driver is given unless the options name another.
 */
#include "support/game_fixture.h"

#include <filesystem>
#include <fstream>

#include "data/container.h"
#include "data/table_columns.h"
#include "engine/scene/scenes.h"

namespace ostrel {
namespace {

DriverOptions withAssets(DriverOptions options, const std::string& folder) {
    if (options.assets.empty()) options.assets = folder;
    return options;
}

}  // namespace

// Members are built in the order the header declares them, and the driver needs to stay last: its
// options use the path of assets_, and the listener must already be there to hear errors from its
// construction.
GameTest::GameTest(DriverOptions options)
    : errorListener_([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) errors_.emplace_back(line);
      }),
      driver(withAssets(std::move(options), assets_.path())) {}

void GameTest::TearDown() {
    for (const std::string& error : errors_) ADD_FAILURE() << "logged error: " << error;
}

// A failed command is reported but does not stop the script, so later lines still run. A script
// without commands returns a null Json.
Json GameTest::drive(std::string_view script) {
    Json answer;
    for (const std::string_view line : split(script, '\n')) {
        if (!Driver::isCommand(line)) continue;
        answer = driver.execute(line);
        if (answer.at("ok") == false)
            ADD_FAILURE() << trim(line) << ": " << answer.at("error").get<std::string>();
    }
    return answer;
}

std::string GameTest::refusal(std::string_view command) {
    const Json answer = driver.execute(command);
    EXPECT_EQ(answer.at("ok"), false) << command;
    return answer.value("error", "");
}

void GameTest::enterEmptyScene() {
    registerScene("Empty", [] {});
    loadScene("Empty");
    driver.runFrames(2);
}

// Matching errors are removed, so a second call with the same text needs a new error to have been
// logged in between.
void GameTest::expectError(std::string_view part) {
    const auto claimed =
        std::erase_if(errors_, [part](const std::string& error) { return contains(error, part); });
    EXPECT_GT(claimed, 0U) << "no logged error holds: " << part;
}

void GameTest::writeAsset(const std::string& relativePath, std::string_view bytes) {
    const std::filesystem::path file = std::filesystem::path(assets_.path()) / relativePath;
    // Lets the relative path name folders that do not exist yet.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Two filler lines go before the rows, so "a|1\nb|2" becomes a file of four lines whose data
// starts on the third.
void GameTest::writeTable(std::string_view name, std::string_view rows) {
    writeAsset(fmt::format("{}/{}", kTableFolder, tableFileName(name)),
               container::encode(fmt::format("header\nheader\n{}", rows)));
}

}  // namespace ostrel
