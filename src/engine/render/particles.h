#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace ostrel {

// Each particle draws its own value from a range.
struct Range {
    constexpr Range(float both = 0) : min(both), max(both) {}
    constexpr Range(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

// Lengths are art pixels, times seconds, angles degrees. Write it with designated initialisers.
struct ParticleStyle {
    std::vector<Picture> pictures;  // each particle takes one
    std::vector<Colour> colours;    // and one of these, if there are any
    Blend blend = Blend::Normal;
    float delay = 0;
    int burst = 0;         // so many at once,
    float rate = 0;        // and so many a second
    float duration = 0;    // for so long; 0 is for ever
    bool prewarm = false;  // as if it had always been running
    Range life = 1;
    Vec2 area;     // born anywhere in a box of this size,
    Range radius;  // and this far out along their heading
    Range heading{0, 360};
    Range speed;
    float drag = 0;  // speed falls by a factor of e every 1 / drag seconds
    Vec2 gravity;
    float wobble = 0;   // from side to side, as bubbles rise
    Range size = 1;     // scale at birth
    float endSize = 1;  // factor on that at death
    Range rotation;
    Range spin;
    bool faceHeading = false;
    float fadeIn = 0;  // fractions of the life
    float fadeOut = 0.4f;
    bool trail = false;  // particles stay behind in the world when the node moves
};

// Plays whenever it becomes live. Where a particle is follows from its age alone and is worked out when it is
// drawn, so particles cost nothing in a headless frame and never touch the game's random numbers.
class Particles final : public Drawable {
public:
    explicit Particles(ParticleStyle particleStyle);

    void play();
    // Stops emitting; the particles in the air live on.
    void stop();

    void draw(Painter& painter) override;

    ParticleStyle style;

private:
    void onEnable() override { play(); }

    struct Waypoint {
        double time = 0;
        Vec2 worldPosition;
    };

    void drawParticle(Painter& painter, std::int64_t index, double birthTime) const;
    void rememberPosition();
    // From where the node is to where it was then, in world units.
    Vec2 wayBackTo(double time) const;

    std::vector<Waypoint> path_;  // of a trail, oldest first
    double startTime_ = 0;
    double stopTime_ = 0;
    std::uint64_t seed_ = 0;
};

}  // namespace ostrel
