/*
 * Works out how many seconds a MIDI song lasts when its end is rounded to whole bars. Bytes is a
 * cursor that checks every read against what is left. readTrack goes through one track and notes
 * tempo, metre and end in a Timing that all tracks share. Only after the last track can the
 * seconds be added up, as any track may hold the tempo marks.
 */
#include "midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace ostrel::pack {
namespace {

constexpr std::uint32_t kStatusBit = 0x80;
constexpr std::uint32_t kProgramChange = 0xc0;
constexpr std::uint32_t kPitchBend = 0xe0;
constexpr std::uint32_t kSystemEvent = 0xf0;
constexpr std::uint32_t kMetaEvent = 0xff;
constexpr std::uint32_t kTempo = 0x51;
constexpr std::uint32_t kMetre = 0x58;

class Bytes final {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    bool empty() const { return rest_.empty(); }

    // Every read ends up here, so this is the one check for a file that stops too early.
    Bytes take(std::size_t count) {
        if (count > rest_.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const Bytes taken(rest_.substr(0, count));
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint32_t number(std::size_t count) {
        std::uint32_t value = 0;
        for (const char byte : take(count).rest_) {
            // Highest byte first: 01 E0 gives 480. The cast keeps bytes from 0x80 up from turning
            // negative.
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return value;
    }

    // Seven bits to a byte; the eighth says that more follow.
    std::uint32_t variableNumber() {
        std::uint32_t value = 0;
        // Starts with the bit set so that one byte is always read. 81 48 gives 1 * 128 + 72 = 200.
        for (std::uint32_t byte = kStatusBit; byte >= kStatusBit;) {
            byte = number(1);
            value = value << 7 | (byte & ~kStatusBit);
        }
        return value;
    }

    Bytes chunk() {
        // Skips the chunk's type without looking at it.
        take(4);
        return take(number(4));
    }

private:
    std::string_view rest_;
};

// Times are in ticks.
struct Timing {
    // These hold until a mark replaces them; a mark at tick 0 overwrites the entry.
    std::map<double, double> secondsPerQuarter{{0, 0.5}};
    std::map<double, double> quartersPerBar{{0, 4}};
    double end = 0;
};

void readTrack(Bytes track, Timing& timing) {
    // Events give the time since the one before; each track counts from 0.
    double tick = 0;
    std::uint32_t status = 0;
    while (!track.empty()) {
        tick += track.variableNumber();
        const std::uint32_t first = track.number(1);
        // Must come before the system events, whose range includes 0xff.
        if (first == kMetaEvent) {
            const std::uint32_t kind = track.number(1);
            // Takes all the data at once, so bytes that are not used below are skipped as well.
            Bytes data = track.take(track.variableNumber());
            if (kind == kTempo) {
                timing.secondsPerQuarter[tick] = data.number(3) / 1e6;
            } else if (kind == kMetre) {
                const double beats = data.number(1);
                // The second number is a power of two: 6/8 is stored as 6 and 3, giving 4 * 6 / 8
                // = 3 quarters.
                timing.quartersPerBar[tick] = 4 * beats / std::exp2(data.number(1));
            }
        } else if (first >= kSystemEvent) {
            track.take(track.variableNumber());
        } else {
            // An event may leave out its status to repeat the last one.
            const bool hasStatus = first >= kStatusBit;
            status = hasStatus ? first : status;
            const std::size_t dataBytes = status >= kProgramChange && status < kPitchBend ? 1 : 2;
            // With a repeated status, `first` was already a data byte, so one fewer is left.
            track.take(hasStatus ? dataBytes : dataBytes - 1);
        }
    }
    timing.end = std::max(timing.end, tick);
}

}  // namespace

double secondsInWholeBars(std::string_view midi) {
    Bytes file(midi);
    Bytes header = file.chunk();
    header.take(4);
    const double ticksPerQuarter = header.number(2);
    Timing timing;
    while (!file.empty()) {
        readTrack(file.chunk(), timing);
    }

    const auto [metreStart, quarters] = *timing.quartersPerBar.rbegin();
    const double bar = quarters * ticksPerQuarter;
    // Bars count from the last change of metre. At 480 ticks a quarter and 4/4 a bar is 1920, so
    // an end at 5700 becomes 5760.
    double end = metreStart + std::round((timing.end - metreStart) / bar) * bar;
    double seconds = 0;
    // Goes backwards, each tempo lasting from its mark to the start of the one after. With 480
    // ticks a quarter, an end at 3840, 0.5 from tick 0 and 1.0 from 1920, that is 4 + 2 = 6
    // seconds. Marks at or past the rounded end add nothing.
    for (auto tempo = timing.secondsPerQuarter.rbegin(); tempo != timing.secondsPerQuarter.rend(); ++tempo) {
        if (tempo->first < end) {
            seconds += (end - tempo->first) / ticksPerQuarter * tempo->second;
            end = tempo->first;
        }
    }
    return seconds;
}

}  // namespace ostrel::pack
