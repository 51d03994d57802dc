#pragma once
// The developer console of a windowed run: the backquote key opens a line at the
// top of the screen that takes the same commands as scenario scripts.
#include <deque>
#include <string>

#include "platform/core/Component.h"

namespace vt {

class DevConsole : public Component {
public:
    bool open = false;
    std::string line;
    std::deque<std::string> output;  // newest last

    void update() override;
    // Runs one command line and keeps what it printed.
    void submit(const std::string& command);

private:
    void edit();
    void draw() const;
    bool mouseWasCaptured_ = false;
};

// Makes the console object, kept across scene loads.
void createDevConsole(World& world);

}  // namespace vt
