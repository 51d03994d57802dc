#pragma once
// Debug lines for the platform log (stderr on desktop). No levels, no file.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace vt {

// Writes one line; control bytes in it (which would move the cursor, clear the
// screen or retitle the terminal) go out escaped as \xNN.
void logLine(std::string_view line);

// text with every control byte (and DEL) written as \xNN.
std::string escapeControls(std::string_view text);

// log("opened ", name, " after ", t, " s")
template <class... Args>
void log(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    logLine(out.str());
}

// Tests and the console can watch the log. Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);
// Whether one of the latest lines logged (the last 10,000) contains `part`.
bool loggedRecently(std::string_view part);
// Silences stderr output (the sink still sees every line).
void setLogToStderr(bool on);

}  // namespace vt
