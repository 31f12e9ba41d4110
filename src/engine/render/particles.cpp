/*
 * Draws bursts and streams of particles without storing them: each frame works out from the clock
 * which numbers may be in the air, and rebuilds each particle from its number and the play's seed.
 * play() sets the start, the seed and an empty path, while stop() only limits the time up to which
 * particles are born. For a trail, draw() records the node's position first, because the particles
 * look up where the node was at their birth.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace ostrel {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr Range kWobblesPerSecond{0.5f, 1};

// Seeds each play, so that no two bursts look alike.
Global<std::uint64_t> plays;

float pick(Random& random, Range range) {
    return random.real(range.min, range.max);
}

template <class T>
const T& pick(Random& random, const std::vector<T>& choices) {
    // The choices must not be empty, or this divides by zero. draw() leaves early without
    // pictures, and drawParticle() checks the colours.
    return choices[random.next() % choices.size()];
}

// `share` is how much of its life is over.
float opacity(const ParticleStyle& style, float share) {
    // A fade of 0 fails its comparison, so it is never divided by. With a fadeOut of 0.4, a share
    // of 0.8 gives 0.2 / 0.4 = 0.5.
    const float rising = share < style.fadeIn ? share / style.fadeIn : 1;
    const float falling = 1 - share < style.fadeOut ? (1 - share) / style.fadeOut : 1;
    return rising * falling;
}

}  // namespace

Particles::Particles(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

void Particles::play() {
    startTime_ = gameSeconds();
    stopTime_ = kNever;
    // Particles add their index to the seed, so the bare counter would not do: particle 1 of the
    // first play would equal particle 0 of the second.
    seed_ = Random(++*plays).next();
    path_.clear();
}

void Particles::stop() {
    // A second stop keeps the earlier time. One that comes during the delay cancels the burst too.
    stopTime_ = std::min(stopTime_, gameSeconds());
}

void Particles::draw(Painter& painter) {
    if (style.pictures.empty()) return;
    if (style.trail) rememberPosition();
    const double start = startTime_ + style.delay;
    const double age = gameSeconds() - start;
    if (age >= 0 && age < style.life.max && start <= stopTime_) {
        for (int index = 0; index < style.burst; ++index) drawParticle(painter, index, start);
    }
    if (style.rate <= 0) return;

    // The stream's particle number n is born n / rate seconds in; a prewarmed stream has negative numbers
    // too.
    const double emitting = std::min({age, stopTime_ - start, style.duration > 0 ? style.duration : kNever});
    // With rate 10, a longest life of 2 and an age of 5, numbers 30 to 50 are tried; had it
    // stopped at 4, 30 to 40. Once the oldest passes the last, the loop does nothing.
    const double oldest = style.prewarm ? age - style.life.max : std::max(age - style.life.max, 0.0);
    const auto last = static_cast<std::int64_t>(std::floor(emitting * style.rate));
    for (auto number = static_cast<std::int64_t>(std::ceil(oldest * style.rate)); number <= last; ++number) {
        // Stream numbers from 0 up come after the burst's, so that no two particles share a seed
        // and only the burst falls within 0 to burst - 1.
        drawParticle(painter, number < 0 ? number : number + style.burst,
                     start + static_cast<double>(number) / style.rate);
    }
}

void Particles::drawParticle(Painter& painter, std::int64_t index, double birthTime) const {
    // The same index must give the same values in each frame, so the random draws below have to
    // keep their order.
    Random random(Random(seed_ + static_cast<std::uint64_t>(index)).next());
    const auto age = static_cast<float>(gameSeconds() - birthTime);
    const float life = pick(random, style.life);
    if (age >= life) return;

    // A burst shares the range of headings out among its particles, or it would come out lopsided.
    float spread = random.real(0, 1);
    if (index >= 0 && index < style.burst) {
        // Particle 1 of 4 with a spread of 0.5 gets 1.5 / 4 = 0.375, which is 135 degrees of a
        // full circle.
        spread = (static_cast<float>(index) + spread) / static_cast<float>(style.burst);
    }
    const Vec2 heading = direction(mix(style.heading.min, style.heading.max, spread));
    const Vec2 launch = heading * pick(random, style.speed);
    const float damping = std::exp(-style.drag * age);
    // This is the integral of the damping over the age: with a drag of 2, a particle never coasts
    // further than half a second's worth of its launch speed. Without drag the formula would
    // divide by zero.
    const float coasted = style.drag > 0 ? (1 - damping) / style.drag : age;

    Vec2 position = style.area * Vec2{random.real(-0.5f, 0.5f), random.real(-0.5f, 0.5f)};
    position += heading * pick(random, style.radius) + launch * coasted + style.gravity * (age * age / 2);
    const float phase = random.real(0, 2 * kPi);
    position.x +=
        style.wobble * (std::sin(phase + 2 * kPi * pick(random, kWobblesPerSecond) * age) - std::sin(phase));
    if (style.trail) {
        position +=
            node().worldTransform().inverse().vector(wayBackTo(birthTime)) * painter.artPixelsPerUnit();
    }

    float rotation = pick(random, style.rotation);
    rotation += pick(random, style.spin) * age;
    if (style.faceHeading) {
        const Vec2 velocity = launch * damping + style.gravity * age;
        rotation += (velocity == Vec2{} ? heading : velocity).angle();
    }
    const float size = pick(random, style.size) * mix(1.0f, style.endSize, age / life);
    Colour tint = style.colours.empty() ? colour : colour * pick(random, style.colours);
    tint.a *= opacity(style, age / life);
    painter.picture(pick(random, style.pictures), Affine::from(position, rotation, {size, size}), tint,
                    style.blend == Blend::Additive ? style.blend : blend);
}

void Particles::rememberPosition() {
    const double now = gameSeconds();
    // Drawing twice at one time replaces the waypoint, because wayBackTo() divides by the time
    // between neighbours. The trimming below keeps one waypoint older than the longest life, so
    // that the oldest births still lie between two.
    if (!path_.empty() && path_.back().time == now) path_.pop_back();
    path_.push_back({now, node().worldPosition()});
    while (path_.size() > 1 && path_[1].time < now - style.life.max) path_.erase(path_.begin());
}

Vec2 Particles::wayBackTo(double time) const {
    // The search leaves out the last waypoint, so its result can always be read. The path must not
    // be empty, which rememberPosition() ensures. A birth before the first waypoint uses that
    // one's position.
    const auto after = std::partition_point(
        path_.begin(), path_.end() - 1, [time](const Waypoint& waypoint) { return waypoint.time < time; });
    Vec2 then = after->worldPosition;
    if (after != path_.begin()) {
        const Waypoint& before = *(after - 1);
        then = mix(before.worldPosition, then,
                   static_cast<float>((time - before.time) / (after->time - before.time)));
    }
    return then - path_.back().worldPosition;
}

}  // namespace ostrel
