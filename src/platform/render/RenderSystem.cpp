/*
 * Opens an SDL window with an OpenGL ES 3.0 context and draws the world's frames with it. create()
 * builds the object, runs Impl::init and then sets up what needs a live context. After that,
 * beginFrame() publishes the drawable size to the world and draw() paints the scene, then the GUI
 * over it. A window draws to the default framebuffer and swaps; offscreen mode draws into its own
 * framebuffer and leaves a fence that the next draw waits on. readPixels() reuses that offscreen
 * picture or draws again.
 */
#include "platform/render/RenderSystem.h"

#include <atomic>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/Log.h"
#include "platform/core/SceneFile.h"
#include "platform/gui/Font.h"
#include "platform/gui/Image.h"
#include "platform/render/RenderImpl.h"

namespace vt {

void pinLoadedLibrariesForLeakReports();  // SanitizerSupport.cpp

namespace {

std::atomic<std::uint64_t> gNextRenderId{1};

// GL drivers (software ones above all) allocate and free large blocks every
// frame; handing them back to the system each time costs a page fault per page
// on the next frame. Keep them in the process instead.
void keepLargeAllocations() {
#if defined(__GLIBC__)
    // The static initialiser runs once per process, however many render systems are made.
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        return true;
    }();
    (void)done;
#endif
}

// Call it right after the failing SDL call; a later failure replaces the text.
std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown error";
}

}  // namespace

// On failure the members set so far stay as they are, and the destructor, run when create() drops
// the object, frees just those.
bool RenderSystem::Impl::init(const WindowOptions& options, std::string& error) {
    // The driver is chosen when video starts. Offscreen overrides whatever
    // SDL_VIDEODRIVER says; a window goes back to the environment's choice.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // GLES through EGL on X11 too: the same path as the phone.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    const std::string noDisplay =
        "No display is available: run with --offscreen (draws without a display) or --headless (no drawing).";
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = "cannot open a window: " + sdlError() + (options.offscreen ? std::string(".") : ". " + noDisplay);
            return false;
        }
        // Set when this call started video, so the destructor does not shut down a subsystem that
        // was already running.
        ownsVideo = true;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // With no display SDL quietly falls back to drawing nowhere: a window nobody sees is an error.
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        error = "cannot open a window: SDL found no display (video driver '" + driver + "'). " + noDisplay;
        return false;
    }
    if (options.offscreen && driver != "offscreen")
        log("render: SDL video already runs on '", driver, "'; drawing offscreen into our own framebuffer");
    // These must precede SDL_CreateWindow and the context, since SDL reads them when it makes the
    // two.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, options.width), std::max(1, options.height), flags);
    if (!window) {
        error = "cannot create the window: " + sdlError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = "cannot create an OpenGL ES 3.0 context: " + sdlError();
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    pinLoadedLibrariesForLeakReports();
    offscreen = options.offscreen;
    // -1 asks for adaptive sync, which a driver may refuse; then plain vertical sync is set.
    if (!options.offscreen && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (options.offscreen) SDL_GL_SetSwapInterval(0);
    if (!buildPrograms(error)) return false;
    updateDrawableSize();
    return true;
}

// Offscreen, the framebuffer is made on first use and its storage remade when the size changes.
// targetWidth starts at 0 and width is at least 1, so the first call does reach the storage step.
void RenderSystem::Impl::bindTarget() {
    if (!offscreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (!fbo) {
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (targetWidth == width && targetHeight == height) return;
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    targetWidth = width;
    targetHeight = height;
    // New storage has undefined contents, so readPixels must draw before reading.
    framePresent = false;
}

void RenderSystem::Impl::updateDrawableSize() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (getenv("VT_TINY")) { width = 64; height = 36; }
    // A size of 0 by 0 would match the initial target size and leave the offscreen framebuffer
    // without storage.
    width = std::max(1, width);
    height = std::max(1, height);
}

RenderSystem::RenderSystem(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}

// Order matters: GL objects go while their context is current, then the context, the window and
// last the video subsystem. The null checks cover an init that stopped halfway.
RenderSystem::~RenderSystem() {
    if (impl_->context) {
        SDL_GL_MakeCurrent(impl_->window, impl_->context);
        impl_->destroyGl();
        SDL_GL_DeleteContext(impl_->context);
    }
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<RenderSystem> RenderSystem::create(World& world, const WindowOptions& options, std::string& error) {
    keepLargeAllocations();
    std::unique_ptr<RenderSystem> rs(new RenderSystem(world));
    rs->impl_->id = gNextRenderId++;
    if (!rs->impl_->init(options, error)) return nullptr;
    const auto assets = world.scenes().assetsDir();
    rs->impl_->textures = std::make_unique<TextureCache>(assets / "textures");
    rs->impl_->textures->init();
    // A font shipped with the game wins over the system's.
    const auto shipped = assets / "fonts" / "DejaVuSans.ttf";
    // Without the empty check, an unset assets directory would make the path relative and could
    // pick a font from the working directory.
    if (!assets.empty() && std::filesystem::exists(shipped)) Fonts::instance().setFontFile(shipped);
    // Set here too, so code that asks before the first beginFrame() gets the real size.
    world.screen.width = rs->impl_->width;
    world.screen.height = rs->impl_->height;
    log("render: ", rs->rendererName(), ", ", rs->impl_->width, "x", rs->impl_->height, " on SDL video '",
        SDL_GetCurrentVideoDriver(), "'");
    return rs;
}

std::string RenderSystem::rendererName() const {
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(r ? r : "?") + " (" + (v ? v : "?") + ")";
}

void RenderSystem::beginFrame() {
    impl_->updateDrawableSize();
    world_.screen.width = impl_->width;
    world_.screen.height = impl_->height;
}

void RenderSystem::beforeSceneUnload() { impl_->guiTextures.clear(); }

// Draws without swapping, so readPixels can call it as well. The size is read again because the
// window may have changed since beginFrame().
void RenderSystem::renderFrame() {
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    impl_->updateDrawableSize();
    world_.screen.width = impl_->width;
    world_.screen.height = impl_->height;
    impl_->bindTarget();
    stats_ = {};
    impl_->drawScene(world_, stats_);
    impl_->drawGui(world_, stats_);
    impl_->framePresent = true;
}

void RenderSystem::Impl::waitForPreviousFrame() {
    if (!frameFence) return;
    constexpr GLuint64 kOneSecond = 1'000'000'000;
    // The flush bit sends the fence to the GPU; unflushed, it might never signal. A timeout waits
    // another second, while any other result, failure included, ends the loop.
    while (glClientWaitSync(frameFence, GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(frameFence);
    frameFence = nullptr;
}

// At most one offscreen frame is in flight: the old fence is waited for and deleted before the new
// one is stored.
void RenderSystem::draw() {
    if (impl_->offscreen) {
        SDL_GL_MakeCurrent(impl_->window, impl_->context);
        impl_->waitForPreviousFrame();
    }
    renderFrame();
    if (!impl_->offscreen) SDL_GL_SwapWindow(impl_->window);
    else impl_->frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool RenderSystem::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    // A window's back buffer is undefined after a swap, so draw the same frame
    // again; offscreen the last frame is still in our framebuffer.
    if (!impl_->offscreen || !impl_->framePresent) renderFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, impl_->offscreen ? impl_->fbo : 0);
    // Offscreen this is the target's own size: beginFrame() may have taken a new size while the
    // framebuffer still holds the last picture at the old one.
    width = impl_->offscreen ? impl_->targetWidth : impl_->width;
    height = impl_->offscreen ? impl_->targetHeight : impl_->height;
    rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

bool RenderSystem::screenshot(const std::filesystem::path& png, std::string& error) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!readPixels(rgba, w, h)) {
        error = "reading the frame back failed";
        return false;
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
    if (png.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(png.parent_path(), ec);
    }
    // glReadPixels delivers the bottom row first, so the rows are handed over unflipped.
    return writePngBottomUp(png, w, h, rgba, error);
}

void RenderSystem::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log("render: fullscreen switch failed: ", sdlError());
}

// SDL's desktop flag contains the plain fullscreen bit, so this is true in either mode.
bool RenderSystem::fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void RenderSystem::setTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

// An SDL_Window pointer, still owned here and gone once the render system is destroyed.
void* RenderSystem::nativeWindow() const { return impl_->window; }

void RenderSystem::finish() {
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    glFinish();
}

}  // namespace vt
