// A whole headless game for each test.
//
//     TEST_F(GameTest, CoinsSurviveARestart) {
//         UserData::DB_Coin.set(5);
//         drive("start\n wait 1\n expect-stored Coin 5");
//     }
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "support/temporary_folder.h"

namespace ostrel {

// The game has just been launched on an empty save, and shows its start scene. Half a second later it goes on
// by itself. Any logged error fails the test, unless expectError claims it.
class GameTest : public testing::Test {
protected:
    // Unless the options name a home, the save is kept in memory.
    explicit GameTest(DriverOptions options = {});
    void SetUp() override { relaunch(); }
    void TearDown() override;

    // Runs driver commands, one a line, each of which must succeed. Returns the last answer.
    Json drive(std::string_view script);
    // Runs a command that must fail, and returns why it did.
    std::string refusal(std::string_view command);
    Json state() { return drive("state"); }
    // Ends the run and starts another on the same save and clock.
    void relaunch() { driver.launch(); }
    // Leaves for a scene in which nothing happens by itself.
    void enterEmptyScene();

    // An error holding this text must have been logged by now. Claims all such.
    void expectError(std::string_view part);

    // These take the place of the game's own files, from the next time that they are read.
    void writeAsset(const std::string& relativePath, std::string_view bytes);
    // Rows as the game reads them: "key|cell|cell\nkey|cell|cell". Write a table before its first use in a
    // run, or relaunch.
    void writeTable(std::string_view name, std::string_view rows);

private:
    TemporaryFolder assets_;
    std::vector<std::string> errors_;
    LogListener errorListener_;

protected:
    Driver driver;
};

}  // namespace ostrel
