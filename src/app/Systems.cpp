#include "app/Systems.h"

#include <chrono>
#include <sstream>

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/console/Console.h"
#include "platform/core/AssetPath.h"
#include "platform/core/World.h"
#include "platform/input/InputCommands.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"

namespace vt {

namespace {

void registerScreenshotCommand() {
    registerConsoleCommand("screenshot", "screenshot FILE.png", 1, 1, [](World& w, std::span<const std::string> a) {
        auto* render = w.system<RenderSystem>();
        if (!render) return CommandResult::usage("screenshot needs a window: run with --offscreen instead of --headless");
        // Pictures go below the folder the game runs in, nowhere else.
        if (!isSafeRelativeName(a[0]) || std::filesystem::path(a[0]).extension() != ".png")
            return CommandResult::usage("screenshot expects a relative FILE.png without '..'");
        std::string error;
        if (!render->screenshot(a[0], error)) return CommandResult::failed("screenshot: " + error);
        return CommandResult::ok("screenshot written to " + a[0]);
    });
    // Draws the current view FRAMES times and prints the frame rate: the drawing
    // benchmark of a place (benchmarks/places.vts).
    registerConsoleCommand("drawfps", "drawfps LABEL [FRAMES]", 1, 2, [](World& w, std::span<const std::string> a) {
        auto* render = w.system<RenderSystem>();
        if (!render) return CommandResult::usage("drawfps needs drawing: run with --offscreen");
        int frames = 120;
        if (a.size() > 1 && (!parseInt(a[1], frames) || frames < 1 || frames > 100000))
            return CommandResult::usage("drawfps expects a frame count of 1 or more");
        render->draw();  // warm: buffers, textures and batches of this view
        render->finish();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) render->draw();
        render->finish();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const RenderStats& st = render->stats();
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(1);
        out << a[0] << ": " << frames / seconds << " fps (" << seconds * 1000.0 / frames << " ms a frame, "
            << st.drawCalls << " draws, " << st.drawn << " objects drawn of " << st.objects << ")";
        return CommandResult::ok(out.str());
    });
}

}  // namespace

bool installSystems(World& world, const Options& options, std::string& error) {
    const bool headless = options.mode == Options::Mode::Headless;
    registerInputCommands();
    registerScreenshotCommand();
    // Frame order: input is polled first; physics then navigation run in the
    // fixed steps; animation after update; audio follows the listener; the
    // window draws last.
    // The window is made first so that a machine without a display is told so at once.
    const bool offscreen = options.mode == Options::Mode::Offscreen;
    std::unique_ptr<RenderSystem> render;
    if (!headless) {
        WindowOptions window;
        window.offscreen = offscreen;
        window.width = options.width;
        window.height = options.height;
        window.fullscreen = options.fullscreen;
        render = RenderSystem::create(world, window, error);
        if (!render) return false;
    }
    world.addSystem<InputSystem>(headless ? InputSystem::Source::Virtual : InputSystem::Source::Sdl);
    world.addSystem<PhysicsSystem>(&world);
    world.addSystem<NavigationSystem>();
    world.addSystem<AnimationSystem>(world);
    world.addSystem<AudioSystem>(headless || offscreen ? AudioSystem::Device::Null : AudioSystem::Device::Default);
    if (render) world.addSystem(std::move(render));
    return true;
}

bool quitRequested(World& world) {
    auto* input = world.system<InputSystem>();
    return input && input->quitRequested();
}

void presentFrame(World& world) {
    auto* input = world.system<InputSystem>();
    auto* render = world.system<RenderSystem>();
    if (input && render && input->fullscreenToggleRequested()) render->toggleFullscreen();
    world.draw();
}

}  // namespace vt
