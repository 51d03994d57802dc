// The interface pass: every screen element and the immediate-mode list, over the scene.
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/RenderImpl.h"

namespace vt {

namespace {

// Appends two triangles that share the diagonal from (x0, y0) to (x1, y1): six vertices of eight
// floats each, in the order position, uv, colour.
void pushQuad(std::vector<float>& v, const Rect& r, const Rect& uv, const Color& c) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                                 {x0, y0, u0, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
    for (auto& k : corners) v.insert(v.end(), {k[0], k[1], k[2], k[3], c.r, c.g, c.b, c.a});
}

// Where a text texture of w×h goes inside its box; whole pixels keep it sharp.
Rect placeText(const GuiDrawItem& item, int w, int h) {
    const Rect& b = item.rect;
    float x = b.x;
    if (item.align == TextAlign::Center) x = b.x + (b.w - float(w)) * 0.5f;
    if (item.align == TextAlign::Right) x = b.x + b.w - float(w);
    const float y = item.verticalCenter ? b.y + (b.h - float(h)) * 0.5f : b.y + b.h - float(h);
    // Centring can land on half pixels: a text 51 wide in a box 200 wide at x 0 gives 74.5, which
    // rounds to 75.
    return {std::round(x), std::round(y), float(w), float(h)};
}

}  // namespace

void RenderSystem::Impl::drawGui(World& world, RenderStats& stats) {
    GuiDrawList list;
    collectGuiDraw(world, list);
    const std::uint64_t frame = world.time.frameCount;
    stats.guiItems = int(list.items().size());
    // Runs before the early return, so old textures are also dropped on frames without any items.
    guiTextures.evict(frame);
    if (list.items().empty()) return;

    // Vertices first, then one draw per run of the same texture.
    guiVertices.clear();
    // Runs keep the list's order. Quads with textures A, A, B, A become three runs of 12, 6 and 6
    // vertices; joining the last A to the first would draw it below B.
    std::vector<std::pair<GLuint, GLsizei>> runs;  // texture, vertex count
    auto add = [&](GLuint tex, const Rect& r, const Rect& uv, const Color& c) {
        pushQuad(guiVertices, r, uv, c);
        if (runs.empty() || runs.back().first != tex) runs.push_back({tex, 0});
        runs.back().second += 6;
    };
    for (const GuiDrawItem& item : list.items()) {
        // Skipped before any texture lookup, so an invisible item neither makes a texture nor
        // marks one as used this frame.
        if (item.color.a <= 0) continue;
        if (item.kind == GuiDrawItem::Kind::Text) {
            const auto* e = guiTextures.text(item.text, item.fontSize, item.align, frame);
            if (e) add(e->tex, placeText(item, e->width, e->height), {0, 0, 1, 1}, item.color);
        } else if (item.image) {
            if (const auto* e = guiTextures.image(item.image, frame)) add(e->tex, item.rect, item.uv, item.color);
        } else {
            add(textures->handle(textures->index(item.texture, true)), item.rect, item.uv, item.color);
        }
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(guiProgram);
    glUniform2f(guiScreen, float(width), float(height));
    glUniform1i(guiTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(guiVao);
    glBindBuffer(GL_ARRAY_BUFFER, guiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(guiVertices.size() * sizeof(float)), guiVertices.data(), GL_STREAM_DRAW);
    GLint first = 0;
    for (auto& [tex, count] : runs) {
        glBindTexture(GL_TEXTURE_2D, tex);
        glDrawArrays(GL_TRIANGLES, first, count);
        // Runs lie back to back in the buffer, so each one starts where the previous ended.
        first += count;
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    // Leaves blending off, depth test and culling on, whatever they were before the pass.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace vt
