#pragma once

namespace vt {

// The drawable size in pixels. The window keeps it current; headless runs keep
// the default so that interface layout and hit tests behave the same.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96;
};

}  // namespace vt
