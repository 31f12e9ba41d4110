// The game as a player starts it from a menu, where nobody reads standard error.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "app/windowed.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"
#include "support/program.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

TEST(GlSecondCopy, IsRefusedInAWindowOfItsOwnAndEnds) {
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder home;
    const Settings firstCopy(home.path());
    // Reads the refusal and presses its button, which is all that ends it. The window's name is of a type
    // that xdotool does not search.
    Program reader(
        R"(sh -c 'until id=$(xwininfo -name Ostrel 2>/dev/null | grep -o "0x[0-9a-f]*" | head -n 1);)"
        R"( [ -n "$id" ]; do sleep 0.1; done; xdotool windowfocus --sync "$id" key Return')");

    EXPECT_THAT(
        [&home] { playInWindow({.home = home.path()}); },
        testing::ThrowsMessage<Error>(testing::HasSubstr("another copy of the game is already using")));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!reader.hasEnded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(reader.hasEnded()) << "no window showed the refusal";
}

}  // namespace
}  // namespace ostrel
