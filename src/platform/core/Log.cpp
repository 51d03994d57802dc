/*
 * Each line is escaped once, and the same escaped text then goes to stderr, to a bounded history
 * and to the sink, in that order. Silencing stderr leaves the other two running. The sink, the
 * history and the switch are function-local statics, built on first use, so logging already works
 * while other files' globals are being constructed.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <deque>
#include <string>

namespace vt {
namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
// The latest lines, for scripts that check what was logged.
std::deque<std::string>& recent() {
    static std::deque<std::string> lines;
    return lines;
}
constexpr std::size_t kRecentLines = 10000;
bool& toStderr() {
    static bool on = true;
    return on;
}
}  // namespace

std::string escapeControls(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // The unsigned type matters: bytes from 0x80 up, as in UTF-8 text, pass through unchanged.
        // Byte 0x1b has high nibble 1 and low nibble 11, giving \x1b.
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

void logLine(std::string_view raw) {
    const std::string escaped = escapeControls(raw);
    const std::string_view line = escaped;
    if (toStderr()) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    recent().emplace_back(line);
    // One line goes in per call, so dropping one is enough to hold the limit.
    if (recent().size() > kRecentLines) recent().pop_front();
    if (sink()) sink()(line);
}

bool loggedRecently(std::string_view part) {
    // The history holds escaped text, so a part containing a raw control byte finds nothing.
    for (const std::string& line : recent())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setLogToStderr(bool on) { toStderr() = on; }

}  // namespace vt
