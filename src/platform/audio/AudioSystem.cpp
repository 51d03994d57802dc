/*
 * Turns sources and listeners into OpenAL state, with one voice for each sound being played.
 * Starting a sound uploads its clip once, takes an OpenAL source and adds a voice; after each late
 * update every voice gets its gain, position and pitch from its owner's current settings. Ending a
 * voice only empties its slot and returns the OpenAL source for reuse, and reapFinished() later
 * erases the empty slots, so loops over the voices must skip those without a source. When no sound
 * device opens, a loopback device is used instead and mixed by hand in beginFrame(). Methods that
 * touch OpenAL first make this system's context current.
 */
#include "platform/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace vt {

namespace {

constexpr int kNullRate = 22050;
constexpr std::size_t kMixChunkFrames = 1024;

// Our coordinates are left-handed (+z forward, +x right); OpenAL's are
// right-handed with -z forward. Mirroring z keeps left and right in place.
void toAl(Vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// With minDistance 1, a sound at distance 4 gets 1/4 = 0.25 when logarithmic; linear with
// maxDistance 5 gives 1 - 3/4 = 0.25. The lower limit on minD keeps the division away from zero,
// and equal distances give full volume in linear mode.
float distanceGain(const AudioSource& s, float distance) {
    const float minD = std::max(finiteOr(s.minDistance, 1), 1e-4f);
    const float maxD = std::max(finiteOr(s.maxDistance, 500), minD);
    const float d = std::clamp(distance, minD, maxD);
    if (s.rolloff == AudioRolloff::Linear) return maxD > minD ? 1 - (d - minD) / (maxD - minD) : 1.0f;
    return minD / d;
}

}  // namespace

struct AudioSystem::Al {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  // set for the null device

    ~Al() {
        // A context must not be current when it is destroyed, and the device can close only after
        // its context is gone.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

// ---------------------------------------------------------------- device

AudioSystem::AudioSystem(Device device) {
    if (device == Device::Default) {
        if (openDefault()) {
            device_ = Device::Default;
        } else {
            log("audio: no sound device could be opened, playing on the null device");
            device_ = Device::Null;
            if (!openNull()) log("audio: the null device did not open either; no sound");
        }
    } else {
        device_ = Device::Null;
        if (!openNull()) log("audio: the null device did not open; no sound");
    }
    // Without a context al_ stays null, which the other methods check before they call OpenAL. The
    // calls below need the context that opening made current.
    if (!al_) return;
    loadEfx();
    alDistanceModel(AL_NONE);  // distance fading is ours (see apply), so that 2D and 3D can blend
    alDopplerFactor(0);
    applyListener();
}

AudioSystem::~AudioSystem() {
    if (!al_) return;
    makeCurrent();
    for (auto& v : voices_)
        if (v.source) {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    if (!idleSources_.empty()) alDeleteSources(ALsizei(idleSources_.size()), idleSources_.data());
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
    // The filters are deleted through the context, so they must go before al_ destroys it.
    efx_.reset();
    al_.reset();
}

bool AudioSystem::openDefault() {
    auto al = std::make_unique<Al>();
    al->device = alcOpenDevice(nullptr);
    if (!al->device) return false;
    // Head-related filtering wherever the device can do it: it lets a player
    // tell front from back and above from below on headphones.
    const bool canHrtf = alcIsExtensionPresent(al->device, "ALC_SOFT_HRTF");
    const ALCint hrtfAttrs[] = {ALC_HRTF_SOFT, ALC_TRUE, 0};
    al->context = alcCreateContext(al->device, canHrtf ? hrtfAttrs : nullptr);
    // On an early return the local Al closes whatever was opened so far, and al_ stays null.
    if (!al->context || !alcMakeContextCurrent(al->context)) return false;
    if (canHrtf) {
        ALCint status = ALC_FALSE;
        // Asking for HRTF does not guarantee it, so the device is asked what it actually does.
        alcGetIntegerv(al->device, ALC_HRTF_SOFT, 1, &status);
        hrtf_ = status == ALC_TRUE;
    }
    log("audio: ", alcGetString(al->device, ALC_DEVICE_SPECIFIER), hrtf_ ? ", HRTF on" : ", no HRTF");
    al_ = std::move(al);
    return true;
}

bool AudioSystem::openNull() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !formatSupported || !render) return false;

    auto al = std::make_unique<Al>();
    al->device = openLoopback(nullptr);
    // The format must match what renderNull() reads: interleaved stereo floats.
    if (!al->device || !formatSupported(al->device, kNullRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return false;
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                            ALC_FREQUENCY, kNullRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    al->context = alcCreateContext(al->device, attrs);
    if (!al->context || !alcMakeContextCurrent(al->context)) return false;
    // A non-null render function is what marks the loopback device; renderNull() returns early
    // without it.
    al->render = render;
    al_ = std::move(al);
    return true;
}

// Each world has its own context; tests may keep two worlds at once.
void AudioSystem::makeCurrent() const {
    if (al_ && alcGetCurrentContext() != al_->context) alcMakeContextCurrent(al_->context);
}

void AudioSystem::setListenerVolume(float volume) {
    // Kept even without a device; applyListener() sends it again after each late update.
    listenerVolume_ = std::clamp(finiteOr(volume, 1), 0.0f, 1.0f);
    if (!al_) return;
    makeCurrent();
    alListenerf(AL_GAIN, listenerVolume_);
}

// ---------------------------------------------------------------- frame

void AudioSystem::beginFrame() {
    World* world = World::current();
    if (!world || !al_) return;
    makeCurrent();
    // The pause comes first, so that the mix below does not advance voices that should be held.
    syncGlobalPause(world->time.audioPaused);
    reapFinished();
    renderNull(world->time.unscaledDeltaTime);
    // Clears the voices that reached their end during the mix just made.
    reapFinished();
}

void AudioSystem::afterLateUpdate() {
    World* world = World::current();
    if (!world || !al_) return;
    makeCurrent();
    syncGlobalPause(world->time.audioPaused);
    // Must come before the voices, since apply() measures distance and direction from listener_.
    applyListener();
    for (auto& v : voices_) {
        // A new clip set on a playing source ends the old one, as play() would.
        const AudioSource* s = v.owner.tryGet();
        // The new clip does not start by itself. The ended slot stays until reapFinished() below,
        // as erasing it here would break the loop.
        if (v.source && s && !v.oneShot && !(v.clip == s->clip)) endVoice(v);
        else apply(v);
    }
    reapFinished();
}

void AudioSystem::afterSceneLoad() {
    // Listeners enabled before this system was installed.
    if (World* world = World::current())
        for (auto* l : world->findComponents<AudioListener>()) addListener(*l);
}

void AudioSystem::renderNull(float seconds) {
    // Reset first, so that a frame with nothing rendered reports silence and not the last level.
    level_ = {};
    if (!al_->render || !(seconds > 0)) return;
    const bool anyPlaying = std::any_of(voices_.begin(), voices_.end(),
                                        [this](const Voice& v) { return state(v) == AL_PLAYING; });
    if (!anyPlaying) {
        pendingFrames_ = 0;
        return;
    }
    // The fraction of a frame is carried over: 1/60 s is 367.5 frames, so calls render 367 and 368
    // in turn and the sound keeps pace with the clock.
    pendingFrames_ += double(seconds) * kNullRate;
    auto frames = std::size_t(pendingFrames_);
    pendingFrames_ -= double(frames);
    mixBuffer_.resize(kMixChunkFrames * 2);
    double sumL = 0, sumR = 0;
    const std::size_t total = frames;
    while (frames > 0) {
        const std::size_t n = std::min(frames, kMixChunkFrames);
        al_->render(al_->device, mixBuffer_.data(), ALCsizei(n));
        for (std::size_t i = 0; i < n; ++i) {
            sumL += double(mixBuffer_[2 * i]) * mixBuffer_[2 * i];
            sumR += double(mixBuffer_[2 * i + 1]) * mixBuffer_[2 * i + 1];
        }
        frames -= n;
    }
    if (total > 0) {
        // Root mean square over all frames rendered in this call, for each channel.
        level_.left = float(std::sqrt(sumL / double(total)));
        level_.right = float(std::sqrt(sumR / double(total)));
    }
}

void AudioSystem::syncGlobalPause(bool paused) {
    if (paused == globalPaused_) return;
    globalPaused_ = paused;
    for (auto& v : voices_) {
        // A voice paused by its own source stays so through the global pause; setPaused() decides
        // what happens when it is released.
        if (!v.source || v.userPaused) continue;
        if (paused && state(v) == AL_PLAYING) {
            alSourcePause(v.source);
            // Marks the voices this pause stopped, so that only those are started again when it
            // ends.
            v.held = true;
        } else if (!paused && v.held) {
            v.held = false;
            alSourcePlay(v.source);
        }
    }
}

int AudioSystem::state(const Voice& v) const {
    ALint s = AL_STOPPED;
    if (v.source) alGetSourcei(v.source, AL_SOURCE_STATE, &s);
    return s;
}

void AudioSystem::reapFinished() {
    for (auto& v : voices_) {
        if (!v.source) continue;
        const int s = state(v);
        const bool waiting = v.held || v.userPaused;
        // A voice started during the global pause is still AL_INITIAL, and without the waiting
        // check it would be taken for finished. A voice whose owner is gone ends in any state.
        if (!v.owner || s == AL_STOPPED || (s == AL_INITIAL && !waiting)) endVoice(v);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.source == 0; });

    // The temporary objects of playClipAtPoint go when nothing plays on them any more.
    for (auto& t : temporaries_)
        if (AudioSource* s = t.tryGet(); s && !hasVoices(*s)) {
            // The reference is cleared as well, so that the object is destroyed only once and its
            // entry is erased below.
            s->object().destroy();
            t.reset();
        }
    std::erase_if(temporaries_, [](const Ref<AudioSource>& t) { return !t; });
}

// Leaves the voice in voices_ with source 0, so callers may use it while looping over them.
// Detaching the buffer leaves the idle source without a hold on the clip's data.
void AudioSystem::endVoice(Voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    idleSources_.push_back(v.source);
    v.source = 0;
    v.owner.reset();
    v.clip.reset();
}

// ---------------------------------------------------------------- OpenAL state

unsigned AudioSystem::takeSource() {
    if (!idleSources_.empty()) {
        const unsigned id = idleSources_.back();
        idleSources_.pop_back();
        return id;
    }
    // Drops any earlier error, which would otherwise look like a failure to create the source.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        if (!sourceLimitLogged_) log("audio: too many sounds at once (", voices_.size(), "), some are skipped");
        // Logged once only, since a busy scene could hit the limit many times.
        sourceLimitLogged_ = true;
        return 0;
    }
    return id;
}

unsigned AudioSystem::bufferFor(const AudioClipRef& clip) {
    const AudioClip* c = clip.tryGet();
    if (!c) return 0;
    if (auto it = buffers_.find(c); it != buffers_.end()) return it->second.id;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    const auto& pcm = c->samples();
    alBufferData(id, c->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 ALsizei(pcm.size() * sizeof(std::int16_t)), c->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        log("audio: cannot upload clip '", c->name(), "'");
        alDeleteBuffers(1, &id);
        return 0;
    }
    // The map is keyed by the clip's address. Holding a shared reference keeps the clip alive, so
    // a new clip cannot take that address and be given the wrong buffer.
    buffers_[c] = {id, clip.shared()};
    return id;
}

void AudioSystem::applyListener() {
    // With no active listener the default pose applies. Otherwise the first active one in the
    // order they were added wins.
    listener_ = {};
    for (const auto& l : listeners_)
        if (AudioListener* a = l.tryGet(); a && a->activeAndEnabled()) {
            listener_.position = a->object().position();
            listener_.rotation = a->object().rotation();
            break;
        }
    ALfloat pos[3], orient[6];
    toAl(listener_.position, pos);
    // OpenAL wants six floats, the forward vector and then the up vector.
    toAl(listener_.rotation * kForward, orient);
    toAl(listener_.rotation * kUp, orient + 3);
    alListenerfv(AL_POSITION, pos);
    alListenerfv(AL_ORIENTATION, orient);
    alListenerf(AL_GAIN, listenerVolume_);
}

// A blend between 2D and 3D fades the distance loss in and pulls the
// direction towards straight ahead; 1 leaves both to the listener's pose.
void AudioSystem::apply(Voice& v) {
    const AudioSource* s = v.owner.tryGet();
    if (!s || !v.source) return;
    const float blend = std::clamp(finiteOr(s->spatialBlend, 0), 0.0f, 1.0f);
    const Vec3 position = s->object().position();
    const Vec3 offset = position - listener_.position;
    float gain = s->mute ? 0.0f : float(s->volume) * std::max(v.volumeScale, 0.0f);
    // With a distance gain of 0.25 and a blend of 0.5 this is 1 - 0.75 * 0.5 = 0.625.
    if (blend > 0) gain *= 1 + (distanceGain(*s, glm::length(offset)) - 1) * blend;
    // Also called for muted voices, so their occlusion keeps easing and is up to date when they
    // are heard again.
    gain *= occlude(v, position, blend);

    ALfloat at[3];
    if (blend >= 1) {
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_FALSE);
        toAl(position, at);
    } else {
        Vec3 dir(0, 0, 0);
        if (blend > 0 && glm::length(offset) > 1e-4f) {
            // The offset is turned into the listener's space. A sound straight to the right at
            // blend 0.5 gives (0.5, 0, 0.5), halfway between ahead and right.
            dir = kForward + (glm::normalize(glm::inverse(listener_.rotation) * offset) - kForward) * blend;
            // A sound straight behind at blend 0.5 cancels out to zero, which cannot be
            // normalized; it is then placed at the listener.
            dir = glm::length(dir) > 1e-4f ? glm::normalize(dir) : Vec3(0, 0, 0);
        }
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        toAl(dir, at);
    }
    alSourcefv(v.source, AL_POSITION, at);
    alSourcef(v.source, AL_GAIN, gain);
    alSourcef(v.source, AL_PITCH, std::clamp(finiteOr(s->pitch, 1), 0.01f, 10.0f));
    // One-shots ignore the loop setting, as they would otherwise never end.
    alSourcei(v.source, AL_LOOPING, !v.oneShot && s->loop ? AL_TRUE : AL_FALSE);
}

// ---------------------------------------------------------------- sources

AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& s) {
    for (auto& v : voices_)
        if (v.source && !v.oneShot && v.owner.tryGet() == &s) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& s) const {
    return const_cast<AudioSystem*>(this)->mainVoice(s);
}

// Unlike isPlaying(), this counts paused voices, so a paused temporary object is not destroyed.
bool AudioSystem::hasVoices(const AudioSource& s) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source && v.owner.tryGet() == &s; });
}

AudioSystem::Voice* AudioSystem::startVoice(AudioSource& s, const AudioClipRef& clip, bool oneShot,
                                            float volumeScale, float offset) {
    if (!al_ || !clip) return nullptr;
    makeCurrent();
    // The pause may have changed since the frame began, and globalPaused_ decides below whether
    // the voice starts or is held.
    syncGlobalPause(s.world().time.audioPaused);
    // The buffer comes first, so that a failed upload does not take a source out of the idle list.
    const unsigned buffer = bufferFor(clip);
    if (!buffer) return nullptr;
    const unsigned source = takeSource();
    if (!source) return nullptr;
    alSourcei(source, AL_BUFFER, ALint(buffer));
    // A reused source is in the stopped state; rewinding makes it AL_INITIAL, where an offset set
    // now takes effect when it starts. The offset needs the buffer attached first.
    alSourceRewind(source);
    if (offset > 0) alSourcef(source, AL_SEC_OFFSET, offset);
    Voice v;
    v.source = source;
    v.owner.reset(&s);
    v.clip = clip;
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.startOffset = offset;
    // Adding may move the whole list, so pointers and references to voices taken before this are
    // no longer valid.
    voices_.push_back(std::move(v));
    Voice& added = voices_.back();
    // Done before the source starts, so that its first samples already have the right gain and
    // position.
    apply(added);
    if (globalPaused_) added.held = true;
    else alSourcePlay(source);
    return &added;
}

void AudioSystem::play(AudioSource& s, float offset) {
    if (!al_) return;
    makeCurrent();
    // Only the clip's voice is cut off. If the source's clip is now empty, the old one still ends
    // and nothing new starts.
    if (Voice* v = mainVoice(s)) endVoice(*v);
    startVoice(s, s.clip, false, 1, offset);
}

void AudioSystem::playOneShot(AudioSource& s, const AudioClipRef& clip, float volumeScale) {
    startVoice(s, clip, true, volumeScale, 0);
}

void AudioSystem::stop(AudioSource& s) {
    if (!al_) return;
    makeCurrent();
    for (auto& v : voices_)
        if (v.source && v.owner.tryGet() == &s) endVoice(v);
}

void AudioSystem::setPaused(AudioSource& s, bool paused) {
    if (!al_) return;
    makeCurrent();
    for (auto& v : voices_) {
        if (!v.source || v.owner.tryGet() != &s) continue;
        if (paused && !v.userPaused) {
            if (state(v) == AL_PLAYING) alSourcePause(v.source);
            // The source's own pause takes over from the global one, so the end of the global
            // pause will not start this voice.
            v.held = false;
            v.userPaused = true;
        } else if (!paused && v.userPaused) {
            v.userPaused = false;
            // Released while everything is paused, the voice is handed back to the global pause
            // and starts when that ends.
            if (globalPaused_) v.held = true;
            else alSourcePlay(v.source);
        }
    }
}

bool AudioSystem::isPlaying(const AudioSource& s) const {
    if (!al_) return false;
    makeCurrent();
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.source && v.owner.tryGet() == &s && !v.userPaused && (v.held || state(v) == AL_PLAYING);
    });
}

float AudioSystem::time(const AudioSource& s) const {
    const Voice* v = mainVoice(s);
    if (!v) return s.startTime_;
    makeCurrent();
    // A voice that has not started yet reports the offset it will start from.
    if (state(*v) == AL_INITIAL) return v->startOffset;
    ALfloat t = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &t);
    return t;
}

void AudioSystem::setTime(AudioSource& s, float seconds) {
    Voice* v = mainVoice(s);
    if (!v) {
        s.startTime_ = seconds;
        return;
    }
    makeCurrent();
    // Kept as well, because time() reads it for a voice that is still waiting to start.
    v->startOffset = seconds;
    alSourcef(v->source, AL_SEC_OFFSET, seconds);
}

// Ended voices may still be in the list until the next reapFinished(), so only those with a source
// count.
int AudioSystem::voiceCount() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.source != 0; }));
}

int AudioSystem::voiceCount(std::string_view clipName) const {
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [&](const Voice& v) { return v.source != 0 && v.clip.name() == clipName; }));
}

void AudioSystem::addTemporary(AudioSource& s) { temporaries_.emplace_back(&s); }

void AudioSystem::addListener(AudioListener& l) {
    // Prevents a double entry when afterSceneLoad() finds a listener that registered itself
    // already; it then moves to the end of the order.
    removeListener(l);
    listeners_.emplace_back(&l);
}

void AudioSystem::removeListener(AudioListener& l) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return !r || r.tryGet() == &l; });
}

}  // namespace vt
