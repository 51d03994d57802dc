/*
 * Lets a developer type script commands into the running game. While the console is open, each
 * update edits the line and draws it with the latest output; Enter passes the line to submit(),
 * which runs it through ScriptRunner and keeps the printed text. Opening releases the mouse, and
 * closing captures it again if it was captured before.
 */
#include "app/DevConsole.h"

#include <sstream>

#include "platform/console/Script.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace vt {

namespace {
constexpr std::size_t kKeptLines = 12;
constexpr int kFontSize = 18;
}  // namespace

void DevConsole::update() {
    if (Input::getButtonDown("console")) {
        open = !open;
        if (open) {
            mouseWasCaptured_ = Input::mouseCaptured();
            Input::setMouseCaptured(false);
        } else if (mouseWasCaptured_) {
            Input::setMouseCaptured(true);
        }
        return;  // the backquote itself is not part of the line
    }
    if (!open) return;
    edit();
    draw();
}

void DevConsole::edit() {
    for (char c : Input::textTyped())
        if (c != '`') line += c;
    if (Input::getKeyDown(Key::Backspace) && !line.empty()) {
        // Remove one UTF-8 character.
        std::size_t n = line.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) --n;
        line.erase(n);
    }
    if (Input::getKeyDown(Key::Enter) && !line.empty()) {
        submit(line);
        line.clear();
    }
}

void DevConsole::submit(const std::string& command) {
    // The echoed command counts towards the 12 kept lines: one that prints 14 lines makes 15, and
    // the oldest three, echo included, are dropped.
    output.push_back("> " + command);
    std::istringstream printed(ScriptRunner::runLine(world(), command));
    for (std::string l; std::getline(printed, l);) output.push_back(l);
    while (output.size() > kKeptLines) output.pop_front();
}

void DevConsole::draw() const {
    const Screen& s = world().screen;
    const float lineHeight = kFontSize * 1.4f * guiScale(s);
    const float height = lineHeight * float(kKeptLines + 1) + 8;
    float y = float(s.height) - lineHeight;
    for (const auto& l : output) {
        Gui::label({8, y - lineHeight, float(s.width) - 16, lineHeight}, l, kFontSize, {0.8f, 0.9f, 0.8f, 1});
        y -= lineHeight;
    }
    // Placed by kKeptLines and not by the lines present, so the input line stays put as output
    // grows.
    Gui::label({8, float(s.height) - height, float(s.width) - 16, lineHeight}, "] " + line + "_", kFontSize,
               {1, 1, 0.6f, 1});
}

VT_COMPONENT(DevConsole) { d.field("open", &DevConsole::open); }

void createDevConsole(World& world) {
    Object* o = world.create("Developer console");
    o->keepAcrossLoads();
    o->add<DevConsole>();
}

}  // namespace vt
