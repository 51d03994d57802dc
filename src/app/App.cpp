/*
 * Carries out one run of the program, from the options to the exit status. runApp() opens the
 * store, builds the world with its systems, loads the script and the first scene, and then hands
 * over to one mode: map picture, monkey, benchmark or the normal loop. The helpers above it settle
 * where assets, addresses and the first scene come from. Status 0 means success, 1 a run that
 * found a problem, and 2 a run that could not be set up, though a script can end the loop with its
 * own status.
 */
#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/DesktopMouse.h"
#include "app/DevConsole.h"
#include "app/Monkey.h"
#include "app/Systems.h"
#include "enemy/VettraBench.h"
#include "platform/console/Script.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/nav/MapPicture.h"
#include "platform/net/NetSettings.h"
#include "platform/net/WebPages.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

namespace vt {

namespace {

// An explicit directory wins, then a non-empty VETTRA_ASSETS; neither is checked here. Otherwise
// the first candidate holding scenes/build.txt is taken.
fs::path findAssets(const Options& o) {
    if (!o.assetsDir.empty()) return o.assetsDir;
    if (const char* env = std::getenv("VETTRA_ASSETS"); env && *env) return env;
    const fs::path candidates[] = {
        fs::read_symlink("/proc/self/exe").parent_path() / "assets",
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "vettra" / "assets",
#ifdef VETTRA_SOURCE_DIR
        fs::path(VETTRA_SOURCE_DIR) / "assets",
#endif
        fs::current_path() / "assets",
    };
    for (const auto& c : candidates)
        if (fs::exists(c / "scenes" / "build.txt")) return c;
    // With no match the working directory's assets are still named, so that a path is returned in
    // every case.
    return fs::current_path() / "assets";
}

int checkScene(const Options& o) {
    const auto errors = checkSceneFile(o.checkScene, findAssets(o));
    for (const auto& e : errors) std::cout << e.text() << "\n";
    if (errors.empty()) std::cout << o.checkScene << ": no problems\n";
    return errors.empty() ? 0 : 1;
}

// The first scene of the build (the loader) unless another is asked for.
std::string startScene(World& world, const Options& o) {
    if (!o.scene.empty()) return o.scene;
    // The benchmark's route and the map picture are of the house, not the loader.
    if (o.bench || !o.mapFile.empty()) return "Scene";
    const auto& order = world.scenes().buildOrder();
    return order.empty() ? std::string("Scene") : order.front();
}

// The option goes before the environment variable. With neither set the result is empty, which the
// loader takes as "do not fetch".
std::string settingOrEnv(const std::string& value, const char* env) {
    if (!value.empty()) return value;
    const char* e = std::getenv(env);
    return e ? std::string(e) : std::string();
}

void setWebAddresses(const Options& o) {
    WebAddresses::configUrl = settingOrEnv(o.configUrl, "VETTRA_CONFIG_URL");
    WebAddresses::geoUrl = settingOrEnv(o.geoUrl, "VETTRA_GEO_URL");
    WebPages::useSystemBrowser = o.mode == Options::Mode::Window;
}

void openStore(const Options& o) {
    const fs::path dir = o.dataDir.empty() ? defaultDataDir() : fs::path(o.dataDir);
    setPrefs(Store::open(dir));
}

int runBench(World& world, const Options& o) {
    // Zero or a negative limit becomes 10000, so the list of times is never empty when it is
    // indexed below.
    const long frames = o.frames > 0 ? o.frames : 10000;
    std::vector<double> ms;
    ms.reserve(std::size_t(frames));
    for (long i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        world.frame(o.dt);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    // With 10000 frames this is index 9900 of the sorted times, and the median is index 5000. A
    // single frame gives index 0 for both.
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    std::printf("frames=%ld scene=%s\n", frames, world.sceneName().c_str());
    std::printf("frame_ms median=%.3f p99=%.3f\n", median, p99);
    return 0;
}

// Frames until the script ends, the frame limit is reached or the window closes.
int mainLoop(World& world, const Options& o, ScriptRunner* runner) {
    const bool headless = o.mode == Options::Mode::Headless;
    const bool fixedStep = o.mode != Options::Mode::Window;
    // A negative frame count means no limit, so a headless run with no script either would have
    // nothing set to end it.
    if (headless && !runner && o.frames < 0) {
        std::cerr << "vettra: --headless needs --script FILE or --frames N\n";
        return 2;
    }
    auto last = std::chrono::steady_clock::now();
    for (long frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        // The script moves on before the frame is run, so input it gives can act in that same
        // frame. When it has ended, its status is returned without another frame.
        if (runner && !runner->advance()) return runner->exitCode();
        float dt = o.dt;
        if (!fixedStep) {
            const auto now = std::chrono::steady_clock::now();
            // Real time is kept between 0.5 ms and 100 ms: after a stall of 2 s the game moves on
            // by 0.1 s, not by 2 s in one step.
            dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0005f, 0.1f);
            last = now;
        }
        world.frame(dt);
        if (!headless) presentFrame(world);
        if (quitRequested(world)) break;
    }
    // Reached when the frame limit or a quit ended the loop first. A script that is still waiting
    // has not met its condition, so the run counts as failed.
    if (runner && !runner->finished()) {
        const std::string at = runner->waitingAt();
        std::cout << (at.empty() ? o.script : at) << ": the script was still waiting when "
                  << (quitRequested(world) ? "the game quit" : std::to_string(o.frames) + " frames had run") << "\n";
        return 1;
    }
    return runner ? runner->exitCode() : 0;
}

}  // namespace

int runApp(const Options& o) {
    if (!o.checkScene.empty()) return checkScene(o);

    // Comes after the scene check, so that checking a file does not open the player's store.
    openStore(o);
    World world(findAssets(o));
    // Seeded before the scene loads, so that numbers drawn while loading already follow the seed.
    if (o.seedGiven) world.random.seed(o.seed);
    registerBuiltinConsoleCommands();

    Options effective = o;
    // The benchmark and the map picture need no window, whatever mode was asked for. Systems, web
    // pages and the main loop must therefore be given this copy, not the original options.
    if (o.bench || !o.mapFile.empty()) effective.mode = Options::Mode::Headless;
    std::string error;
    if (!installSystems(world, effective, error)) {
        std::cerr << "vettra: " << error << "\n";
        return 2;
    }

    std::unique_ptr<ScriptRunner> runner;
    if (!o.script.empty()) {
        Script script;
        if (!loadScriptFile(o.script, script, error)) {
            std::cerr << escapeControls(error) << "\n";
            return 2;
        }
        runner = std::make_unique<ScriptRunner>(world, std::move(script), std::cout);
    }

    // Must come before the loader scene starts, because the loader reads both addresses as it
    // goes.
    setWebAddresses(effective);
    const std::string scene = startScene(world, o);
    if (!world.loadSceneNow(scene)) {
        std::cerr << "vettra: cannot load scene '" << scene << "'\n";
        return 2;
    }
    if (!o.mapFile.empty()) {
        if (!renderMapPicture(world, o.mapFile, error)) {
            std::cerr << "vettra: " << error << "\n";
            return 1;
        }
        std::cout << "map of " << scene << " written to " << o.mapFile << "\n";
        return 0;
    }
    if (o.monkey > 0) {
        if (o.mode != Options::Mode::Headless) {
            std::cerr << "vettra: --monkey runs with --headless\n";
            return 2;
        }
        return runMonkey(world, o.monkey, o.dt, o.seed);
    }
    if (o.bench) {
        runVettraBenchRoute(world);  // the player runs a round of the house with Vettra after him
        return runBench(world, o);
    }
    // Both objects are kept across scene loads, so making them once here serves the whole run.
    if (effective.mode == Options::Mode::Window) {
        createDevConsole(world);
        createDesktopMouse(world);
    }
    return mainLoop(world, effective, runner.get());
}

}  // namespace vt
