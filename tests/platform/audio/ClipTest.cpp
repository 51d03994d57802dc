/*
 * Tests how sounds are decoded from WAV and Ogg Vorbis, found by name and assigned through scene
 * files. makeWav builds small WAV files in memory at fixed offsets, so a test can spoil one header
 * field and expect one message. Ogg input is read from the test data folder; where a page is
 * altered, its checksum is computed again so that the change gets as far as the decoder. The later
 * tests go through load, named and buildScene to cover caching, the choice between formats, and
 * errors that name the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"

using namespace vt;

namespace {

// Writes low byte first, the order both RIFF and Ogg use. It overwrites in place, so the buffer
// must already reach past `at + 1`.
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}
std::uint32_t readU32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Each byte is widened before shifting. A plain byte would be promoted to signed int, and
    // shifting 0x80 or more left by 24 would run into the sign bit.
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

// A canonical 44-byte-header WAV: RIFF, fmt at 12 (its fields at 20..35), data header at 36.
std::vector<std::uint8_t> makeWav(const std::vector<std::uint8_t>& data, int channels = 1, int bits = 16,
                                  int rate = 22050) {
    std::vector<std::uint8_t> b(44);
    std::copy_n("RIFF", 4, b.begin());
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36, plus the data. With 16 data bytes
    // it is 52 in a file of 60.
    put32(b, 4, std::uint32_t(36 + data.size()));
    std::copy_n("WAVEfmt ", 8, b.begin() + 8);
    put32(b, 16, 16);
    // Format tag 1 means PCM.
    put16(b, 20, 1);
    put16(b, 22, std::uint16_t(channels));
    put32(b, 24, std::uint32_t(rate));
    // Bytes per second: 22050 * 1 * 16 / 8 = 44100 with the default arguments.
    put32(b, 28, std::uint32_t(rate * channels * bits / 8));
    // Bytes per frame over all channels: 2 for 16-bit mono.
    put16(b, 32, std::uint16_t(channels * bits / 8));
    put16(b, 34, std::uint16_t(bits));
    std::copy_n("data", 4, b.begin() + 36);
    put32(b, 40, std::uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::vector<std::uint8_t> kEightFrames(16, 0x10);  // 8 mono 16-bit frames

// Ogg pages carry a CRC: a damaged header must still pass it to reach the decoder.
std::uint32_t oggCrc(std::span<const std::uint8_t> page) {
    // Ogg's variant starts at 0, takes the highest bit first and has no final inversion, so the
    // common zip CRC-32 would not match. The page's own checksum field must be zero while this
    // runs.
    std::uint32_t crc = 0;
    for (std::uint8_t byte : page) {
        crc ^= std::uint32_t(byte) << 24;
        for (int k = 0; k < 8; ++k) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// The comment header (second page) made to claim about two billion comments.
std::vector<std::uint8_t> withHugeCommentCount(std::vector<std::uint8_t> ogg) {
    // A page header has 27 fixed bytes, the last of which counts the segments, then one length
    // byte per segment. With one segment the second page starts at 27 + 1 + 30 = 58.
    const std::size_t page = 27 + ogg[26] + 30;  // the first page: one segment, the 30-byte id header
    const std::size_t segments = ogg[page + 26];
    const std::size_t body = page + 27 + segments;
    EXPECT_EQ(std::string(ogg.begin() + std::ptrdiff_t(body) + 1, ogg.begin() + std::ptrdiff_t(body) + 7), "vorbis");
    EXPECT_EQ(ogg[body], 3) << "the comment header starts the second page";
    std::size_t pageSize = 27 + segments;
    // The page's body length is stored nowhere as one number. It is the sum of the segment length
    // bytes.
    for (std::size_t i = 0; i < segments; ++i) pageSize += ogg[page + 27 + i];
    // The body opens with a type byte and the six letters "vorbis", so the vendor length sits at
    // 7, the vendor text at 11, and the comment count right after that text.
    const std::uint32_t vendor = readU32At(ogg, body + 7);
    put32(ogg, body + 11 + vendor, 0x7fffffff);
    // The checksum is defined over the page with this field zeroed, so it has to be cleared before
    // the new value is computed.
    put32(ogg, page + 22, 0);
    put32(ogg, page + 22, oggCrc(std::span(ogg).subspan(page, pageSize)));
    return ogg;
}

// Holds a list of clips, so a scene line with several names can be tested against a vector field.
struct FootstepClips : Component {
    std::vector<AudioClipRef> steps;
};

}  // namespace

VT_COMPONENT(FootstepClips) { d.field("steps", &FootstepClips::steps); }

TEST(audioClip, DecodesAGeneratedSoundAndCachesIt) {
    const auto file = test::assetsDir() / "sounds" / "door_open.wav";
    std::string error;
    auto clip = AudioClip::load(file, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 22050);
    // The generated file is a 44-byte header followed by 2-byte mono samples, so its size alone
    // gives the frame count.
    EXPECT_EQ(clip->frames(), (std::filesystem::file_size(file) - 44) / 2);
    EXPECT_NEAR(clip->length(), double(clip->frames()) / 22050, 1e-6);
    EXPECT_GT(clip->length(), 0.5f);

    // The first load went by path and this one goes by name, yet both must return the same clip
    // object.
    auto again = AudioClip::named(test::assetsDir(), "door_open", error);
    EXPECT_EQ(again, clip) << "decoded once";
    EXPECT_EQ(again->name(), "door_open");
}

TEST(audioClip, EightBitAndStereoBecomeSixteenBit) {
    std::string error;
    // 8-bit is unsigned around 128; stereo frames are left, right.
    auto clip = AudioClip::fromWav(makeWav({0, 128, 255, 128}, 2, 8), "x", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), 2u);
    // Each 8-bit value maps to (v - 128) * 256: 0 gives -32768, 128 gives 0, and 255 gives 127 *
    // 256 = 32512, not the full 32767.
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{-32768, 0, 32512, 0}));

    // Little-endian pairs: 01 80 is 0x8001, or -32767, and ff 7f is 0x7fff, or 32767.
    clip = AudioClip::fromWav(makeWav({0x01, 0x80, 0xff, 0x7f}), "y", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{-32767, 32767}));
}

TEST(audioClip, SkipsUnknownChunksAndOddPadding) {
    auto wav = makeWav(kEightFrames);
    // A 3-byte "LIST" chunk (padded to 4) between fmt and data.
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the fmt chunk ends. The size field says 3, so a reader that ignored the
    // padding byte would look for "data" one byte early. The RIFF size at offset 4 keeps its old
    // value, so the test also needs the decoder to tolerate that.
    wav.insert(wav.begin() + 36, list.begin(), list.end());
    std::string error;
    auto clip = AudioClip::fromWav(wav, "x", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), 8u);
}

TEST(audioClip, MalformedWavIsAnErrorNotACrash) {
    // `damage` edits a valid file in place, and `error` is a fragment the message must contain.
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* error;
    };
    // Each edit leaves the other fields alone, and the message must still name the edited one: 24
    // bits is set while the block size stays 2, and the text must say "24-bit". Overwriting the
    // first letter of a chunk's id turns it into an unknown chunk, which gets skipped. Spoiling
    // "fmt " this way makes "data" come first.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "not a WAV"},
        {"not RIFF", [](auto& b) { b[0] = 'X'; }, "not a WAV"},
        {"fmt size past the end", [](auto& b) { put32(b, 16, 0x7fffffff); }, "fmt chunk runs past"},
        {"fmt too short", [](auto& b) { put32(b, 16, 8); }, "too short"},
        {"float samples", [](auto& b) { put16(b, 20, 3); }, "not PCM"},
        {"24-bit", [](auto& b) { put16(b, 34, 24); }, "24-bit"},
        {"six channels", [](auto& b) { put16(b, 22, 6); }, "6 channels"},
        {"zero rate", [](auto& b) { put32(b, 24, 0); }, "sample rate"},
        {"huge rate", [](auto& b) { put32(b, 24, 0xffffffff); }, "sample rate"},
        {"block size lies", [](auto& b) { put16(b, 32, 7); }, "block size"},
        {"data size past the end", [](auto& b) { put32(b, 40, 0xffffffff); }, "truncated"},
        {"no data chunk", [](auto& b) { b[36] = 'x'; }, "no data"},
        {"data before fmt", [](auto& b) { b[12] = 'x'; }, "before the fmt"},
        {"no fmt chunk", [](auto& b) { b.resize(12); }, "no fmt"},
        {"no samples",
         [](auto& b) {
             b.resize(44);
             put32(b, 40, 0);
         },
         "no samples"},
    };
    for (const auto& c : cases) {
        // A fresh file for each case keeps one case's damage out of the next.
        auto wav = makeWav(kEightFrames);
        c.damage(wav);
        std::string error;
        EXPECT_FALSE(AudioClip::fromWav(wav, "bad", error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(audioClip, EveryTruncationOfAWavIsRejected) {
    const auto wav = makeWav(kEightFrames);
    // Stops one byte short of the full 60, since the whole file is valid. Cuts below 44 bytes
    // break the headers, and longer ones leave less data than the 16 bytes declared.
    for (std::size_t n = 0; n < wav.size(); ++n) {
        std::string error;
        EXPECT_FALSE(AudioClip::fromWav(std::span(wav).first(n), "cut", error)) << n << " bytes";
        EXPECT_FALSE(error.empty());
    }
}

TEST(audioClip, DecodesOggVorbisAndRejectsDamagedStreams) {
    std::string error;
    auto clip = AudioClip::load(test::dataDir() / "tone_stereo.ogg", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_NEAR(clip->length(), 0.5, 0.01);

    const auto bytes = readBytes(test::dataDir() / "tone_stereo.ogg");
    std::vector<std::uint8_t> garbage(bytes.size());
    // Multiplication binds tighter than the shift. The bytes look random but are the same on each
    // run, so a failure can be repeated.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = std::uint8_t(i * 2654435761u >> 13);
    EXPECT_FALSE(AudioClip::fromOgg(garbage, "garbage", error));
    EXPECT_FALSE(error.empty());
    // Headers that lie about their sizes are refused, not trusted.
    const auto lying = withHugeCommentCount(bytes);
    EXPECT_FALSE(AudioClip::fromOgg(lying, "lying", error));
    // A stream cut short decodes what is there, or fails; it never reads past the end.
    for (std::size_t n : {std::size_t(0), std::size_t(27), std::size_t(200), bytes.size() / 2}) {
        auto cut = AudioClip::fromOgg(std::span(bytes).first(n), "cut", error);
        // Both outcomes are allowed, but a clip that does come back must be shorter than the full
        // one.
        if (cut) {
            EXPECT_LT(cut->length(), clip->length());
        }
    }
}

TEST(audioClip, EmptyOggIsAnError) {
    std::string error;
    EXPECT_FALSE(AudioClip::load(test::dataDir() / "empty.ogg", error));
    EXPECT_NE(error.find("empty.ogg"), std::string::npos) << error;
}

TEST(audioClip, HighRateClipsStopAtTheDecodedByteCap) {
    // 90 s of mono at 192 kHz would decode to 33 MB.
    std::string error;
    auto clip = AudioClip::load(test::dataDir() / "long_192k.ogg", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sampleRate(), 192000);
    // Samples are 2 bytes each and the cap is 32 MiB, or 33554432 bytes. At 192000 samples a
    // second that is about 87.4 s, which is why the clip may fall short of 90 s but must pass 80.
    EXPECT_LE(clip->samples().size() * 2, std::size_t(32u << 20));
    EXPECT_GT(clip->length(), 80.0f);
}

TEST(audioClip, FileErrorsNameTheFile) {
    std::string error;
    EXPECT_FALSE(AudioClip::named(test::assetsDir(), "no_such_sound", error));
    // When no file of that name exists, the message gives the .ogg path.
    EXPECT_NE(error.find("no_such_sound.ogg"), std::string::npos) << error;
    EXPECT_FALSE(AudioClip::named(test::assetsDir(), "../scenes/x", error));
    EXPECT_NE(error.find("not a sound name"), std::string::npos) << error;

    const auto dir = std::filesystem::temp_directory_path() / "vettra_audio_clip_test";
    std::filesystem::create_directories(dir / "sounds");
    // The file has the RIFF and WAVE marks but only four bytes after them, too few for an 8-byte
    // chunk header.
    std::ofstream(dir / "sounds" / "broken.wav") << "RIFF....WAVEjunk";
    EXPECT_FALSE(AudioClip::named(dir, "broken", error));
    EXPECT_NE(error.find("broken.wav"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

TEST(audioClip, OggIsPreferredOverWavOfTheSameName) {
    const auto dir = std::filesystem::temp_directory_path() / "vettra_audio_prefer_test";
    std::filesystem::create_directories(dir / "sounds");
    // A failed ASSERT returns before the folder is removed, so a later run may find old copies
    // here. Overwriting lets it go on.
    std::filesystem::copy_file(test::dataDir() / "tone_stereo.ogg", dir / "sounds" / "both.ogg",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(test::assetsDir() / "sounds" / "pickup.wav", dir / "sounds" / "both.wav",
                               std::filesystem::copy_options::overwrite_existing);
    std::string error;
    auto clip = AudioClip::named(dir, "both", error);
    ASSERT_TRUE(clip) << error;
    // The two files differ in sample rate, so the rate tells which one was decoded: 44100 is the
    // Ogg, 22050 the WAV.
    EXPECT_EQ(clip->sampleRate(), 44100);
    // A name with its extension picks that file and bypasses the preference.
    clip = AudioClip::named(dir, "both.wav", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sampleRate(), 22050);
    std::filesystem::remove_all(dir);
}

TEST(audioClip, SceneFilesNameClipsAndReportMissingOnes) {
    World world(test::assetsDir());
    SceneFile scene;
    std::vector<LoadError> errors;
    parseSceneText("object Door\n"
                   "  component AudioSource\n"
                   "    clip door_open\n"
                   "    volume 1.5\n"
                   "    rolloff linear\n"
                   "object Feet\n"
                   "  component FootstepClips\n"
                   "    steps footstep_wood1 footstep_wood2 footstep_wood3\n"
                   "object Broken\n"
                   "  component AudioSource\n"
                   "    clip no_such_sound\n",
                   "test.scene", scene, errors);
    // Parsing checks only the text, so the missing sound does not show up until buildScene
    // resolves it.
    ASSERT_TRUE(errors.empty());
    errors = buildScene(world, scene);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 11);
    EXPECT_NE(errors[0].message.find("no_such_sound.ogg"), std::string::npos) << errors[0].message;

    auto* door = world.find("Door")->get<AudioSource>();
    ASSERT_TRUE(door->clip);
    EXPECT_EQ(door->clip.name(), "door_open");
    EXPECT_EQ(float(door->volume), 1.0f) << "volumes clamp to 0..1";
    EXPECT_EQ(door->rolloff, AudioRolloff::Linear);
    const FieldInfo* field = door->type()->field("clip");
    EXPECT_EQ(field->format(*door), "door_open");
    ParseContext ctx{&world};
    const std::vector<std::string> none{"none"};
    // parse returns an error text, so an empty string means success. The word "none" clears the
    // reference.
    EXPECT_EQ(field->parse(*door, none, ctx), "");
    EXPECT_FALSE(door->clip);
    // The failed clip does not stop the build: the object and its AudioSource exist, with the clip
    // left empty.
    EXPECT_FALSE(world.find("Broken")->get<AudioSource>()->clip);

    const auto& steps = world.find("Feet")->get<FootstepClips>()->steps;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[2].name(), "footstep_wood3");
}

TEST(audioClip, VolumeClampsSoFadesEndExactly) {
    Volume v = 0.1f;
    // 0.1 - 0.3 would be -0.2. Clamping gives exactly 0, so a fade that waits for zero ends.
    v -= 0.3f;
    EXPECT_EQ(float(v), 0.0f);
    v += 2;
    EXPECT_EQ(float(v), 1.0f);
    // Comparisons with NaN are false, so a plain range check could let it through. Volume turns it
    // into silence.
    v = std::nanf("");
    EXPECT_EQ(float(v), 0.0f);
}
