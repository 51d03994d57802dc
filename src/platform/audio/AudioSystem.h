#pragma once
// The audio facility: OpenAL Soft behind the AudioSource and AudioListener
// components.
//
//   world.addSystem<AudioSystem>(AudioSystem::Device::Default);  // the sound card, else the null device
//   world.addSystem<AudioSystem>(AudioSystem::Device::Null);     // headless runs and tests
//
// The null device is OpenAL rendering into a buffer that nobody hears, driven
// by the frame clock: each frame it mixes exactly the frame's (unscaled)
// length, so sources advance, end and loop as they would on a sound card, and
// a headless run stays deterministic.
//
// Sounds follow real time, not the time scale: at time scale 0 they play on.
// While world.time.audioPaused is set every source is held where it is, and a
// source started meanwhile waits; clearing the flag lets them all go on.
//
// The system serves the world that runs it (World::current() during a frame).
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace vt {

class AudioSystem : public System {
public:
    enum class Device { Default, Null };

    explicit AudioSystem(Device device = Device::Default);
    ~AudioSystem() override;

    // What plays: Null when asked for, or when the default device did not open.
    Device device() const { return device_; }
    // The master volume of everything heard, 0..1.
    void setListenerVolume(float volume);
    float listenerVolume() const { return listenerVolume_; }

    // Clips and one-shots playing or held, over all sources.
    int voiceCount() const;
    // Voices playing or held that play the clip of that scene name.
    int voiceCount(std::string_view clipName) const;
    // Loudness (RMS, 0..1) per channel of what the null device mixed in the
    // last frame; zero on a sound card.
    struct Level {
        float left = 0, right = 0;
    };
    Level nullDeviceLevel() const { return level_; }

    // How much stands between the listener and a positioned sound: 0 nothing,
    // 1 a wall, a floor or a closed door, 2 two of them... The game sets it (a ray
    // through its physics); without one nothing is occluded. Each wall costs a
    // positioned sound half its volume and most of its high frequencies (OpenAL's
    // low-pass filter where the device has it, a further loss of volume where not).
    using OcclusionProbe = std::function<float(Vec3 listener, Vec3 source)>;
    void setOcclusionProbe(OcclusionProbe probe) { occlusionProbe_ = std::move(probe); }
    // The occlusion the source's clip (or else its latest one-shot) is heard through now; it eases
    // towards the probe's answer over a few frames.
    float occlusion(const AudioSource& s) const;
    // Head-related filtering: on where the sound card's device supports it.
    bool hrtf() const { return hrtf_; }

    void beginFrame() override;
    void afterLateUpdate() override;
    void afterSceneLoad() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    friend Object* playClipAtPoint(World&, const AudioClipRef&, Vec3, float);
    struct Al;  // the OpenAL device and context
    struct Voice {
        unsigned source = 0;
        Ref<AudioSource> owner;
        AudioClipRef clip;
        bool oneShot = false;
        float volumeScale = 1;
        bool held = false;        // by the global pause; plays again when it is cleared
        bool userPaused = false;  // by AudioSource::pause()
        float startOffset = 0;    // where it starts when a held voice first plays
        float occlusion = 0;      // eased towards the probe's answer
    };
    struct Pose {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
    };

    // Called by the components.
    void play(AudioSource& s, float offset);
    void stop(AudioSource& s);
    void setPaused(AudioSource& s, bool paused);
    void playOneShot(AudioSource& s, const AudioClipRef& clip, float volumeScale);
    bool isPlaying(const AudioSource& s) const;
    bool hasVoices(const AudioSource& s) const;
    float time(const AudioSource& s) const;
    void setTime(AudioSource& s, float seconds);
    void addTemporary(AudioSource& s);
    void addListener(AudioListener& l);
    void removeListener(AudioListener& l);

    bool openDefault();
    bool openNull();
    void makeCurrent() const;
    Voice* mainVoice(const AudioSource& s);
    const Voice* mainVoice(const AudioSource& s) const;
    Voice* startVoice(AudioSource& s, const AudioClipRef& clip, bool oneShot, float volumeScale, float offset);
    unsigned takeSource();
    unsigned bufferFor(const AudioClipRef& clip);
    void apply(Voice& v);
    float occlude(Voice& v, Vec3 position, float blend);
    void setHighs(Voice& v, float keep);
    void loadEfx();
    void applyListener();
    void syncGlobalPause(bool paused);
    void renderNull(float seconds);
    void reapFinished();
    void endVoice(Voice& v);
    int state(const Voice& v) const;

    Device device_ = Device::Null;
    std::unique_ptr<Al> al_;
    float listenerVolume_ = 1;
    bool globalPaused_ = false;
    std::vector<Voice> voices_;
    std::vector<unsigned> idleSources_;
    struct Buffer {
        unsigned id = 0;
        std::shared_ptr<const AudioClip> keep;  // the clip outlives its buffer
    };
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<Ref<AudioSource>> temporaries_;  // destroyed when they fall silent
    Pose listener_;
    double pendingFrames_ = 0;  // null device: mixing owed, in sample frames
    std::vector<float> mixBuffer_;  // null device output, stereo
    Level level_;
    bool sourceLimitLogged_ = false;
    OcclusionProbe occlusionProbe_;
    bool hrtf_ = false;
    struct Efx;  // the low-pass filters, when the device has them
    std::shared_ptr<Efx> efx_;
};

}  // namespace vt
