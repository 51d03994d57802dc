#pragma once
// What the sound holders share: the audio source on their own object and the
// three ways a holder plays a clip.
//
//   playAtHolder(*this, PCaught);   // once at the holder's position, its own source untouched
//   playOnSource(*this, knappLjud); // once on the source at volume scale 1, over what it plays
//   switchClip(*this, breathFast);  // becomes the source's clip and starts from the beginning
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace vt::sound {

// The audio source on the component's object; throws MissingReference without one.
AudioSource& sourceOf(const Component& c);

// A clip left unset is logged once for its field and skipped, so that a missing
// sound never ends the caller's step.
void playAtHolder(const Component& c, const AudioClipRef& clip, std::string_view field);
void playOnSource(const Component& c, const AudioClipRef& clip, std::string_view field);
void switchClip(const Component& c, const AudioClipRef& clip, std::string_view field);

// The music setting: 0 (or no key) music on, any other value off.
bool musicSwitchedOn();

}  // namespace vt::sound
