#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vt {

struct Options {
    enum class Mode { Window, Offscreen, Headless };
    Mode mode = Mode::Window;
    std::string scene;        // empty: the first scene of the build
    std::string script;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string assetsDir;
    float dt = 1.0f / 60;
    long frames = -1;         // -1: until the script ends or the window closes
    long monkey = 0;          // frames of random input (the monkey soak); 0: none
    bool bench = false;
    std::string mapFile;
    std::string checkScene;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool help = false;
    std::string configUrl;  // remote configuration; else $VETTRA_CONFIG_URL
    std::string geoUrl;     // geolocation answer; else $VETTRA_GEO_URL
};

// Parses the command line; false with error set on bad usage.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);
const char* usageText();

}  // namespace vt
