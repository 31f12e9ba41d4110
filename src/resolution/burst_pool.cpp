/*
 * Lends out bursts and takes them back: fxpool fills its queue on waking, lends from the front and
 * returns to the back, and objparticle shows one colour's look at a time.
 */
#include "resolution/burst_pool.h"

#include "engine/engine.h"
#include "resolution/effects.h"

namespace ostrel {

namespace {
constexpr int kFirstBursts = 10;
}

void objparticle::InitColor(int colour) {
    // A reused burst may still show the colour it had last.
    hideall();
    blast_partx.at(static_cast<std::size_t>(colour))->setActive(true);
}

void objparticle::hideall() {
    for (const Ref<Node>& look : blast_partx) look->setActive(false);
}

void fxpool::onWake() {
    action = this;
    for (int i = 0; i < kFirstBursts; ++i) Recycle(instantiate(FxGeneration::removalParticle, node()));
}

Node& fxpool::GetObjFromPool(Vec2 position) {
    if (pool_.empty()) return instantiate(FxGeneration::removalParticle, node()).setPosition(position);
    Node& burst = *pool_.front();
    pool_.pop_front();
    return burst.setPosition(position).setActive(true);
}

void fxpool::Recycle(Node& burst) {
    pool_.emplace_back(burst.setActive(false));
}

}  // namespace ostrel
