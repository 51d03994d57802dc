#pragma once
#include "app/Options.h"

namespace vt {

// Runs the game (or one of its tools) as the options say; returns the exit status.
int runApp(const Options& options);

}  // namespace vt
