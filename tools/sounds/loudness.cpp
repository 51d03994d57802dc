// Prints the integrated loudness (LUFS) and the peak of each sound file, for
// the sound tools:  vettra-loudness FILE...   ->  FILE<TAB>LUFS<TAB>PEAK
#include <cstdio>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Loudness.h"

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::string error;
        auto clip = vt::AudioClip::load(argv[i], error);
        if (!clip) {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 1;
            continue;
        }
        const vt::ClipLevels levels = vt::measureLevels(*clip);
        std::printf("%s\t%.2f\t%.4f\n", argv[i], levels.loudness, levels.peak);
    }
    return status;
}
