/*
 * Finds a component's audio source and plays clips for it in three ways, each passing through
 * present() so that an unset clip costs a log line and not a failure.
 */
#include "sound/SoundHolder.h"

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/store/Store.h"

namespace vt::sound {

namespace {

bool present(const Component& c, const AudioClipRef& clip, std::string_view field) {
    if (clip) return true;
    // Shared by all components for the whole run. The full line is the key, so two objects at
    // different paths with the same empty field log once each, and repeated calls add nothing.
    static std::set<std::string> said;
    std::string line = c.typeName() + " on '" + c.object().path() + "': no clip in " + std::string(field);
    if (said.insert(line).second) log(line, ", not played");
    return false;
}

}  // namespace

AudioSource& sourceOf(const Component& c) {
    auto* s = c.object().get<AudioSource>();
    if (!s) throw MissingReference(c.typeName() + " on '" + c.object().path() + "' has no AudioSource");
    return *s;
}

void playAtHolder(const Component& c, const AudioClipRef& clip, std::string_view field) {
    if (present(c, clip, field)) playClipAtPoint(c.world(), clip, c.object().position());
}

void playOnSource(const Component& c, const AudioClipRef& clip, std::string_view field) {
    // Looked up before the clip is checked, so a missing source throws even when the clip is unset
    // as well.
    AudioSource& s = sourceOf(c);
    if (present(c, clip, field)) s.playOneShot(clip, 1);
}

void switchClip(const Component& c, const AudioClipRef& clip, std::string_view field) {
    AudioSource& s = sourceOf(c);
    if (!present(c, clip, field)) return;
    s.clip = clip;
    s.play();
}

bool musicSwitchedOn() { return prefs().getInt("musikOnOff") == 0; }

}  // namespace vt::sound
