/*
 * Lets a test see what playback did, through the values left in a component, the calls it recorded
 * and the lines that were logged.
 */
#pragma once
// Shared pieces of the animation tests: a component with animatable fields
// and operations that record their calls, and a log catcher.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

struct AnimProbe : vt::Component {
    float intensity = 0;
    vt::Color tint;
    vt::Vec3 offset{0};
    int count = 0;
    std::vector<std::string> calls;

    void step() { calls.push_back("step"); }
    void land() { calls.push_back("land"); }
    // Stands for an event handler that fails.
    void explode() { throw std::runtime_error("boom"); }
    std::string callList() const {
        std::string s;
        for (const auto& c : calls) s += (s.empty() ? "" : " ") + c;
        return s;
    }
};

// Redirects the program's log for as long as it lives, so two of them must end in reverse order.
// The sink holds its address, so it must stay where it was made.
class LogCapture {
public:
    LogCapture() {
        previous_ = vt::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
        vt::setLogToStderr(false);
    }
    ~LogCapture() {
        vt::setLogToStderr(true);
        vt::setLogSink(std::move(previous_));
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    int count(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    vt::LogSink previous_;
};
