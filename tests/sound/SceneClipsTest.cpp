// Every clip a scene names is a file of ours that decodes, sits within the
// loudness band of its group (measured here, on the file) and does not clip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Loudness.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(VETTRA_SOURCE_DIR) / "assets";

// What levels.txt demands of one file. The target is compared directly with the measured loudness;
// the group only appears in the failure message.
struct Level {
    std::string group;
    double target = 0;
};

struct LevelTable {
    double tolerance = 0;
    std::map<std::string, Level> clips;  // by file name
};

// Reads rows of file name, group and target, separated by blanks. If a file is listed twice, the
// later row wins. A missing file or tolerance line leaves the tolerance at 0, which the test
// refuses.
LevelTable readTable() {
    LevelTable t;
    std::ifstream in(kAssets / "sounds" / "levels.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        // Has to come before the comment check below, because this line begins with '#' too. From
        // "# tolerance 2" the two words are discarded and 2 is kept.
        if (line.rfind("# tolerance ", 0) == 0) {
            std::string hash, word;
            s >> hash >> word >> t.tolerance;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::string file;
        Level l;
        s >> file >> l.group >> l.target;
        t.clips[file] = l;
    }
    return t;
}

// Walks the node and its children, and lets the registry tell which fields hold clips, so a new
// clip field is covered once it is registered. emplace keeps the first place found for a name, and
// "none" is no clip.
void collect(const ObjectNode& node, const std::string& file, std::map<std::string, std::string>& clips) {
    for (const auto& c : node.components) {
        const ComponentType* type = Registry::instance().byName(c.type);
        if (!type) continue;
        for (const auto& f : c.fields) {
            const FieldInfo* info = type->field(f.key);
            if (!info || (info->typeName != "audio clip" && info->typeName != "list of audio clip")) continue;
            for (const auto& name : f.args)
                if (name != "none") clips.emplace(name, file + ":" + std::to_string(f.line));
        }
    }
    for (const auto& child : node.children) collect(child, file, clips);
}

// Clip name -> where a scene first names it.
std::map<std::string, std::string> clipsNamedByScenes() {
    std::map<std::string, std::string> clips;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "scenes")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".scene" && ext != ".part" && ext != ".tpl") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        SceneFile parsed;
        std::vector<LoadError> errors;
        const std::string file = fs::relative(entry.path(), kAssets).string();
        parseSceneText(text.str(), file, parsed, errors);
        // Templates are kept apart from the roots, so a clip named only inside one would be missed
        // without the second loop.
        for (const auto& root : parsed.roots) collect(root, file, clips);
        for (const auto& tpl : parsed.templates) collect(tpl->root, file, clips);
    }
    return clips;
}

TEST(SceneClips, EveryClipExistsDecodesAndIsWithinItsLoudnessBand) {
    const LevelTable table = readTable();
    ASSERT_GT(table.tolerance, 0) << "assets/sounds/levels.txt has no tolerance line";
    // Keyed by name, so a clip used in many places is decoded and measured once.
    const auto clips = clipsNamedByScenes();
    // the house names its ambience, music, voices and effects
    ASSERT_GT(clips.size(), 60u);
    for (const auto& [name, where] : clips) {
        SCOPED_TRACE(name + " (named at " + where + ")");
        std::string error;
        auto clip = AudioClip::named(kAssets, name, error);
        // An ASSERT ends the whole test at the first clip that cannot be loaded or has no row,
        // while a wrong level is only noted and the loop goes on.
        ASSERT_TRUE(clip) << error;
        EXPECT_GT(clip->length(), 0.05f);
        // The table is keyed by file name with its extension, but scenes name clips without one.
        // The .ogg is taken if it exists, otherwise the .wav is assumed.
        const std::string file = fs::exists(kAssets / "sounds" / (name + ".ogg")) ? name + ".ogg" : name + ".wav";
        auto row = table.clips.find(file);
        ASSERT_NE(row, table.clips.end()) << file << " is not in assets/sounds/levels.txt";
        const ClipLevels levels = measureLevels(*clip);
        EXPECT_NEAR(levels.loudness, row->second.target, table.tolerance) << "group " << row->second.group;
        EXPECT_LT(levels.peak, 0.999) << "clips";
    }
}

// Checks the meter itself, on which the test above relies. A tenth of the amplitude is 20 *
// log10(0.1) = -20 dB, hence -3.01 becomes -23.01. Silence has no finite level, so it has to read
// -70.
TEST(SceneClips, LoudnessOfKnownSignals) {
    // A full-scale 1 kHz sine reads -3.01 LUFS; 20 dB down, -23; silence reads the floor.
    for (const auto& [amplitude, wanted] : {std::pair{1.0, -3.01}, std::pair{0.1, -23.01}, std::pair{0.0, -70.0}}) {
        const int rate = 48000;
        // Three seconds of mono sound. At 48000 Hz one period of the 1 kHz tone is exactly 48
        // samples.
        std::vector<std::int16_t> pcm(rate * 3);
        for (std::size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = std::int16_t(std::lround(amplitude * 32767 * std::sin(2 * 3.14159265358979 * 1000 * double(i) / rate)));
        auto clip = AudioClip::fromSamples(std::move(pcm), 1, rate, "sine");
        EXPECT_NEAR(measureLevels(*clip).loudness, wanted, 0.1) << "amplitude " << amplitude;
    }
}

}  // namespace
}  // namespace vt
