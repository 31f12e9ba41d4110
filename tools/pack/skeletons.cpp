// Skeleton and animator files are checked, then copied into one folder as they are.
#include "engine/anim/rig.h"
#include "stages.h"

namespace ostrel::pack {

void packSkeletons(Packer& packer) {
    std::map<Path, Path> owners;
    for (const char* extension : {".skel", ".anim"}) {
        for (const Path& file : packer.sources("skeletons", extension)) {
            // The game asks for them by stem alone.
            if (const auto [owner, isNew] = owners.emplace(file.stem(), file); !isNew) {
                throw SourceError(file, 1, "its name is taken by " + owner->second.string());
            }
            packer.run([&](Packer&) {
                const std::string text = readFile(file);
                Rig rig;
                if (const auto error = parseRig(text, rig)) throw SourceError(file, error->line, error->what);
                packer.write("skeletons" / file.filename(), text);
            });
        }
    }
}

}  // namespace ostrel::pack
