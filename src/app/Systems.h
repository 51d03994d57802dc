#pragma once
#include <string>

#include "app/Options.h"

namespace vt {

class World;

// Installs the engine facilities a run needs: drawing, input and an audio
// device for windows; input and the null audio device for headless runs.
bool installSystems(World& world, const Options& options, std::string& error);
// Per-frame questions the main loop asks of the window layer.
bool quitRequested(World& world);
void presentFrame(World& world);

}  // namespace vt
