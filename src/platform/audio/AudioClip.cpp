/*
 * Turns WAV and Ogg Vorbis files into clips of interleaved 16-bit PCM, mono or stereo, and caches
 * them for the process. A scene field's text enters at FieldTraits::parse, goes through
 * AudioClip::named to find a file under sounds, then loadCached, which reads the bytes and picks a
 * decoder by extension. Both decoders cut long sounds at the same sample limit and finish in
 * fromSamples. Failures come back as null with a message in error, and success does not clear that
 * string, so callers must test the pointer.
 */
#include "platform/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

namespace vt {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
constexpr int kMaxSampleRate = 384000;
// Longer sounds than this are cut: a damaged stream must not fill memory.
constexpr double kMaxSeconds = 15 * 60;
// Nor may a high sample rate: a clip decodes to at most this many bytes of PCM
// (over three minutes of stereo at 44.1 kHz).
constexpr std::size_t kMaxDecodedBytes = 32u << 20;

// How many 16-bit samples a clip of this format may decode to.
std::size_t maxSamplesFor(int channels, int sampleRate) {
    // Stereo at 44.1 kHz gives 900 * 44100 * 2 = 79,380,000 samples by time but 16,777,216 by
    // bytes, so the byte limit wins, at about 190 seconds. Mono at 8 kHz gives 7,200,000 by time,
    // so there the time limit wins.
    const std::size_t byTime = std::size_t(kMaxSeconds * sampleRate) * std::size_t(channels);
    // Dividing and multiplying by channels rounds down to whole frames, so a cut never separates
    // left from right.
    const std::size_t byBytes = kMaxDecodedBytes / 2 / std::size_t(channels) * std::size_t(channels);
    return std::min(byTime, byBytes);
}

// Assembled byte by byte, so neither the host's byte order nor the pointer's alignment matters.
// The caller guarantees that the bytes exist.
std::uint16_t readU16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t readU32(const std::uint8_t* p) {
    // Each byte is widened before shifting; a top byte of 128 or more shifted by 24 as an int
    // would not fit.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
bool isTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// WAVE_FORMAT_PCM, or WAVE_FORMAT_EXTENSIBLE whose sub-format is PCM.
bool isPcm(std::span<const std::uint8_t> fmt) {
    const std::uint16_t tag = readU16(fmt.data());
    if (tag == 1) return true;
    // The size test must come before the read at offset 24, since a plain fmt chunk may have only
    // 16 bytes.
    if (tag != 0xFFFE || fmt.size() < 40) return false;
    return readU16(fmt.data() + 24) == 1;  // the first two bytes of the sub-format GUID
}

// Returns an empty string on success, otherwise the message. The fields of f may be used only
// after success, as they are filled in before they are checked.
std::string readWavFormat(std::span<const std::uint8_t> fmt, WavFormat& f) {
    // Sixteen bytes cover every fixed offset read below, and the tag read in isPcm.
    if (fmt.size() < 16) return "fmt chunk is too short";
    if (!isPcm(fmt)) return "not PCM (only uncompressed 8- and 16-bit WAV is read)";
    f.channels = readU16(fmt.data() + 2);
    // Capped one above the limit before narrowing: a stored 4,000,000,000 becomes 384001, which
    // fits an int and still fails the range check below.
    f.sampleRate = int(std::min<std::uint32_t>(readU32(fmt.data() + 4), kMaxSampleRate + 1));
    f.blockAlign = readU16(fmt.data() + 12);
    f.bits = readU16(fmt.data() + 14);
    if (f.channels != 1 && f.channels != 2) return std::to_string(f.channels) + " channels (mono or stereo only)";
    if (f.bits != 8 && f.bits != 16) return std::to_string(f.bits) + "-bit samples (8 or 16 only)";
    if (f.sampleRate <= 0 || f.sampleRate > kMaxSampleRate) return "sample rate out of range";
    // 16-bit stereo must give 2 * 16 / 8 = 4. As channels and bits are already checked, this also
    // rules out a zero block size, by which toPcm16 divides.
    if (f.blockAlign != f.channels * f.bits / 8) return "block size does not match the format";
    return {};
}

std::vector<std::int16_t> toPcm16(std::span<const std::uint8_t> data, const WavFormat& f) {
    // Integer division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames.
    // Frames above the limit are left out without an error.
    const std::size_t frames = std::min<std::size_t>(data.size() / std::size_t(f.blockAlign),
                                                     maxSamplesFor(f.channels, f.sampleRate) / std::size_t(f.channels));
    const std::size_t count = frames * std::size_t(f.channels);
    std::vector<std::int16_t> out(count);
    // 8-bit WAV samples are unsigned with silence at 128, so 128 becomes 0, 0 becomes -32768 and
    // 255 becomes 32512. 16-bit samples are already signed and only need their bytes joined.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = f.bits == 8 ? std::int16_t((int(data[i]) - 128) << 8) : std::int16_t(readU16(data.data() + 2 * i));
    return out;
}

// An empty result is not itself a failure, because an empty file reads successfully; callers must
// look at error. The decoders then reject the empty data.
std::vector<std::uint8_t> readFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.string();
        return {};
    }
    if (size > kMaxFileBytes) {
        error = file.string() + ": file is too large for a sound";
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    // Also fails when the file became shorter after its size was taken, so a partly filled buffer
    // is not returned.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        error = "cannot read " + file.string();
        return {};
    }
    return bytes;
}

// The map holds shared ownership and nothing here erases from it, so a decoded clip stays in
// memory and later changes to its file are not picked up.
std::map<std::string, std::shared_ptr<const AudioClip>>& clipCache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

// Names stay inside the sounds folder.
bool isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    // Compares whole path parts: "a/../b" is refused, while "a..b" is an ordinary name.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

// The loading context takes precedence over the current world. With none of them the path is
// empty, and names resolve against sounds in the working directory.
std::filesystem::path assetsDirOf(const ParseContext& ctx) {
    if (ctx.library) return ctx.library->assetsDir();
    if (ctx.world) return ctx.world->scenes().assetsDir();
    if (World* w = World::current()) return w->scenes().assetsDir();
    return {};
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate, std::string name)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate), name_(std::move(name)) {}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::vector<std::int16_t> interleaved, int channels,
                                                        int sampleRate, std::string name) {
    // Clamping comes first because the next line divides by channels. That line drops an unpaired
    // sample: 5 stereo samples become 4.
    channels = std::clamp(channels, 1, 2);
    interleaved.resize(interleaved.size() - interleaved.size() % std::size_t(channels));
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(interleaved), channels, std::max(sampleRate, 1), std::move(name)));
}

std::shared_ptr<const AudioClip> AudioClip::fromWav(std::span<const std::uint8_t> bytes, std::string name,
                                                    std::string& error) {
    if (bytes.size() < 12 || !isTag(bytes.data(), "RIFF") || !isTag(bytes.data() + 8, "WAVE")) {
        error = "not a WAV file";
        return nullptr;
    }
    WavFormat format;
    bool haveFormat = false;
    std::size_t pos = 12;
    // Chunks: 4-byte id, 4-byte size, data padded to an even length.
    while (bytes.size() - pos >= 8) {
        const std::uint8_t* head = bytes.data() + pos;
        // The size comes from the file and can be anything up to 4 GiB, so each branch compares it
        // with the bytes left before using it.
        const std::size_t size = readU32(head + 4);
        pos += 8;
        const std::size_t left = bytes.size() - pos;
        if (isTag(head, "fmt ")) {
            if (size > left) {
                error = "fmt chunk runs past the end of the file";
                return nullptr;
            }
            if (std::string e = readWavFormat(bytes.subspan(pos, size), format); !e.empty()) {
                error = e;
                return nullptr;
            }
            haveFormat = true;
        } else if (isTag(head, "data")) {
            if (!haveFormat) {
                error = "data chunk before the fmt chunk";
                return nullptr;
            }
            if (size > left) {
                error = "data chunk runs past the end of the file (truncated?)";
                return nullptr;
            }
            auto samples = toPcm16(bytes.subspan(pos, size), format);
            // Happens when the data chunk is shorter than one frame.
            if (samples.empty()) {
                error = "no samples";
                return nullptr;
            }
            return fromSamples(std::move(samples), format.channels, format.sampleRate, std::move(name));
        }
        if (size > left) break;  // a damaged chunk after which nothing can be found
        // Skips the padding byte too: a 5-byte chunk advances by 6.
        pos += size + (size & 1);
        // An odd last chunk without its padding byte puts pos one past the end. The unsigned
        // subtraction in the loop condition would then wrap to a huge number.
        if (pos > bytes.size()) break;
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return nullptr;
}

namespace {

// libvorbisfile reads through these from a byte span.
struct MemoryStream {
    // Not owned: the bytes must outlive the decoder that reads through this stream.
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Follows fread: counts whole items, not bytes, and returns 0 at the end. With 10 bytes left, a
// request for 3 items of 4 copies 8 bytes and returns 2.
std::size_t readStream(void* out, std::size_t size, std::size_t count, void* stream) {
    auto& m = *static_cast<MemoryStream*>(stream);
    if (size == 0 || m.pos >= m.bytes.size()) return 0;
    const std::size_t n = std::min(count, (m.bytes.size() - m.pos) / size);
    if (n == 0) return 0;
    std::memcpy(out, m.bytes.data() + m.pos, n * size);
    m.pos += n * size;
    return n;
}

int seekStream(void* stream, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<MemoryStream*>(stream);
    const auto size = ogg_int64_t(m.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m.pos) : size;
    // Tested without first adding base and offset, which could overflow. In 100 bytes, -20 from
    // the end lands on 80; the end itself is allowed, and a refused seek leaves pos alone.
    if (offset < -base || offset > size - base) return -1;
    m.pos = std::size_t(base + offset);
    return 0;
}

long tellStream(void* stream) { return long(static_cast<MemoryStream*>(stream)->pos); }

}  // namespace

// Ogg Vorbis through the reference decoder, libvorbisfile, which holds up
// against damaged streams.
std::shared_ptr<const AudioClip> AudioClip::fromOgg(std::span<const std::uint8_t> bytes, std::string name,
                                                    std::string& error) {
    if (bytes.empty()) {
        error = "empty file";
        return nullptr;
    }
    // Repeated from readFile because spans can arrive here without it. It also keeps positions
    // within a 32-bit long, which tellStream returns on some platforms.
    if (bytes.size() > kMaxFileBytes) {
        error = "too large for a sound";
        return nullptr;
    }
    MemoryStream stream{bytes};
    // The close callback is null because the caller owns the bytes and there is nothing to close.
    const ov_callbacks callbacks{readStream, seekStream, nullptr, tellStream};
    OggVorbis_File vf;
    // A failed open releases its own decoder state, so ov_clear is needed only once this has
    // succeeded.
    if (const int code = ov_open_callbacks(&stream, &vf, nullptr, 0, callbacks); code < 0) {
        error = "not an Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1 || info->rate > kMaxSampleRate) {
        ov_clear(&vf);
        error = info && info->channels > 2 ? std::to_string(info->channels) + " channels (mono or stereo only)"
                                           : "unusable stream format";
        return nullptr;
    }
    const int channels = info->channels;
    const int rate = int(info->rate);
    const std::size_t maxSamples = maxSamplesFor(channels, rate);
    std::vector<std::int16_t> samples;
    std::vector<char> block(16384);
    int section = 0;
    bool damaged = false;
    while (samples.size() < maxSamples) {
        // The arguments ask for little-endian, 2-byte, signed samples, matching int16_t on a
        // little-endian host. The result counts bytes, often fewer than the block holds.
        const long got = ov_read(&vf, block.data(), int(block.size()), 0, 2, 1, &section);
        if (got == OV_HOLE) continue;  // a gap in the stream: decoding goes on after it
        if (got < 0) {
            // Samples decoded before the damage are kept and returned as a shorter clip; the flag
            // only chooses the message when there are none.
            damaged = true;
            break;
        }
        if (got == 0) break;
        // A chained stream may change its format; only the first section's is kept.
        const vorbis_info* now = ov_info(&vf, section);
        if (!now || now->channels != channels || now->rate != info->rate) break;
        const std::size_t n = std::size_t(got) / 2;
        const std::size_t at = samples.size();
        samples.resize(at + n);
        std::memcpy(samples.data() + at, block.data(), n * 2);
    }
    ov_clear(&vf);
    if (samples.empty()) {
        error = damaged ? "damaged stream" : "no samples";
        return nullptr;
    }
    if (samples.size() >= maxSamples)
        log("sound: ", name, " is longer than a clip may be (", kMaxDecodedBytes >> 20, " MB decoded); cut there");
    // The last block can overshoot the limit, as 16384 bytes hold up to 8192 samples. Without the
    // min, a shorter sound would be padded with silence.
    samples.resize(std::min(samples.size(), maxSamples));
    return fromSamples(std::move(samples), channels, rate, std::move(name));
}

namespace {

// Decodes each file once per spelling of its name; failures are not kept, so a
// file written later is found.
std::shared_ptr<const AudioClip> loadCached(const std::filesystem::path& file, const std::string& clipName,
                                            std::string& error) {
    // The name is part of the key because the shared clip carries it: "door" and "door.ogg" may be
    // the same file but must keep their own names.
    const std::string key = std::filesystem::absolute(file).lexically_normal().string() + "|" + clipName;
    auto& cache = clipCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    // Kept apart from error, which may already hold text from an earlier call and would then look
    // like a failed read.
    std::string readError;
    const auto bytes = readFile(file, readError);
    if (!readError.empty()) {
        error = readError;
        return nullptr;
    }
    std::string ext = file.extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::string decodeError;
    std::shared_ptr<const AudioClip> clip;
    if (ext == ".wav") clip = AudioClip::fromWav(bytes, clipName, decodeError);
    else if (ext == ".ogg") clip = AudioClip::fromOgg(bytes, clipName, decodeError);
    else decodeError = "not a .wav or .ogg file";
    if (!clip) {
        error = file.string() + ": " + decodeError;
        return nullptr;
    }
    cache.emplace(key, clip);
    return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& file, std::string& error) {
    // The stem names the clip, so sounds/door.ogg loaded here shares its cache entry with
    // named("door").
    return loadCached(file, file.stem().string(), error);
}

std::shared_ptr<const AudioClip> AudioClip::named(const std::filesystem::path& assetsDir, std::string_view name,
                                                  std::string& error) {
    if (!isSafeName(name)) {
        error = "'" + std::string(name) + "' is not a sound name";
        return nullptr;
    }
    const std::filesystem::path base = assetsDir / "sounds" / std::string(name);
    const std::string ext = base.extension().string();
    std::vector<std::filesystem::path> candidates;
    // += appends instead of replacing an extension, so "step.1" tries step.1.ogg, then step.1.wav.
    // "door.wav" is tried as written first, then as door.wav.ogg and door.wav.wav.
    if (ext == ".ogg" || ext == ".wav") candidates.push_back(base);
    candidates.push_back(std::filesystem::path(base) += ".ogg");
    candidates.push_back(std::filesystem::path(base) += ".wav");
    for (const auto& file : candidates) {
        std::error_code ec;
        // The scene's own spelling names the clip, so that it prints back the same.
        if (std::filesystem::is_regular_file(file, ec)) return loadCached(file, std::string(name), error);
    }
    error = "no sound file " + (std::filesystem::path(base) += ".ogg").string() + " or .wav";
    return nullptr;
}

const AudioClip& AudioClipRef::get() const {
    if (!clip_) throw MissingReference("audio clip not set");
    return *clip_;
}

// An empty string means success. The field changes only on "none" or a completed load, so a failed
// parse leaves the previous clip in place.
std::string FieldTraits<AudioClipRef>::parse(AudioClipRef& clip, std::span<const std::string> tokens,
                                             ParseContext& ctx) {
    if (tokens.size() != 1) return "expects one sound name";
    if (tokens[0] == "none") {
        clip.reset();
        return {};
    }
    std::string error;
    auto loaded = AudioClip::named(assetsDirOf(ctx), tokens[0], error);
    if (!loaded) return error;
    clip = std::move(loaded);
    return {};
}

}  // namespace vt
