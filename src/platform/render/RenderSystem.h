#pragma once
// The window and the drawing: an SDL2 window with an OpenGL ES 3.0 context.
// Draws the active camera's view of every MeshRenderer, the particles and then
// the on-screen interface. It never reads SDL events (the input layer does);
// it reads the drawable size each frame and keeps world.screen current.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/World.h"

namespace vt {

struct WindowOptions {
    bool offscreen = false;  // SDL's offscreen video driver: no display needed
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string title = "Vettra";
};

struct RenderStats {
    int objects = 0;      // mesh renderers considered
    int drawn = 0;        // after culling
    int drawCalls = 0;
    int textureBinds = 0;
    int particles = 0;
    int guiItems = 0;
};

class RenderSystem : public System {
public:
    // Null with `error` set when no window or context can be made.
    static std::unique_ptr<RenderSystem> create(World& world, const WindowOptions& options, std::string& error);
    ~RenderSystem() override;

    void beginFrame() override;
    void beforeSceneUnload() override;
    void draw() override;

    // Writes the last drawn frame to a PNG.
    bool screenshot(const std::filesystem::path& png, std::string& error);
    // The last drawn frame, RGBA8, rows bottom-up.
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen()); }
    bool fullscreen() const;
    void setTitle(const std::string& title);
    void* nativeWindow() const;  // the SDL_Window, for the input layer
    const RenderStats& stats() const { return stats_; }
    // Waits until the GPU has finished the frames asked for (timing).
    void finish();
    std::string rendererName() const;  // GL_RENDERER

    struct Impl;

private:
    explicit RenderSystem(World& world);
    void renderFrame();

    World& world_;
    std::unique_ptr<Impl> impl_;
    RenderStats stats_;
};

}  // namespace vt
