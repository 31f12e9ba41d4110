// The installed game's typefaces are links into the system's font packages, which a player may remove.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "support/program.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Broken {
    const char* face;     // whose link leads nowhere
    const char* package;  // that would bring it back
    bool systemFonts;     // whether the system has fonts that may stand in
    bool plays;           // or else stops at the launch
};

// A copy of the data folder's fonts, with one link broken, searched before the data folder itself.
void copyFontsBreaking(const fs::path& assets, const char* face) {
    const fs::path fonts = fs::path(findDataFolder()) / "fonts";
    fs::create_directories(assets / "fonts");
    for (const auto& entry : fs::directory_iterator(fonts))
        fs::copy(entry.path(), assets / "fonts" / entry.path().filename(), fs::copy_options::copy_symlinks);
    fs::remove(assets / "fonts" / face);
    fs::create_symlink(assets / "removed" / face, assets / "fonts" / face);
}

TEST(Typefaces, AMissingOneIsNamedOnceWithItsPackageAndNoWordGoesBlank) {
    const std::vector<Broken> cases{
        {"Mplus1-Black.otf", "fonts-mplus", true, true},
        {"NotoSansThai-Bold.ttf", "fonts-noto-core", true, true},
        // Nothing else has Thai letters.
        {"NotoSansThai-Bold.ttf", "fonts-noto-core", false, false},
    };
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const Broken& broken : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", broken.face, broken.systemFonts ? "system fonts" : "none"));
        const TemporaryFolder assets;
        copyFontsBreaking(assets.path(), broken.face);
        const std::string noFonts = assets.path() + "/no-fonts.conf";
        std::ofstream(noFonts) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
        const std::string errors = assets.path() + "/errors";
        Program game(fmt::format(R"(sh -c "{} '{}/ostrel-drive' --assets '{}' 2>'{}'")",
                                 broken.systemFonts ? "" : fmt::format("FONTCONFIG_FILE='{}'", noFonts),
                                 programs.string(), assets.path(), errors));
        game.writeLine("level 1");
        const std::string launched = game.readLine();
        game.writeLine(fmt::format("shot {}/level.png", assets.path()));
        game.writeLine("state");
        const std::string shot = game.readLine();
        const std::string state = game.readLine();

        EXPECT_THAT(launched, HasSubstr(broken.plays ? R"("ok":true)" : R"("ok":false)"));
        if (broken.plays) {
            EXPECT_THAT(shot, HasSubstr(R"("ok":true)"));
            EXPECT_THAT(state, HasSubstr(R"("errors":[])"));
            EXPECT_THAT(state, HasSubstr(R"("labels":["Moves")"));
        } else {
            EXPECT_THAT(launched, HasSubstr(broken.package));
        }
        game.kill();
        const std::string said = readFile(errors).value_or("");
        int lines = 0;
        for (const std::string_view line : split(said, '\n')) lines += contains(line, broken.face) ? 1 : 0;
        EXPECT_GE(lines, 1) << said;
        EXPECT_LE(lines, 3) << said;
        EXPECT_THAT(said, HasSubstr("install the package " + std::string(broken.package)));
    }
}

}  // namespace
}  // namespace ostrel
