/*
 * Runs the asset packer on small sources written to a temporary folder, then checks its reports
 * and the files it leaves. Each call of pack() builds a new Packer, so what one run knows of an
 * earlier one comes from the data and cache folders on disk. The picture tests read the atlas
 * back, and the sound test reads the index of lengths. The Waveform tests at the end work on
 * samples in memory and need no folder.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/render/atlas_file.h"
#include "pack/stages.h"
#include "pack/waveform.h"

namespace ostrel::pack {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kScoreHeading = "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n";

std::string sheet(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + body + "\n</svg>\n";
}

// The folder is named after the process, so test processes running side by side keep apart. Tests
// within one process share the name, hence the removal after each.
class Pack : public testing::Test {
protected:
    void SetUp() override { put("art/palette.svg", sheet("<style>.hot { fill: #f00 }</style>")); }
    void TearDown() override { fs::remove_all(root); }

    void put(const Path& name, std::string_view text) const {
        writeFileAtomically(root / "content" / name, text);
    }

    std::vector<std::string> pack() const {
        Packer packer(root / "content", root / "data", root / "cache");
        for (const auto stage : {packPictures, packSkeletons, packSounds}) packer.run(stage);
        return packer.finish();
    }

    // Counts the entries in the cache folder, which must exist by then.
    auto bakes() const { return std::distance(fs::directory_iterator(root / "cache"), {}); }

    const Path root = fs::temp_directory_path() / ("ostrel-pack-test-" + std::to_string(getpid()));
};

TEST_F(Pack, ABadSourceIsReportedWithItsFileAndLine) {
    struct Case {
        std::string file;
        std::string text;
        std::string report;
    };
    const std::string dot = R"(<symbol id="a" viewBox="0 0 9 9"/>)";
    // Two reports need arithmetic. The slices 5 and 5 from left and right come to 10, more than
    // the width of 9. In the tune, C7 fills seven of the bar's eight eighths, on the second line
    // after the five of the heading.
    const std::vector<Case> cases{
        {"art/x/s.svg", sheet(dot + "\n<g></path>"), "s.svg:3: "},
        {"art/x/s.svg", sheet(dot + '\n' + dot), "s.svg:3: x/a is already in"},
        {"art/x/s.svg", sheet(R"(<symbol id="a"/>)"), "s.svg:2: a picture needs"},
        {"art/x/s.svg", sheet(R"(<symbol id="a" viewBox="0 0 9"/>)"), "s.svg:2: viewBox needs 4"},
        {"art/x/s.svg", sheet(R"(<symbol id="a" viewBox="0 0 9 9" data-slice="5 0 5 0"/>)"),
         "s.svg:2: data-slice"},
        {"art/x/s.svg", sheet("<defs>\n\n<use href=\"#gone\"/></defs>"),
         "s.svg:4: nothing has the id \"gone\""},
        {"art/x/s.svg", sheet("<filter>\n<feDropShadow/></filter>"), "s.svg:3: feDropShadow"},
        {"skeletons/x/k.skel", "bone root - 0 0\nnonsense\n", "k.skel:2: "},
        {"sounds/n.noise", "# note\nsynth 1 sine 440\n", "n.noise:2: expected"},
        {"sounds/n.noise", "clip ../up\n", "n.noise:1: expected"},
        {"sounds/n.noise", "clip a\n synth 0.1 sine 440\n synth 0.1 sine 440 ; true\n",
         "n.noise:3: sox failed"},
        {"sounds/n.noise", "clip a\n synth sine 440\n", "n.noise:2: a layer must end"},
        {"sounds/n.noise", "\nclip a\n", "n.noise:2: a is silent"},
        {"sounds/n.noise", "clip a\nclip a\n", "n.noise:2: a is already in"},
        {"sounds/t.abc", std::string(kScoreHeading) + "C8|C8|\nC7|C8|\n", "t.abc:7: Track 0 Bar 2"},
        {"sounds/t.abc", "nothing here\n", "t.abc:"},
    };
    for (const Case& bad : cases) {
        put(bad.file, bad.text);
        EXPECT_THAT(pack(), ElementsAre(HasSubstr(bad.report))) << bad.text;
        // Without this the next case would report this fault as well, and ElementsAre accepts
        // exactly one report.
        fs::remove(root / "content" / bad.file);
    }
}

TEST_F(Pack, APictureKeepsItsMeasuresAndLosesItsMargins) {
    put("art/x/s.svg",
        sheet(R"(<symbol id="a" viewBox="-10 -20 100 50" data-pivot="0 0" data-slice="1 2 3 4">)"
              R"(<rect class="hot" x="10" y="-20" width="20" height="10"/></symbol>)"));
    ASSERT_THAT(pack(), IsEmpty());

    AtlasFile atlas(root / "data/atlases/x.atlas");
    ASSERT_EQ(atlas.entries().size(), 1);
    const PictureHeader& header = atlas.entries()[0].header;
    const auto listed = [](PictureHeader::Sides sides) {
        return std::array{sides.left, sides.bottom, sides.right, sides.top};
    };
    // Measures count from the lower left corner of the viewBox, which spans x from -10 to 90 and y
    // from -20 to 30. The pivot 0 0 is thus 10 from the left and 30 from the bottom.
    EXPECT_EQ(std::pair(header.pivotX, header.pivotY), std::pair(10.0f, 30.0f));
    EXPECT_THAT(listed(header.borders), ElementsAre(1, 4, 3, 2));
    // The rectangle covers 20 to 40 across and 40 to 50 up. Two units are kept around it, except
    // at the top, where the picture itself ends at 50.
    EXPECT_THAT(listed(header.inked), ElementsAre(18, 38, 42, 50));
    Bitmap pixels;
    atlas.readPixels(atlas.entries()[0], pixels);
    // Opaque red, from the class that the palette's own file defines; pixel 0 lies in the kept
    // margin.
    EXPECT_EQ(pixels.row(10)[24], 0xffff0000);
    EXPECT_EQ(pixels.row(10)[0], 0);
}

TEST_F(Pack, OnlyWhatAnEditTouchesIsBakedAgainAndWhatIsGoneIsDeleted) {
    const auto putSheet = [this](const std::string& radius) {
        put("art/x/s.svg", sheet(R"(<defs><circle id="part" r=")" + radius + R"("/></defs>)" +
                                 R"(<symbol id="user" viewBox="0 0 9 9"><use href="#part"/></symbol>)" +
                                 R"(<symbol id="other" viewBox="0 0 9 9"><circle r="2"/></symbol>)"));
    };
    const Path atlas = root / "data/atlases/x.atlas";
    putSheet("3");
    pack();
    const auto written = fs::last_write_time(atlas);
    pack();
    EXPECT_EQ(fs::last_write_time(atlas), written);
    // One bake for each of the two symbols; the second run added none.
    EXPECT_EQ(bakes(), 2);

    putSheet("4");
    pack();
    // Only "user" draws the changed circle, so one bake is added to the two, and the outdated one
    // is still in the folder.
    EXPECT_EQ(bakes(), 3);

    fs::remove(root / "content/art/x/s.svg");
    pack();
    EXPECT_FALSE(fs::exists(atlas));
}

TEST_F(Pack, MusicEndsOnItsLastBarLineAndNoisesWithTheirLongestLayer) {
    // The first bar lasts 2 seconds at 120 quarters a minute, the second 4 at 60, with its closing
    // rest counted in. In the noise, the second layer's 0.1 plus 0.15 of padding gives 0.25.
    put("sounds/music/tune.abc", std::string(kScoreHeading) + "CEGc e4|\nQ:1/4=60\nCEGc z4|\n");
    put("sounds/n.noise", "clip blip\n synth 0.1 square 440\n synth 0.1 square 660 pad 0.15\n");
    ASSERT_THAT(pack(), IsEmpty());
    // The change of tempo comes one MIDI tick after its bar line.
    EXPECT_EQ(readFile(root / "data/sounds/index.txt"), "blip 0.250\ntune 5.999\n");
    EXPECT_TRUE(readFile(root / "data/sounds/tune.ogg").starts_with("OggS"));
}

Waveform waveformOf(const std::vector<float>& samples) {
    Waveform sound(1);
    sound.mix({reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return sound;
}

TEST(Waveform, LoudnessIsEvenedButNeverAtThePriceOfClipping) {
    for (const float level : {0.01f, 3.0f}) {
        Waveform steady = waveformOf(std::vector(kSampleRate, level));
        // -20 decibels is a factor of 0.1, so the quiet input is raised tenfold and the loud one
        // lowered to the same level.
        steady.setLoudness(-20, 0.1);
        EXPECT_NEAR(steady.peak(), 0.1, 1e-3);
    }
    Waveform click = waveformOf({0.1f});
    click.setLoudness(-20, 0.1);
    EXPECT_LT(click.peak(), 0.75f);
}

TEST(Waveform, TheTailOfALoopSoundsOverItsStart) {
    Waveform loop = waveformOf({0.25f, 0, 0, 0.5f});
    // The cut falls after three samples. The fourth, 0.5, is added to the first, 0.25, which gives
    // 0.75, and the sound is left three samples long.
    loop.foldAt(3.0 / kSampleRate);
    EXPECT_EQ(loop.pcm(), waveformOf({0.75f, 0, 0}).pcm());
}

}  // namespace
}  // namespace ostrel::pack
