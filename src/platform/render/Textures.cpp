/*
 * Turns texture names, text and run-time pictures into GL textures and keeps them for reuse.
 * TextureCache maps names to positions in a list that only grows, and init must run before index
 * because position 0 is the white fallback. GuiTextureCache stamps its entries with the frame that
 * last used them, and evict deletes the stale ones. Both delete their textures on destruction, so
 * the GL context must still be current then.
 */
#include "platform/core/AssetPath.h"
#include "platform/core/Log.h"
#include "platform/gui/Font.h"
#include "platform/gui/Image.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/render/RenderImpl.h"

namespace vt {

TextureCache::~TextureCache() {
    if (!textures_.empty()) glDeleteTextures(GLsizei(textures_.size()), textures_.data());
}

void TextureCache::init() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    textures_.push_back(gl::uploadTexture(1, 1, white, gl::TextureUse::Surface));
    // The prefix gives interface textures keys of their own, since the same name is uploaded
    // differently for surfaces.
    for (const char* n : {"", "white", "\x01gui:", "\x01gui:white"}) byName_[n] = 0;
}

// Tries the cache, then a procedural texture, then a file. A failure is cached as 0 too, so a
// missing file is searched for and logged once per key.
int TextureCache::index(const std::string& name, bool forInterface) {
    const std::string key = forInterface ? "\x01gui:" + name : name;
    if (auto it = byName_.find(key); it != byName_.end()) return it->second;
    GuiImage img;
    bool ok = makeProceduralTexture(name, img);
    if (!ok && !isSafeRelativeName(name)) {
        log("render: texture '", name, "' is not a name inside ", dir_.string(), "; drawing it white");
    } else if (!ok) {
        std::filesystem::path file = dir_ / name;
        // "brick" becomes "brick.png", while "brick.jpg" stays as it is.
        if (!file.has_extension()) file += ".png";
        std::string error;
        ok = loadImageFile(file, ImageLimits{}, img, error);
        if (!ok) log("render: texture '", name, "' not found (", error, "); drawing it white");
    }
    int idx = 0;
    if (ok) {
        idx = int(textures_.size());
        textures_.push_back(gl::uploadTexture(img.width, img.height, img.rgba.data(),
                                              forInterface ? gl::TextureUse::Interface : gl::TextureUse::Surface));
    }
    byName_[key] = idx;
    return idx;
}

// --- text and run-time pictures

GuiTextureCache::~GuiTextureCache() { clear(); }

void GuiTextureCache::clear() {
    for (auto& [k, e] : texts_) glDeleteTextures(1, &e.tex);
    for (auto& [k, e] : images_) glDeleteTextures(1, &e.tex);
    texts_.clear();
    images_.clear();
}

const GuiTextureCache::Entry* GuiTextureCache::text(const std::string& text, int size, TextAlign align,
                                                     std::uint64_t frame) {
    // Size 18, alignment 1 and "Hi" give "18:1:Hi". The text comes last, so colons inside it
    // cannot make two keys collide.
    std::string key = std::to_string(size) + ':' + char('0' + int(align)) + ':' + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    GuiImage img;
    // A failure is not cached, so the next call tries again.
    if (!Fonts::instance().rasterize(text, size, align, img)) return nullptr;
    Entry e;
    e.tex = gl::uploadTexture(img.width, img.height, img.rgba.data(), gl::TextureUse::Text);
    e.width = img.width;
    e.height = img.height;
    e.lastUsed = frame;
    return &(texts_[std::move(key)] = e);
}

const GuiTextureCache::Entry* GuiTextureCache::image(const std::shared_ptr<const GuiImage>& img, std::uint64_t frame) {
    if (!img || img->width <= 0 || img->height <= 0) return nullptr;
    Entry& e = images_[img.get()];
    // The same address may come back for a new picture once the old one is gone.
    if (e.tex && (e.image.expired() || e.image.lock() != img)) e.version = ~0ull;
    // An existing texture is refilled in place only when the version or size differs. Pixels
    // edited without a new version keep showing the old picture.
    if (!e.tex) {
        e.tex = gl::uploadTexture(img->width, img->height, img->rgba.data(), gl::TextureUse::Interface);
    } else if (e.version != img->version || e.width != img->width || e.height != img->height) {
        gl::replaceTexture(e.tex, img->width, img->height, img->rgba.data(), gl::TextureUse::Interface);
    }
    e.width = img->width;
    e.height = img->height;
    e.version = img->version;
    e.image = img;
    e.lastUsed = frame;
    return &e;
}

void GuiTextureCache::evict(std::uint64_t frame) {
    // Text that changes every frame (timers) must not pile up.
    constexpr std::uint64_t kKeepFrames = 120;
    std::erase_if(texts_, [&](auto& kv) {
        // Text last used in frame 100 survives frame 220 and goes in frame 221.
        if (frame - kv.second.lastUsed <= kKeepFrames) return false;
        glDeleteTextures(1, &kv.second.tex);
        return true;
    });
    std::erase_if(images_, [&](auto& kv) {
        // A picture nobody owns any more goes at once, however recently it was used.
        if (!kv.second.image.expired() && frame - kv.second.lastUsed <= kKeepFrames) return false;
        glDeleteTextures(1, &kv.second.tex);
        return true;
    });
}

}  // namespace vt
