#pragma once

namespace vt {

// The console's player commands: `look YAW PITCH`, `face TARGET` and
// `goto TARGET [DIST]`. They register themselves when the library is linked;
// calling this again is harmless.
void registerPlayerCommands();

}  // namespace vt
