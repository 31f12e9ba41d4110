// The commands of ostrel-levels. Each returns whether all went well.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/catalogue.h"

namespace ostrel::levels {

struct Request {
    std::vector<Slot> slots;
    int games = 0;  // for each level
    int cores = 1;
    std::uint64_t seed = 1;
    std::string picture;  // the file to draw
};

bool generate(Catalogue& catalogue, const Request& request);
bool tune(Catalogue& catalogue, const Request& request);
bool check(Catalogue& catalogue, const Request& request);
bool drawSheet(Catalogue& catalogue, const Request& request);

}  // namespace ostrel::levels
