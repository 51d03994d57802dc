#pragma once

namespace vt {

// The console's input commands: `axis NAME VALUE`, `tap TARGET`, `press TARGET`
// and `release TARGET`. Call once at start-up; they replace the parser's
// placeholders of the same names.
void registerInputCommands();

}  // namespace vt
