#include "app/Systems.h"

#include "platform/core/World.h"

namespace vt {

bool installSystems(World& world, const Options& options, std::string& error) {
    (void)world;
    if (options.mode == Options::Mode::Window || options.mode == Options::Mode::Offscreen) {
        error = "drawing is not available yet in this build: run with --headless";
        return false;
    }
    return true;
}

bool quitRequested(World&) { return false; }

void presentFrame(World& world) { world.draw(); }

}  // namespace vt
