/*
 * Reacts to the player entering a volume by switching ambience on other objects. The handlers
 * filter by tag, then either set fade requests on components found through the holder references
 * or activate a holder directly. The fades are merely requested here; the faders carry them out.
 * The forest volume alone keeps something running after the entry, a timed sequence.
 */
#include "sound/SoundTriggers.h"

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "sound/AmbienceFaders.h"

namespace vt {

namespace {

constexpr float kForestSeconds = 30;

bool isPlayer(Collider& other) { return other.object().compareTag("Player"); }

// Never returns null: a holder without the component throws, naming the field and the holder, so
// callers can use the result at once.
template <class T>
T& on(const Ref<Object>& holder, const char* field, const char* type) {
    auto* c = holder->get<T>();
    if (!c) throw MissingReference(std::string(field) + " '" + holder->name() + "' carries no " + type);
    return *c;
}

void crossFade(const Ref<Object>& from, const Ref<Object>& to) {
    on<backgroundSound>(from, "Sound1", "backgroundSound").fadeDown = true;
    on<backgroundSound>(to, "Sound2", "backgroundSound").fadeUp = true;
}

}  // namespace

void fadeBGsounds::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) crossFade(Sound1, Sound2);
}

void fadeBGsoundsBR::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    crossFade(Sound1, Sound2);
    // Reached only when both holders carry backgroundSound, since crossFade() throws otherwise.
    landSoundTrigger->setActive(true);
}

void TriggerNightSoundHigh::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) on<FadeNightSound>(nightSoundHolder, "nightSoundHolder", "FadeNightSound").fadeUp();
}

void TriggerNightSoundLow::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) on<FadeNightSound>(nightSoundHolder, "nightSoundHolder", "FadeNightSound").fadeDown();
}

void triggerForestSound::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    soundHolder->setActive(true);
    // Entries at 0 s and 20 s leave two sequences running. The first deactivates the holder at 30
    // s, ten seconds after the second entry.
    startSequence(hearForest());
}

Sequence triggerForestSound::hearForest() {
    co_await seconds(kForestSeconds);
    soundHolder->setActive(false);
}

VT_COMPONENT(fadeBGsounds) {
    d.field("Sound1", &fadeBGsounds::Sound1).required();
    d.field("Sound2", &fadeBGsounds::Sound2).required();
}

VT_COMPONENT(fadeBGsoundsBR) {
    d.field("Sound1", &fadeBGsoundsBR::Sound1).required();
    d.field("Sound2", &fadeBGsoundsBR::Sound2).required();
    d.field("landSoundTrigger", &fadeBGsoundsBR::landSoundTrigger).required();
}

VT_COMPONENT(TriggerNightSoundHigh) {
    d.field("nightSoundHolder", &TriggerNightSoundHigh::nightSoundHolder).required();
}

VT_COMPONENT(TriggerNightSoundLow) {
    d.field("nightSoundHolder", &TriggerNightSoundLow::nightSoundHolder).required();
}

VT_COMPONENT(triggerForestSound) { d.field("soundHolder", &triggerForestSound::soundHolder).required(); }

}  // namespace vt
