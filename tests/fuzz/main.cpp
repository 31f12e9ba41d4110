// ostrel-fuzz --target=NAME [libFuzzer's options] [CORPUS or INPUT...]
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "fuzz/mutator.h"
#include "fuzz/targets.h"

namespace {

using namespace ostrel;

// Null until LLVMFuzzerInitialize has found the target; libFuzzer calls that ahead of the mutator
// and of any input.
const fuzz::Target* chosen = nullptr;

// Built at the first call, not at start-up, because the samples come from the target that the
// command line has yet to name.
const fuzz::WordMutator& mutator() {
    static const fuzz::WordMutator instance(chosen->samples());
    return instance;
}

}  // namespace

// NOLINTBEGIN(readability-identifier-naming,readability-non-const-parameter): these signatures are
// libFuzzer's
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    // libFuzzer passes over options with two dashes.
    for (const fuzz::Target& target : fuzz::targets()) {
        // Whole arguments are compared. If two targets are named, the one that comes first in the
        // table wins, whatever their order on the command line.
        if (std::count(*arguments, *arguments + *count, "--target=" + std::string(target.name)) > 0) {
            chosen = &target;
            return 0;
        }
    }
    std::cerr << "Give one of these:\n";
    for (const fuzz::Target& target : fuzz::targets()) std::cerr << "  --target=" << target.name << '\n';
    std::exit(2);
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    constexpr std::size_t kShortestWorthKeeping = 8;
    Random random(seed);
    // One of ten values, 0 to 9: four go to libFuzzer's own byte changes, one starts again from a
    // sample, and five change words of the input as it stands. An input under 8 bytes starts from
    // a sample whatever the value.
    const int choice = random.integer(0, 10);
    if (choice < 4 && size >= kShortestWorthKeeping) return LLVMFuzzerMutate(data, size, capacity);

    const bool afresh = choice == 4 || size < kShortestWorthKeeping;
    std::string text = afresh ? mutator().anySample(random) : std::string(data, data + size);
    mutator().mutate(text, random);
    // New words may be longer than the old ones, and libFuzzer's buffer holds no more than
    // capacity bytes.
    text.resize(std::min(text.size(), capacity));
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
// NOLINTEND(readability-identifier-naming,readability-non-const-parameter)
