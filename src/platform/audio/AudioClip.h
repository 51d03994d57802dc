#pragma once
// Sound clips: decoded once into 16-bit PCM and kept in memory.
//
// Scenes name a clip without its extension ("clip door_open"); it is looked up
// as assets/sounds/door_open.ogg, then .wav. Components hold an AudioClipRef.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldTraits.h"

namespace vt {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    // Decoders. On failure they return null and say why in error.
    // WAV: PCM, 8 or 16 bits. Ogg Vorbis. Mono or stereo.
    static std::shared_ptr<const AudioClip> fromWav(std::span<const std::uint8_t> bytes, std::string name,
                                                    std::string& error);
    static std::shared_ptr<const AudioClip> fromOgg(std::span<const std::uint8_t> bytes, std::string name,
                                                    std::string& error);
    // Samples made in code; interleaved when stereo.
    static std::shared_ptr<const AudioClip> fromSamples(std::vector<std::int16_t> interleaved, int channels,
                                                        int sampleRate, std::string name);
    // Reads a .wav or .ogg file, decoding each path once per process.
    static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file, std::string& error);
    // A clip by scene name under assetsDir/sounds/ (.ogg first, then .wav).
    static std::shared_ptr<const AudioClip> named(const std::filesystem::path& assetsDir, std::string_view name,
                                                  std::string& error);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return samples_.size() / std::size_t(channels_); }
    // Seconds at pitch 1.
    float length() const { return float(double(frames()) / sampleRate_); }
    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate, std::string name);

    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
    std::string name_;
};

// What a component field holds: a clip or nothing. Using an empty one through
// get() or -> throws MissingReference, like a scene reference left unset.
class AudioClipRef {
public:
    AudioClipRef() = default;
    AudioClipRef(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}
    AudioClipRef(const AudioClip& clip) : clip_(clip.shared_from_this()) {}

    explicit operator bool() const { return clip_ != nullptr; }
    const AudioClip* tryGet() const { return clip_.get(); }
    const AudioClip& get() const;
    const AudioClip* operator->() const { return &get(); }
    const AudioClip& operator*() const { return get(); }
    const std::shared_ptr<const AudioClip>& shared() const { return clip_; }
    void reset() { clip_.reset(); }

    // Empty for no clip; 0 s for no clip.
    std::string_view name() const { return clip_ ? std::string_view(clip_->name()) : std::string_view(); }
    float length() const { return clip_ ? clip_->length() : 0.0f; }

    friend bool operator==(const AudioClipRef& a, const AudioClipRef& b) { return a.clip_ == b.clip_; }

private:
    std::shared_ptr<const AudioClip> clip_;
};

// Scene files and the console write a clip by name ("clip door_open", "none").
template <>
struct FieldTraits<AudioClipRef> : PlainTraits {
    static constexpr int arity = 1;
    static const char* name() { return "audio clip"; }
    static std::string parse(AudioClipRef& clip, std::span<const std::string> tokens, ParseContext& ctx);
    static std::string format(const AudioClipRef& clip) { return clip ? std::string(clip.name()) : "none"; }
    static bool isSet(const AudioClipRef& clip) { return bool(clip); }
};

}  // namespace vt
