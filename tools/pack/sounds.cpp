// Scores and noise recipes to Ogg Vorbis clips.
#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>

#include "midi_length.h"
#include "stages.h"
#include "waveform.h"

namespace ostrel::pack {
namespace {

using Words = std::vector<std::string>;

// Only scores need this file; noises are made without it.
constexpr const char* kSoundBank = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// The RMS level of the loudest stretch, and that stretch's length in seconds.
constexpr double kEffectDecibels = -17;
constexpr double kEffectWindow = 0.1;
constexpr double kMusicDecibels = -22;
constexpr double kMusicWindow = 3;
constexpr int kLongestNoiseSeconds = 30;
// As an amplitude this is 80 dB below 1.
constexpr float kSilence = 1e-4F;

struct Layer {
    int line = 0;
    // The words of one "synth" line, passed to sox as separate arguments.
    Words effects;
};

struct Clip {
    enum class Kind { Noise, Jingle, Music };

    Kind kind = Kind::Noise;
    std::string name;
    Path file;
    // A score is a clip as a whole and stays at 1; a noise has the line of its heading.
    int line = 1;
    double gain = 0;  // Decibels from the common loudness.
    std::vector<Layer> layers;
    // The whole text of a score, or just the "synth" lines of a noise.
    std::string source;

    // Neither name nor line counts, so renaming or moving a clip does not record it again. The
    // loudness targets and the tools' options are not covered either: changing those calls for a
    // new leading text. The kind goes in as a number, so reordering the enumerators changes every
    // digest whose number shifts.
    Digest digest() const {
        return Digest("sound 1").add(fmt::format("{} {}", static_cast<int>(kind), gain)).add(source);
    }
};

// Runs the sound tools for one clip, in a temporary folder.
class Studio final {
public:
    // Every studio has a folder of its own, because clips are recorded in parallel under fixed
    // file names such as mix.raw. g_mkdtemp writes the final name over the X's, hence the string
    // that can be changed.
    explicit Studio(const Clip& clip) : clip_(clip) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-sound-XXXXXX").string();
        if (g_mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
    }
    // A copy would remove the folder while the other still uses it.
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio() {
        // A destructor that throws, perhaps while a SourceError is on its way, would end the
        // program, so a folder that cannot be removed is left.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The clip's length in seconds on a line of its own, then the Ogg file.
    std::string record() const {
        Waveform sound = clip_.kind == Clip::Kind::Noise ? synthesise() : perform();
        // Has to come before the loudness is set: no gain can lift silence to a target.
        if (sound.peak() < kSilence) {
            throw SourceError(clip_.file, clip_.line, clip_.name + " is silent");
        }
        // Music must keep the whole-bar length that perform gave it, so its tail is not trimmed. A
        // gain of -3 takes it from -22 to -25 dB, and an effect from -17 to -20.
        if (clip_.kind == Clip::Kind::Music) {
            sound.setLoudness(kMusicDecibels + clip_.gain, kMusicWindow);
        } else {
            sound.trimTail();
            sound.setLoudness(kEffectDecibels + clip_.gain, kEffectWindow);
        }
        writeFileAtomically(folder_ / "mix.raw", sound.pcm());
        // Raw samples have no header, so channels and rate are spelled out. The fixed serial
        // number replaces a random one, so that the same sound always gives the same bytes.
        run(clip_.line,
            {"oggenc", "--quiet", "--raw", "--raw-chan", std::to_string(sound.channels()), "--raw-rate",
             rate_, "--quality", "4", "--serial", "1", "--output", "clip.ogg", "mix.raw"});
        return fmt::format("{:.3f}\n", sound.seconds()) + readFile(folder_ / "clip.ogg");
    }

private:
    // Returns what the program printed. No shell is involved.
    std::string run(int line, Words command) const {
        // These point into `command`, which is a copy so that the program gets strings it may
        // write to. The list must end with a null.
        std::vector<char*> arguments;
        for (std::string& word : command) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        char* out = nullptr;
        char* errors = nullptr;
        int status = 0;
        // The program starts in the temporary folder, which is why the commands can use bare file
        // names. Failure to start is a matter of the machine, so the error names no source line.
        if (g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                         &out, &errors, &status, nullptr) == FALSE) {
            throw std::runtime_error(command[0] + " cannot be run: is it installed?");
        }
        // The error stream goes first, because only the first line printed is quoted if the
        // program fails.
        std::string printed = std::string(errors) + out;
        g_free(out);
        g_free(errors);
        // This is the raw wait status: it is also nonzero if a signal ended the program.
        if (status != 0) {
            throw SourceError(clip_.file, line,
                              command[0] + " failed: " + printed.substr(0, printed.find('\n')));
        }
        return printed;
    }

    Waveform synthesise() const {
        Waveform sound(1);
        for (const Layer& layer : clip_.layers) {
            // -R makes the random numbers repeatable, so that a noise comes out the same each
            // time. The output is headerless 32-bit floats.
            Words command{"sox", "-R", "-V1", "-r", rate_, "-c", "1", "-n", "-t", "f32", "layer.raw"};
            command.insert(command.end(), layer.effects.begin(), layer.effects.end());
            // A synth with no length would never end.
            command.insert(command.end(), {"trim", "0", std::to_string(kLongestNoiseSeconds)});
            run(layer.line, command);
            sound.mix(readFile(folder_ / "layer.raw"));
            // Reaching the cap means that the trim cut in. The layers before this one passed the
            // same test, so this line is at fault; checking after the loop could not tell which
            // was.
            if (sound.seconds() >= kLongestNoiseSeconds) {
                throw SourceError(clip_.file, layer.line,
                                  fmt::format("a layer must end within {} s", kLongestNoiseSeconds));
            }
        }
        return sound;
    }

    Waveform perform() const {
        // The score is written unaltered, so line numbers in the tool's complaints hold for the
        // source file.
        writeFileAtomically(folder_ / "score.abc", clip_.source);
        const std::string printed = run(1, {"abc2midi", "score.abc", "-o", "score.mid"});
        // It reports success whatever it finds. A bar of the wrong length is only a warning to it, but puts
        // voices apart.
        const std::regex complaint(R"((?:Error|Warning(?=.*time units)) in line-char (\d+)-\d+ : (.*))");
        if (std::smatch found; std::regex_search(printed, found, complaint)) {
            throw SourceError(clip_.file, std::stoi(found[1]), found[2]);
        }
        if (!std::filesystem::exists(folder_ / "score.mid")) {
            throw SourceError(clip_.file, 1, "there is no tune: a score needs X: and K: lines");
        }
        if (!std::filesystem::exists(kSoundBank)) {
            throw std::runtime_error(std::string(kSoundBank) +
                                     " is missing: install musescore-general-soundfont-small");
        }
        // Dynamic loading reads just the samples of the instruments in use, not the whole bank.
        // The output is headerless stereo floats.
        run(1, {"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", rate_, "-O", "float",
                "-T", "raw", "-F", "score.raw", kSoundBank, "score.mid"});
        Waveform sound(2);
        sound.mix(readFile(folder_ / "score.raw"));
        if (clip_.kind == Clip::Kind::Music) {
            // The length is taken from the score's bars, since the rendering may ring on after the
            // last note. Rounding to the nearest bar can give 0 for a very short tune.
            const double length = secondsInWholeBars(readFile(folder_ / "score.mid"));
            if (length <= 0) {
                throw SourceError(clip_.file, 1, "music needs at least one whole bar");
            }
            sound.foldAt(length);
        }
        return sound;
    }

    const Clip& clip_;
    Path folder_;
    // One rate serves the synthesisers and the encoder; a mismatch would shift pitch and length
    // unnoticed, as raw files do not state it.
    std::string rate_ = std::to_string(kSampleRate);
};

Clip readScore(const Path& file) {
    Clip clip;
    // Only the folder directly above counts: music/town.abc is music, music/old/town.abc a jingle.
    clip.kind = file.parent_path().filename() == "music" ? Clip::Kind::Music : Clip::Kind::Jingle;
    clip.name = file.stem().string();
    clip.file = file;
    clip.source = readFile(file);
    // In ABC a line starting with % is a comment, so abc2midi ignores it. The first such line
    // decides, and "% gain -3.5" gives -3.5.
    static const std::regex kGain(R"((?:^|\n)% gain ([-+]?\d+(?:\.\d+)?))");
    if (std::smatch found; std::regex_search(clip.source, found, kGain)) {
        clip.gain = std::stod(found[1]);
    }
    return clip;
}

void readNoises(const Path& file, std::vector<Clip>& clips) {
    // "clip door.open gain -6" gives the name door.open and a gain of -6. Names hold no slash or
    // space, as they become file names and the first word of an index row.
    static const std::regex kHeading(R"(clip\s+(\w[\w.-]*)(?:\s+gain\s+([-+]?\d+(?:\.\d+)?))?\s*)");
    std::istringstream lines(readFile(file));
    // Points into `clips`, which may move when it grows. It grows only where this is set again, so
    // the pointer does not go stale.
    Clip* clip = nullptr;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream stream(line);
        const Words words{std::istream_iterator<std::string>(stream), {}};
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        if (std::smatch heading; std::regex_match(line, heading, kHeading)) {
            clip = &clips.emplace_back();
            clip->name = heading[1];
            clip->file = file;
            clip->line = number;
            clip->gain = heading[2].matched ? std::stod(heading[2]) : 0;
        } else if (clip != nullptr && words[0] == "synth") {
            clip->layers.push_back({number, words});
            // Without line numbers or headings, so that edits elsewhere in the file do not change
            // this clip's digest.
            clip->source += line + '\n';
        } else {
            throw SourceError(file, number,
                              R"(expected "clip NAME [gain DECIBELS]", or under it "synth ...")");
        }
    }
}

}  // namespace

void packSounds(Packer& packer) {
    std::vector<Clip> clips;
    for (const Path& file : packer.sources("sounds", ".abc")) {
        clips.push_back(readScore(file));
    }
    for (const Path& file : packer.sources("sounds", ".noise")) {
        readNoises(file, clips);
    }
    // Scores and noises share one folder of outputs, so names must differ across both. Checking
    // before recording also means that no two threads write the same clip.
    std::map<std::string, Path> owners;
    for (const Clip& clip : clips) {
        if (const auto [owner, isNew] = owners.emplace(clip.name, clip.file); !isNew) {
            throw SourceError(clip.file, clip.line, clip.name + " is already in " + owner->second.string());
        }
    }

    std::vector<std::string> rows(clips.size());
    Packer::forEach(clips.size(), [&](std::size_t index) {
        const Clip& clip = clips[index];
        const std::string take = packer.cached(clip.digest(), [&] { return Studio(clip).record(); });
        // The take starts with the length: for "1.250\n" the Ogg data begins at 6, and the row
        // reads "door 1.250".
        const std::size_t oggStart = take.find('\n') + 1;
        rows[index] = clip.name + ' ' + take.substr(0, oggStart);
        packer.produce("sounds/" + clip.name + ".ogg", clip.digest(), [&] { return take.substr(oggStart); });
    });
    // Sorted by name, so that the index does not depend on which file a clip is in. It is not
    // reached if any clip failed, as forEach then throws.
    std::sort(rows.begin(), rows.end());
    std::string index;
    for (const std::string& row : rows) {
        index += row;
    }
    packer.write("sounds/index.txt", index);
}

}  // namespace ostrel::pack
