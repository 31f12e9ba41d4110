// The game as a player starts it from a menu, where nobody reads standard error.
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "app/refusal.h"
#include "app/windowed.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"
#include "support/program.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

using testing::HasSubstr;
using testing::Not;

// Finds the window that tells the refusal and says which program made it; then runs the shell lines that the
// test sends, in which $id is that window and $width and $height are its size. The window's name is of a type
// that xdotool does not search.
constexpr const char* kReader =
    R"(sh -c 'until id=$(xwininfo -name Ostrel 2>/dev/null | grep -o "0x[0-9a-f]*" | head -n 1);)"
    R"( [ -n "$id" ]; do sleep 0.1; done; xprop -id "$id" WM_CLASS;)"
    R"( width=$(xwininfo -id "$id" | sed -n "s/ *Width: //p"); height=$(xwininfo -id "$id" | sed -n "s/ *Height: //p");)"
    R"( while read -r line; do eval "$line"; done')";
// Whatever the lines before did, nothing is left open.
constexpr const char* kLastLine =
    R"(sleep 1; xwininfo -id "$id" >/dev/null 2>&1 && { echo still open; xdotool windowfocus --sync "$id" key Escape; }; exit)";

// Keeps the programs on the PATH out of the game's reach while it lasts.
class NoPrograms final {
public:
    NoPrograms() : path_(std::getenv("PATH")) { setenv("PATH", empty_.path().c_str(), 1); }
    ~NoPrograms() { setenv("PATH", path_.c_str(), 1); }
    NoPrograms(const NoPrograms&) = delete;
    NoPrograms& operator=(const NoPrograms&) = delete;

private:
    std::string path_;
    TemporaryFolder empty_;
};

enum class Programs { OnPath, OutOfReach };

// Starts a second copy of the game, which is refused, and has the reader run `lines` on the refusal's window.
// Returns what the reader wrote, the program that made the window first.
std::vector<std::string> refuseSecondCopy(const std::vector<std::string>& lines, Programs programs) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder home;
    const Settings firstCopy(home.path());
    Program reader(kReader);
    for (const std::string& line : lines) reader.writeLine(line);
    reader.writeLine(kLastLine);

    const auto play = [&home, programs] {
        const std::optional<NoPrograms> hidden =
            programs == Programs::OutOfReach ? std::make_optional<NoPrograms>() : std::nullopt;
        playInWindow({.home = home.path()});
    };
    EXPECT_THAT(play, testing::ThrowsMessage<Error>(HasSubstr("another copy of the game is already using")));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!reader.hasEnded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(reader.hasEnded()) << "no window showed the refusal";
    reader.kill();
    std::vector<std::string> said;
    for (std::string line = reader.readLine(); !line.empty(); line = reader.readLine()) said.push_back(line);
    if (said.empty()) said.emplace_back();
    return said;
}

TEST(GlSecondCopy, IsRefusedInTheSystemsMessageBoxWhereTheDisplayHasItsFonts) {
    const VirtualDisplay display;
    const std::vector<std::string> said =
        refuseSecondCopy({R"(xdotool windowfocus --sync "$id" key Return)"}, Programs::OnPath);
    EXPECT_THAT(said.front(), Not(HasSubstr("ostrel"))) << "the game drew the box itself";
    EXPECT_THAT(said, Not(testing::Contains("still open")));
}

// As on a desktop with no X core fonts and no other way for the system to show a message.
TEST(GlSecondCopy, IsRefusedInAWindowOfItsOwnWhereTheSystemCannotShowOne) {
    const VirtualDisplay display(VirtualDisplay::CoreFonts::BuiltInOnly);
    // The button is a fixed distance above the bottom of the window, whatever the sentence.
    const Notice notice = refusalNotice("Ostrel", "A sentence.");
    const int buttonRise = static_cast<int>(std::lround(notice.size.y / 2 + notice.button.centre().y));
    const int designWidth = static_cast<int>(std::lround(notice.size.x));
    const std::string pressButton = fmt::format(
        R"(xdotool mousemove --sync --window "$id" $((width / 2)) $((height - {} * width / {})) click 1)",
        buttonRise, designWidth);
    const std::string pressTitle =
        R"(xdotool mousemove --sync --window "$id" $((width / 2)) $((height / 10)) click 1; sleep 0.5;)"
        R"( xwininfo -id "$id" >/dev/null 2>&1 && echo open after the title)";

    const std::vector<std::pair<std::string, std::vector<std::string>>> endings{
        {"Return", {R"(xdotool windowfocus --sync "$id" key Return)"}},
        {"Escape", {R"(xdotool windowfocus --sync "$id" key Escape)"}},
        {"its button", {pressTitle, pressButton}},
    };
    for (const auto& [ending, lines] : endings) {
        SCOPED_TRACE(ending);
        const std::vector<std::string> said = refuseSecondCopy(lines, Programs::OutOfReach);
        EXPECT_THAT(said.front(), HasSubstr("ostrel")) << "the game did not draw the window itself";
        EXPECT_THAT(said, Not(testing::Contains("still open")));
        if (lines.size() > 1) EXPECT_THAT(said, testing::Contains("open after the title"));
    }
}

}  // namespace
}  // namespace ostrel
