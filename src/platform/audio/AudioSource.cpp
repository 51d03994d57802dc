/*
 * Passes what components ask for on to the world's AudioSystem, which owns the voices; the
 * components hold only settings and a pending start time. Enabling a source may start its clip and
 * disabling it stops everything it plays, while listeners register and unregister themselves the
 * same way. Each call looks the system up again and does without it when there is none. One-shot
 * objects are built on top of this and are removed either by the system or by a timed destroy.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

VT_COMPONENT(AudioSource) {
    d.field("clip", &AudioSource::clip);
    d.field("volume", &AudioSource::volume);
    d.field("pitch", &AudioSource::pitch);
    d.field("loop", &AudioSource::loop);
    d.field("playOnAwake", &AudioSource::playOnAwake);
    d.field("spatialBlend", &AudioSource::spatialBlend);
    d.field("minDistance", &AudioSource::minDistance);
    d.field("maxDistance", &AudioSource::maxDistance);
    d.field("rolloff", &AudioSource::rolloff);
    d.field("mute", &AudioSource::mute);
    d.op("play", &AudioSource::play);
    d.op("stop", &AudioSource::stop);
    d.op("pause", &AudioSource::pause);
    d.op("unPause", &AudioSource::unPause);
}

VT_COMPONENT(AudioListener) {}

AudioSystem* AudioSource::system() const { return world().system<AudioSystem>(); }

// Like a disabled speaker, an inactive or disabled source plays nothing.
void AudioSource::play() {
    // The start time is used up even when the source is disabled and nothing plays.
    const float offset = startTime_;
    startTime_ = 0;
    if (!activeAndEnabled()) return;
    if (AudioSystem* a = system()) a->play(*this, offset);
}

void AudioSource::stop() {
    startTime_ = 0;
    if (AudioSystem* a = system()) a->stop(*this);
}

void AudioSource::pause() {
    if (AudioSystem* a = system()) a->setPaused(*this, true);
}

void AudioSource::unPause() {
    if (AudioSystem* a = system()) a->setPaused(*this, false);
}

bool AudioSource::isPlaying() const {
    AudioSystem* a = system();
    return a && a->isPlaying(*this);
}

float AudioSource::time() const {
    AudioSystem* a = system();
    return a ? a->time(*this) : startTime_;
}

void AudioSource::setTime(float seconds) {
    // Negative and non-finite times become 0. A 2 s clip at 1000 Hz is capped at 1.999 s.
    seconds = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // OpenAL takes offsets inside the clip only: the last sample at most.
    if (clip) seconds = std::min(seconds, std::max(clip->length() - 1.0f / float(clip->sampleRate()), 0.0f));
    if (AudioSystem* a = system()) a->setTime(*this, seconds);
    else startTime_ = seconds;
}

void AudioSource::playOneShot(const AudioClipRef& c, float volumeScale) {
    if (!c || !activeAndEnabled()) return;
    if (AudioSystem* a = system()) a->playOneShot(*this, c, volumeScale);
}

void AudioSource::onEnable() {
    // Adding the component before a clip is set therefore plays nothing.
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioListener::onEnable() {
    if (auto* a = world().system<AudioSystem>()) a->addListener(*this);
}

void AudioListener::onDisable() {
    if (auto* a = world().system<AudioSystem>()) a->removeListener(*this);
}

Object* playClipAtPoint(World& world, const AudioClipRef& clip, Vec3 position, float volume) {
    if (!clip) return nullptr;
    Object* o = world.create("One shot audio");
    o->setPosition(position);
    auto* s = o->add<AudioSource>();
    // Keeps a later re-enabling from playing the clip again through onEnable().
    s->playOnAwake = false;
    s->clip = clip;
    s->spatialBlend = 1;
    s->volume = volume;
    s->play();
    AudioSystem* a = world.system<AudioSystem>();
    // A voice held by the global pause counts as playing, so the object waits for it. Otherwise
    // the delay is scaled to game time: 2 s at time scale 0.5 becomes 1, and the floor of 0.01
    // keeps it above zero when time stands still.
    if (a && s->isPlaying()) {
        a->addTemporary(*s);
    } else {
        // Nothing heard (no audio system, or no voice free): still go after the
        // clip's length, counted in real seconds as a sound would be.
        o->destroy(clip.length() * std::max(world.time.timeScale, 0.01f));
    }
    return o;
}

Object* playClipAtPoint(World& world, const AudioClip& clip, Vec3 position, float volume) {
    return playClipAtPoint(world, AudioClipRef(clip), position, volume);
}

}  // namespace vt
