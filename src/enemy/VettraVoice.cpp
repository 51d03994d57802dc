/*
 * Plays her spoken lines, her laugh and her footsteps. Lines and steps both draw a random clip
 * through pick, and stay silent when the list is empty, the drawn entry is unset or the object has
 * no audio source. The laugh goes another way, as a sound at a point in the world, and needs no
 * source.
 */
#include "enemy/VettraVoice.h"

#include "enemy/VettraRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"

namespace vt {

namespace {

// Returns a pointer into the caller's list, so it must be used before that list changes. The range
// includes its upper end, hence size minus 1; an empty list is caught first, as it would give an
// upper end of -1.
const AudioClipRef* pick(World& w, const std::vector<AudioClipRef>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[std::size_t(w.random.range(0, int(clips.size()) - 1))];
}

}  // namespace

// A language without its own voice gets Vlaugh. A known language with an empty list does not: its
// empty list is returned and no line is heard.
const std::vector<AudioClipRef>& VettraSounds::linesFor(const std::string& language) const {
    switch (vettra::voiceFor(language)) {
        case vettra::Voice::Arabic: return VlaughAR;
        case vettra::Voice::French: return VlaughFR;
        case vettra::Voice::Spanish: return VlaughESP;
        case vettra::Voice::Russian: return VlaughRU;
        case vettra::Voice::Default: break;
    }
    return Vlaugh;
}

void VettraSounds::startVettraSound() {
    if (!prefs().hasKey("Language")) return;
    const AudioClipRef* line = pick(world(), linesFor(prefs().getString("Language")));
    auto* source = object().get<AudioSource>();
    // Two different gaps are tested here: no clip drawn at all, and a drawn entry that holds no
    // clip.
    if (!line || !*line || !source) return;
    // The line goes into the source's own clip slot, taking the place of the one before.
    source->clip = *line;
    source->play();
}

void VettraSounds::vettraSkrattar() {
    if (skratt) playClipAtPoint(world(), skratt, object().position(), 1);
}

void VettraFootstep::step() {
    // walkGrus is read at each step, so the sound changes with the first footfall after the flag
    // does.
    const AudioClipRef* clip = pick(world(), walkGrus ? footstepGrusVettra : footstepVettra);
    auto* source = object().get<AudioSource>();
    if (clip && *clip && source) source->playOneShot(*clip, 1);
}

VT_COMPONENT(VettraSounds) {
    d.field("Vlaugh", &VettraSounds::Vlaugh);
    d.field("VlaughAR", &VettraSounds::VlaughAR);
    d.field("VlaughFR", &VettraSounds::VlaughFR);
    d.field("VlaughESP", &VettraSounds::VlaughESP);
    d.field("VlaughRU", &VettraSounds::VlaughRU);
    d.field("skratt", &VettraSounds::skratt);
    d.op("startVettraSound", &VettraSounds::startVettraSound);
    d.op("vettraSkrattar", &VettraSounds::vettraSkrattar);
}

VT_COMPONENT(VettraFootstep) {
    d.field("footstepVettra", &VettraFootstep::footstepVettra);
    d.field("footstepGrusVettra", &VettraFootstep::footstepGrusVettra);
    d.field("walkGrus", &VettraFootstep::walkGrus);
    // Her walk clip reaches the method by this name, so the string must stay the same as in the
    // clip.
    d.op("step", &VettraFootstep::step);
}

}  // namespace vt
