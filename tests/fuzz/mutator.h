#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace ostrel::fuzz {

// Changes a text word by word and leaves its punctuation alone. Changed byte by byte, nearly every input
// would be turned away at the door, and the game behind the parser would never be tried.
class WordMutator final {
public:
    explicit WordMutator(std::vector<std::string> samples);

    const std::string& anySample(Random& random) const;
    void mutate(std::string& text, Random& random) const;

private:
    std::vector<std::string> samples_;
    std::vector<std::string> words_;  // of all the samples, each once
};

}  // namespace ostrel::fuzz
