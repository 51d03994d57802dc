#pragma once
// The immediate-mode list of the current frame (shared by label and slider).
// It belongs to the world, as a small system that empties it as each frame begins.
#include <cstdint>

#include "platform/core/World.h"
#include "platform/gui/Gui.h"

namespace vt {

class ImmediateGuiSystem : public System {
public:
    GuiDrawList list;
    int nextId = 0;  // controls are known by their call order within a frame
    int activeSlider = -1;
    int activeFinger = -1;

    void beginFrame() override {
        list.clear();
        nextId = 0;
    }
    void beforeSceneUnload() override { activeSlider = activeFinger = -1; }
};

// The current world's list, made on first use; null without a world.
ImmediateGuiSystem* immediateState();

}  // namespace vt
