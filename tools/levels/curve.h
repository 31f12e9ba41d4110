// Measured win rates, as a table and as a picture.
#pragma once

#include <string>
#include <vector>

#include "levels/tuning.h"

namespace ostrel::levels {

struct Measurement {
    std::string folder;
    int number = 0;
    const LevelClass* levelClass = nullptr;
    int games = 0;
    int wins = 0;
};

// The rate of each class in each folder. A rate that misses its aim by over 10 points is marked, and clears
// `onTarget`; classes of which too little was played are not judged.
std::string ratesTable(const std::vector<Measurement>& measurements, bool& onTarget);

// An SVG with a chart for each folder: the rate of each class along the levels, over its aim.
std::string curvePicture(const std::vector<Measurement>& measurements);

}  // namespace ostrel::levels
