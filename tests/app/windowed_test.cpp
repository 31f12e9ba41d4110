// The game as a player starts it from a menu, where nobody reads standard error.
#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/refusal.h"
#include "app/windowed.h"
#include "engine/core/files.h"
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

// Sets environment variables while it lasts, and unsets the others of the locale.
class Locale final {
public:
    explicit Locale(const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            before_.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (lang != nullptr) setenv("LANG", lang, 1);
    }
    ~Locale() {
        for (std::size_t i = 0; i < before_.size(); ++i) {
            if (before_[i]) {
                setenv(kNames[i], before_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

private:
    static constexpr std::array kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> before_;
};

// Sends this program's standard error to a file while it lasts.
class ErrorsToFile final {
public:
    explicit ErrorsToFile(const std::string& file) : saved_(dup(STDERR_FILENO)) {
        const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(handle, STDERR_FILENO);
        ::close(handle);
    }
    ~ErrorsToFile() {
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    ErrorsToFile(const ErrorsToFile&) = delete;
    ErrorsToFile& operator=(const ErrorsToFile&) = delete;

private:
    int saved_;
};

struct SecondCopy {
    Programs programs = Programs::OnPath;
    std::string folder;  // of the save; a new one when empty
    const char* lang = nullptr;
    std::string errors;  // a file for the game's standard error
};

// Starts a second copy of the game, which is refused, and has the reader run `lines` on the refusal's window.
// Returns what the reader wrote, the program that made the window first.
std::vector<std::string> refuseSecondCopy(const std::vector<std::string>& lines,
                                          const SecondCopy& copy = {}) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder fresh;
    const std::string home = copy.folder.empty() ? fresh.path() : copy.folder;
    const Settings firstCopy(home);
    Program reader(kReader);
    for (const std::string& line : lines) reader.writeLine(line);
    reader.writeLine(kLastLine);

    const auto play = [&home, &copy] {
        const std::optional<NoPrograms> hidden =
            copy.programs == Programs::OutOfReach ? std::make_optional<NoPrograms>() : std::nullopt;
        const Locale locale(copy.lang);
        const std::optional<ErrorsToFile> errors =
            copy.errors.empty() ? std::nullopt : std::make_optional<ErrorsToFile>(copy.errors);
        playInWindow({.home = home});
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

std::vector<std::string> refuseSecondCopy(const std::vector<std::string>& lines, Programs programs) {
    return refuseSecondCopy(lines, {.programs = programs});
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

namespace ostrel {
namespace {

constexpr const char* kPressReturn = R"(xdotool windowfocus --sync "$id" key Return)";

TEST(GlSecondCopy, IsRefusedInThaiInTheGamesOwnWindowWhenThePlayerReadsThai) {
    const VirtualDisplay display;
    const TemporaryFolder logs;
    const std::string errors = logs.path() + "/errors";
    const std::vector<std::string> said =
        refuseSecondCopy({kPressReturn}, {.lang = "th_TH.UTF-8", .errors = errors});
    EXPECT_THAT(said.front(), HasSubstr("ostrel")) << "the system's box cannot draw Thai";
    EXPECT_THAT(said, Not(testing::Contains("still open")));
    EXPECT_THAT(readFile(errors).value_or(""), HasSubstr("เกมนี้อีกชุดหนึ่งกำลังใช้"));
}

// A folder of 400 characters, on a screen that stands upright, with and without the X core fonts.
TEST(GlSecondCopy, ShowsALongFolderWhollyOnScreenAndSaysItOnStandardErrorFirst) {
    constexpr int kScreenWidth = 1080;
    constexpr int kScreenHeight = 1920;
    constexpr std::size_t kFolderLength = 400;
    constexpr std::size_t kNameLength = 90;
    for (const auto fonts : {VirtualDisplay::CoreFonts::Installed, VirtualDisplay::CoreFonts::BuiltInOnly}) {
        SCOPED_TRACE(fonts == VirtualDisplay::CoreFonts::Installed ? "core fonts" : "no core fonts");
        const VirtualDisplay display(fonts, fmt::format("{}x{}", kScreenWidth, kScreenHeight));
        const TemporaryFolder base;
        std::string folder = base.path();
        while (folder.size() < kFolderLength) folder += '/' + std::string(kNameLength, 'n');
        folder.resize(kFolderLength);
        std::filesystem::create_directories(folder);
        const std::string errors = base.path() + "/errors";
        const std::vector<std::string> said = refuseSecondCopy(
            {fmt::format(R"(echo told $(grep -c "already using" "{}"))", errors),
             R"(echo at $(xwininfo -id "$id" | sed -n "s/ *Absolute upper-left [XY]: *//p" | tr "\n" " ")$width $height)",
             kPressReturn},
            {.programs = Programs::OutOfReach, .folder = folder, .lang = "C", .errors = errors});
        EXPECT_THAT(said.front(), HasSubstr("ostrel")) << "the system's box would be too wide";
        EXPECT_THAT(said, testing::Contains("told 1"));
        const auto place =
            std::ranges::find_if(said, [](const std::string& line) { return line.starts_with("at "); });
        ASSERT_NE(place, said.end());
        int x = -1;
        int y = -1;
        int width = 0;
        int height = 0;
        ASSERT_EQ(std::sscanf(place->c_str(), "at %d %d %d %d", &x, &y, &width, &height), 4) << *place;
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        EXPECT_LE(x + width, kScreenWidth);
        EXPECT_LE(y + height, kScreenHeight);
        EXPECT_THAT(said, Not(testing::Contains("still open")));
    }
}

}  // namespace
}  // namespace ostrel
