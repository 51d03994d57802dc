#include "app/Systems.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/InputCommands.h"
#include "platform/input/InputSystem.h"

namespace vt {

bool installSystems(World& world, const Options& options, std::string& error) {
    const bool headless = options.mode == Options::Mode::Headless;
    registerInputCommands();
    // Frame order: input is polled first; physics then navigation run in the
    // fixed steps; animation after update; audio follows the listener last.
    world.addSystem<InputSystem>(headless ? InputSystem::Source::Virtual : InputSystem::Source::Sdl);
    world.addSystem<AnimationSystem>(world);
    world.addSystem<AudioSystem>(headless ? AudioSystem::Device::Null : AudioSystem::Device::Default);
    if (!headless) {
        error = "drawing is not available yet in this build: run with --headless";
        return false;
    }
    return true;
}

bool quitRequested(World& world) {
    auto* input = world.system<InputSystem>();
    return input && input->quitRequested();
}

void presentFrame(World& world) { world.draw(); }

}  // namespace vt
