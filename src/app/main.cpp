/*
 * The program's entry reads the command line, then prints a text or plays. The try block spans the
 * whole body, so a failure at any step becomes exit status 1.
 */
#include <iostream>
#include <vector>

#include "app/options.h"
#include "app/windowed.h"
#include "engine/core/heap.h"
#include "engine/store/settings.h"

int main(int argc, char** argv) try {
    using namespace ostrel;
    prepareHeap();
    const Options options = parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options.help || options.version) {
        // Help wins when both were asked for.
        std::cout << (options.help ? helpText() : versionText());
    } else {
        playInWindow(options);
    }
    return 0;
} catch (const ostrel::SaveInUse&) {
    return 1;  // said already, in the player's words, before its window opened
} catch (const std::exception& error) {
    std::cerr << "ostrel: " << error.what() << '\n';
    return 1;
}
