#pragma once
// Sound in the scene: AudioSource components play clips at their object,
// the AudioListener (on the camera) hears them.
//
//   auto* s = door->add<AudioSource>();
//   s->clip = doorOpen;  s->spatialBlend = 1;  s->play();
//   s->playOneShot(doorLocked);                  // overlaps what s is playing
//   playClipAtPoint(world, *crash, vase->position());
//
// Without an AudioSystem in the world the components keep their settings and
// play nothing.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"

namespace vt {

class World;
class Object;
class AudioSystem;

// A volume that stays within 0..1: writing 1.3 keeps 1 and writing -0.01 keeps 0,
// so a fade that overshoots lands exactly on its end.
class Volume {
public:
    Volume(float v = 1) : v_(clamp01(v)) {}
    Volume& operator=(float v) {
        v_ = clamp01(v);
        return *this;
    }
    Volume& operator+=(float d) { return *this = v_ + d; }
    Volume& operator-=(float d) { return *this = v_ - d; }
    operator float() const { return v_; }

private:
    static float clamp01(float v) { return !(v > 0) ? 0.0f : v > 1 ? 1.0f : v; }
    float v_;  // the only member: animation tracks write it as a float
};

template <>
struct FieldTraits<Volume> : PlainTraits {
    static constexpr int arity = 1;
    static const char* name() { return "float"; }
    static std::string parse(Volume& v, std::span<const std::string> t, ParseContext& ctx) {
        float f = v;
        std::string e = FieldTraits<float>::parse(f, t, ctx);
        if (e.empty()) v = f;
        return e;
    }
    static std::string format(const Volume& v) { return formatFloat(v); }
};

// How a fully 3D sound fades with distance: inverse (min / distance, the
// natural fall-off) or linear to silence at maxDistance. Both hold full volume
// inside minDistance and stop changing beyond maxDistance.
enum class AudioRolloff { Logarithmic, Linear };

template <>
struct FieldTraits<AudioRolloff> : EnumTraitsOf<FieldTraits<AudioRolloff>, AudioRolloff> {
    static const char* name() { return "roll-off"; }
    static constexpr std::pair<const char*, AudioRolloff> values[] = {{"logarithmic", AudioRolloff::Logarithmic},
                                                                      {"linear", AudioRolloff::Linear}};
};

// Plays while its object is active and it is enabled: disabling stops it, and
// play() on a disabled source does nothing. Stereo clips are faded by distance
// but not placed left or right (OpenAL plays them as recorded).
class AudioSource : public Component {
public:
    AudioClipRef clip;
    Volume volume = 1;
    float pitch = 1;          // playback speed, 0.01..10; a clip lasts length / pitch
    bool loop = false;
    bool playOnAwake = true;  // plays clip each time the source is enabled
    float spatialBlend = 0;   // 0: heard the same everywhere (2D); 1: positioned and faded by distance
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    bool mute = false;        // plays on, silent

    // The clip from the start (or from the time set while stopped); cuts off
    // what clip was playing. One-shots go on.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    // Holds the clip and the one-shots where they are; unPause() goes on from there.
    void pause();
    void unPause();
    // The clip or a one-shot is playing (a hold by the global audio pause counts
    // as playing, a pause() does not).
    bool isPlaying() const;
    // Position in the clip in seconds (wraps when looping). Setting it while
    // stopped makes the next play() start there. (It hides Component::time();
    // the game clock is world().time.time.)
    float time() const;
    void setTime(float seconds);
    // Plays c once at volume x volumeScale, overlapping whatever plays here.
    // An empty clip is skipped.
    void playOneShot(const AudioClipRef& c, float volumeScale = 1);

    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    AudioSystem* system() const;

    float startTime_ = 0;  // where the next play() starts
};

// Put on the camera: the first active and enabled listener hears the scene.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

// Creates "One shot audio" at position: a fully spatial AudioSource playing
// clip once at the given volume (1 unless given), destroyed when the clip has
// played out. Time held by the global audio pause does not count. Null (and
// nothing made) for an empty clip.
Object* playClipAtPoint(World& world, const AudioClipRef& clip, Vec3 position, float volume = 1);
Object* playClipAtPoint(World& world, const AudioClip& clip, Vec3 position, float volume = 1);

}  // namespace vt
