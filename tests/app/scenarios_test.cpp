// Plays every script in tests/scenarios. A script gives ostrel-drive's options, if it needs any, in a first
// line such as "# options: --debug --size 720x1600".
#include <filesystem>

#include <algorithm>
#include "drive/command_line.h"
#include "support/game_fixture.h"
#include "support/source_tree.h"

namespace ostrel {
namespace {

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("tests/scenarios"))) {
        if (entry.path().extension() == ".drive") names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

std::string scriptOf(const std::string& name) {
    return readFile(sourcePath("tests/scenarios/" + name + ".drive")).value();
}

DriverOptions optionsOf(std::string_view script) {
    constexpr std::string_view kMark = "# options:";
    if (!script.starts_with(kMark)) return {};
    script.remove_prefix(kMark.size());
    return parseDriveCommandLine(splitWords(script.substr(0, script.find('\n')))).options;
}

class Scenario : public testing::WithParamInterface<std::string>, public GameTest {
protected:
    Scenario() : GameTest(optionsOf(scriptOf(GetParam()))) {}
    // The script launches the game itself, and names its files from the top of the source tree.
    void SetUp() override { std::filesystem::current_path(sourcePath(".")); }
    void TearDown() override {
        std::filesystem::current_path(folderBefore_);
        GameTest::TearDown();
    }

private:
    std::filesystem::path folderBefore_ = std::filesystem::current_path();
};

TEST_P(Scenario, Plays) {
    const std::string script = scriptOf(GetParam());
    int number = 0;
    for (const std::string_view line : split(script, '\n')) {
        SCOPED_TRACE(fmt::format("{}.drive:{}", GetParam(), ++number));
        drive(line);
        if (HasFailure()) return;  // all that follows would fail for the same reason
    }
}

std::string testName(const testing::TestParamInfo<std::string>& scenario) {
    std::string name = scenario.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, testing::ValuesIn(scenarioNames()), testName);

}  // namespace
}  // namespace ostrel
