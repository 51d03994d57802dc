/*
 * Turns the command line into the Options a run is started with, and holds the help text.
 * parseOptions walks the arguments once from left to right: switches set a field at once, options
 * with a value fetch it through needValue, and numbers are checked against their range. The first
 * mistake ends the walk with a message in error and the result false, and fields set before it
 * stay set. A repeated option overwrites the earlier one.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/core/FieldTraits.h"

namespace vt {

// The text is a raw string literal, so its line breaks and indentation are printed as written. The
// defaults quoted in it, such as 1280x720, are typed by hand and have to follow the initialisers
// in Options.
const char* usageText() {
    return R"(Usage: vettra [options]

Play:
  (no options)           open a window and play: the loader, then the title screen
  --scene NAME           start in scene NAME (Loader, Menu, Scene, EndScene)
  --config-url URL       where the loader fetches the advertising configuration
                         (http or https; default $VETTRA_CONFIG_URL; unset: none)
  --geo-url URL          where the loader asks for the player's country
                         (default $VETTRA_GEO_URL; unset: not asked)
  --width W --height H   window size in pixels (default 1280x720)
  --fullscreen           start in fullscreen (F11 or Alt+Enter toggles)
  --offscreen            draw without a display (for screenshots on a headless machine)
  --headless             no window, no audio device, fixed frame time

Scripts and tools:
  --script FILE          play a console script (see tests/scenarios/); exit 0 when every
                         expect holds, 1 when one fails, 2 on a bad script
  --frames N             stop after N frames
  --monkey N             (with --headless) play N frames of random touches, sticks, keys and
                         buttons; exit 1 if the player or Vettra leaves the world
  --dt SECONDS           frame time of headless and offscreen runs (default 0.016667)
  --seed N               seed the random generator (repeatable runs)
  --data-dir DIR         where the settings are stored (default $XDG_DATA_HOME/vettra,
                         else ~/.local/share/vettra)
  --assets DIR           the game's assets folder (default: found next to the program)
  --check-scene FILE     report every problem in a scene file; exit 1 if there is one
  --map FILE.png         draw a top-down map of the scene (walls, navmesh, named points)
  --bench                play the house headless and print the per-frame cost:
                         frame_ms median=... p99=...
  --help                 this text
)";
}

namespace {

// Takes the argument after argv[i] into out and moves i onto it, so the caller's loop goes on
// behind the value. The value is not inspected: --scene --headless makes the scene name
// --headless.
bool needValue(int& i, int argc, char** argv, std::string& out, std::string& error) {
    if (i + 1 >= argc) {
        error = std::string(argv[i]) + " needs a value";
        return false;
    }
    out = argv[++i];
    return true;
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string v;
        int n = 0;
        float f = 0;
        // Help does not end the walk: --help followed by an unknown option still fails. Of
        // --headless and --offscreen the later one wins, as both write mode.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.mode = Options::Mode::Headless;
        else if (a == "--offscreen") o.mode = Options::Mode::Offscreen;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--bench") o.bench = true;
        else if (a == "--scene") {
            if (!needValue(i, argc, argv, o.scene, error)) return false;
        } else if (a == "--script") {
            if (!needValue(i, argc, argv, o.script, error)) return false;
        } else if (a == "--data-dir") {
            if (!needValue(i, argc, argv, o.dataDir, error)) return false;
        } else if (a == "--assets") {
            if (!needValue(i, argc, argv, o.assetsDir, error)) return false;
        } else if (a == "--config-url") {
            if (!needValue(i, argc, argv, o.configUrl, error)) return false;
        } else if (a == "--geo-url") {
            if (!needValue(i, argc, argv, o.geoUrl, error)) return false;
        } else if (a == "--map") {
            if (!needValue(i, argc, argv, o.mapFile, error)) return false;
        } else if (a == "--check-scene") {
            if (!needValue(i, argc, argv, o.checkScene, error)) return false;
        } else if (a == "--seed") {
            if (!needValue(i, argc, argv, v, error)) return false;
            // For an unsigned type from_chars takes no sign, and it stops at the first character
            // that is no digit: 12x stops at x, so end is not the end of v and the seed is
            // refused. A number above 2^64-1 sets ec.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size())
                return error = "--seed expects a whole number from 0 to 18446744073709551615, got '" + v + "'", false;
            o.seedGiven = true;
        } else if (a == "--dt") {
            if (!needValue(i, argc, argv, v, error)) return false;
            // The comma operator assigns the message first and then returns false.
            if (!parseFloat(v, f) || f <= 0 || f > 1) return error = "--dt expects seconds in (0, 1]", false;
            o.dt = f;
        } else if (a == "--frames") {
            if (!needValue(i, argc, argv, v, error)) return false;
            // 0 is allowed; -1, the default for no limit, cannot be given here.
            if (!parseInt(v, n) || n < 0) return error = "--frames expects a whole number >= 0", false;
            o.frames = n;
        } else if (a == "--monkey") {
            if (!needValue(i, argc, argv, v, error)) return false;
            if (!parseInt(v, n) || n < 1) return error = "--monkey expects a number of frames >= 1", false;
            o.monkey = n;
        } else if (a == "--width" || a == "--height") {
            if (!needValue(i, argc, argv, v, error)) return false;
            // Both sizes share one check: 64 and 16384 pass, 63 and 16385 do not.
            if (!parseInt(v, n) || n < 64 || n > 16384) return error = a + " expects pixels", false;
            (a == "--width" ? o.width : o.height) = n;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

}  // namespace vt
