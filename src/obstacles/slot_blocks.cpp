/*
 * Turns hits into filled slots on two kinds of block, a keg and a shrine, and plays what follows.
 * Remove lets slotFor pick the first waiting slot that a hit can serve, then marks that slot as
 * done. PD_Count tells whether the block is finished: the keg looks at its slots, the shrine at
 * its count max. The keg's PD_Count also lights the fuse, while RemoveOK holds the blast itself.
 * Slots have to be added before hits arrive or PD_Count is asked.
 */
#include "obstacles/slot_blocks.h"

#include <algorithm>

#include "board/codes.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/breakage.h"
#include "resolution/effects.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

// The first slot that the hit can serve; null when there is none.
ColourSlot* slotFor(std::vector<ColourSlot>& slots, const Hit& hit) {
    // A match needs its own colour; other hits take whichever waiting slot comes first. The result
    // points into the vector, so it holds only until a slot is added.
    const auto found = std::ranges::find_if(slots, [&hit](const ColourSlot& slot) {
        return slot.waiting && (!hit.isMatch() || slot.colour == colourOf(hit.mainkey));
    });
    return found == slots.end() ? nullptr : &*found;
}

}  // namespace

void Obj_BP::IntiFishBp() {
    constexpr int kColours = 4;
    addPart("obstacles/keg");
    // Colours 0 to 3 stand at x = -48, -16, 16 and 48, with two sockets each. The one at y = 15 is
    // stored first, so it fills first.
    for (int colour = 0; colour < kColours; ++colour) {
        for (const float y : {15.f, -19.f}) {
            Node& socket =
                addPart("obstacles/keg_socket", {-48 + 32 * static_cast<float>(colour), y}, 1.06f).node();
            // fill takes the creature as child(0), so it must stay the socket's first child.
            socket.addChild("Creature").setScale(0.38f).add<Sprite>(creatureOf(colour));
            slots_.push_back({colour, socket});
        }
    }
}

void Obj_BP::Remove(const Hit& hit) {
    // A cannon shot fills each slot it can serve at once, past the firing log and the debounce.
    // The loop ends because fill clears waiting.
    if (hit.isCannonShot()) {
        while (ColourSlot* slot = slotFor(slots_, hit)) fill(*slot);
        return;
    }
    if (!firings_.admits(hit) || removestate_) return;
    // checktime is asked for blasts too, but its refusal stops only matches.
    if (!matches_.checktime() && hit.isMatch()) return;
    if (ColourSlot* slot = slotFor(slots_, hit)) fill(*slot);
}

void Obj_BP::fill(ColourSlot& slot) {
    slot.waiting = false;
    creditGoal(code::kBlastBlock, position());
    playClink();
    flinch();
    playChips(material::kSparkle, shed(slot.look->child(0)), 0.6f);
    slot.look->require<Sprite>().picture = "obstacles/keg_charge";
}

bool Obj_BP::PD_Count() {
    // any_of is false for an empty list, so a keg without slots would count as full.
    if (removestate_ || std::ranges::any_of(slots_, &ColourSlot::waiting)) return false;
    removestate_ = true;
    // As an effect, the burning fuse keeps the level from being lost or shuffled before the blast.
    playBreak(material::kSparkle, position());
    run(IEANI());
    return true;
}

Routine Obj_BP::IEANI() {
    Node& flame = addPart("obstacles/keg_flame", {22, 76}, 0.7f).node();
    tween::scale(flame, {0.8f, 1}, 0.18f).loops(kForever, Loop::PingPong);
    Sprite& glow = addPart("effects/glow", {}, 2.2f);
    glow.colour = rgb(0xffb040, 0.8f);
    glow.blend = Blend::Additive;

    struct Beat {
        float wait;
        bool beeps;
    };
    // The waits add up to 1.5 seconds, with beeps at 0.2 and 0.7. Eight flips leave the glow lit
    // at the end.
    constexpr Beat kBeats[] = {{0.2f, true},  {0.2f, false}, {0.2f, false}, {0.1f, true},
                               {0.2f, false}, {0.2f, false}, {0.2f, false}, {0.2f, false}};
    bool lit = true;
    for (const Beat beat : kBeats) {
        co_await seconds(beat.wait);
        lit = !lit;
        tween::fade(glow.node(), lit ? 1 : 0, 0.1f);
        if (beat.beeps) AudioManage::Play3DME("bp1");
    }
}

void Obj_BP::RemoveOK() const {
    AudioManage::Play3DME("bp2");
    AudioManage::Play3DME("tnt3");
    playBreak(material::kRedPaint, position(), 3);
    FxGeneration::instance->Fx_CC_Skill2(position());
    SkillManager::insance->skillall(cell().row, cell().col);
}

void Obj_YS::onAttach() {
    addPart("obstacles/shrine");
}

// Position 2, for example, lands at (-33, -31), lower left. max starts at four whatever is added
// here, so all four positions must be set.
void Obj_YS::InitSetKey(int pos, int keyindex) {
    const Vec2 place{pos % 2 == 0 ? -33.f : 33.f, pos < 2 ? 35.f : -31.f};
    Node& look = addPart({}, place).node();
    look.addChild("Creature").setScale(0.66f).add<Sprite>(creatureOf(keyindex));
    look.addChild("Glass").add<Sprite>("obstacles/shrine_glass");
    slots_.push_back({keyindex, look});
}

void Obj_YS::Remove(const Hit& hit) {
    if (!firings_.admits(hit) || max <= 0) return;
    // Comes before the slot is looked up, so the shrine flinches even when no creature has the
    // colour.
    flinch();
    ColourSlot* slot = slotFor(slots_, hit);
    if (slot == nullptr) return;
    slot->waiting = false;
    playBreak(material::kGlass, shed(*slot->look), 1, 1.5f);
    creditGoal(code::kSlotBlock, position());
    // Brings the planes' count back to what is really held: with four held and one claimed it is
    // 3, and freeing a creature makes both 3.
    removeingmax_ = --max;
    playClink();
}

// Nothing remembers that the break was played, so each call on an empty shrine plays it again.
bool Obj_YS::PD_Count() const {
    if (max > 0) return false;
    playBreak(material::kShell, position(), 2);
    AudioManage::Play3DME("guizipotion_container_break");
    return true;
}

}  // namespace ostrel
