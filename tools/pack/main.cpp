// ostrel-pack: turns the sources under content/ into the data that the game loads.
#include <cstdlib>
#include <iostream>

#include "stages.h"

int main(int argc, char** argv) try {
    using namespace ostrel::pack;
    if (argc != 3) {
        std::cerr << "usage: ostrel-pack CONTENT_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const Path output = argv[2];
    const char* sharedCache = std::getenv("OSTREL_PACK_CACHE");
    Packer packer(argv[1], output, sharedCache != nullptr ? Path(sharedCache) : output / ".cache");

    packer.run(packTables);
    packer.run(packFonts);
    packer.run(packTexts);  // which are checked against the fonts
    packer.run(packLevels);
    packer.run(packPictures);
    packer.run(packSkeletons);
    packer.run(packSounds);

    const std::vector<std::string> faults = packer.finish();
    for (const std::string& fault : faults) {
        std::cerr << fault << '\n';
    }
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "ostrel-pack: " << error.what() << '\n';
    return 1;
}
