/*
 * Draws GUI elements through the real renderer and checks the pixels that come back. A test puts a
 * camera, a scene and elements into world, calls frame() and then reads colours with at(),
 * centre() or brightest(), so a change to an element needs another frame() before it can be seen.
 * Elements are laid out for 1280 by 720 and anchored to the window, and y grows upwards both in
 * their rectangles and in the pixels. Most scenes are plain black or white, so that a bright or
 * dark pixel can have come from one source alone.
 */
#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FixtureRoom.h"
#include "RenderTestUtil.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace vt {
namespace {

using testing::renderScene;

class renderGui : public renderScene {
protected:
    // A plain white wall filling the view.
    void whiteScene() {
        // The camera keeps its default pose. The wall is 2 ahead of it and 20 wide and high, so it
        // fills the view in a tall window as well as in a wide one.
        Object* cam = world->create("Camera");
        cam->add<Camera>();
        auto* wall = world->create("Wall")->add<MeshRenderer>();
        wall->object().setPosition({0, 0, 2});
        wall->size = {20, 20, 0.1f};
        // Without lighting the wall shows its plain white, so the scene needs no lamp.
        wall->receiveLight = false;
        // Tests read pixels at the very corners and expect more than 0.99 there, which a vignette
        // would darken.
        world->create("Settings")->add<RenderSettings>()->vignette = 0;
    }
    // The inset covers the whole 1280 by 720 layout, and the stretch anchor carries that over to
    // the actual window size. The caller may change the returned element between frames.
    GuiTexture* overlay(Color c) {
        auto* t = world->create("Overlay")->add<GuiTexture>();
        t->anchor = Anchor::Stretch;
        t->pixelInset = {0, 0, 1280, 720};
        t->color = c;
        return t;
    }
    // Looks at the red channel alone, so it finds white or red elements but not green or blue
    // ones. Pixels outside the shot are skipped, and a rectangle that is empty or wholly outside
    // gives 0.
    float brightest(const Rect& r) const {
        float best = 0;
        for (int y = int(r.y); y < int(r.yMax()); ++y)
            for (int x = int(r.x); x < int(r.xMax()); ++x)
                if (x >= 0 && y >= 0 && x < shotWidth && y < shotHeight) best = std::max(best, at(x, y).r);
        return best;
    }
};

// A GuiTexture counts alpha double: 0.5 already covers completely.
TEST_F(renderGui, BlackOverlayIsFullAtHalfAlphaAndClearAtZero) {
    whiteScene();
    GuiTexture* black = overlay({0, 0, 0, 0.5f});
    frame();
    for (auto [x, y] : {std::pair{0, 0}, {shotWidth - 1, shotHeight - 1}, {shotWidth / 2, shotHeight / 2}})
        EXPECT_LT(at(x, y).r, 0.01f) << x << "," << y;
    // 0.25 counts as half cover, so the white wall keeps 1 - 0.5 = 0.5 of its brightness.
    black->color.a = 0.25f;
    frame();
    EXPECT_NEAR(centre().r, 0.5f, 0.02f);
    black->color.a = 0;
    frame();
    for (auto [x, y] : {std::pair{0, 0}, {shotWidth - 1, shotHeight - 1}}) EXPECT_GT(at(x, y).r, 0.99f);
}

TEST_F(renderGui, CornerButtonStaysInItsCornerAtTwoWindowSizes) {
    whiteScene();
    auto* b = world->create("Corner")->add<GuiTexture>();
    b->anchor = Anchor::TopRight;
    // 1180 + 100 = 1280 and 620 + 100 = 720, so the button touches the top right corner of the
    // layout and has to touch that of each window too.
    b->pixelInset = {1180, 620, 100, 100};
    b->color = {0, 0, 0.5f, 0.5f};  // full blue
    // The first size has the shape of the layout and the second is taller than wide, so scaling
    // and anchoring are both put to the test.
    for (auto [w, h] : {std::pair{320, 180}, {300, 400}}) {
        SDL_SetWindowSize(static_cast<SDL_Window*>(render->nativeWindow()), w, h);
        frame();
        const Rect r = b->screenRect();
        EXPECT_NEAR(r.xMax(), float(w), 0.01f);
        EXPECT_NEAR(r.yMax(), float(h), 0.01f);
        // One sample lies two pixels inside the window corner, the other two pixels beyond the
        // lower left corner of the button.
        const Vec3 inside = at(w - 2, h - 2), outside = at(int(r.x) - 2, int(r.y) - 2);
        EXPECT_GT(inside.b, 0.95f) << w << "x" << h;
        EXPECT_LT(inside.r, 0.05f);
        EXPECT_GT(outside.r, 0.95f) << "just outside the button: the white wall";
    }
}

TEST_F(renderGui, TextAndRawImagesAppearOnScreen) {
    world->create("Camera")->add<Camera>();  // black background
    auto* text = world->create("Title")->add<GuiText>();
    // Latin, Cyrillic and Arabic presentation forms in one block.
    text->text = "Día 1 — День 1 — \uFEE1\uFEEE\uFEF4\uFEDF\uFE8D";
    text->fontSize = 60;
    text->anchor = Anchor::Center;
    auto* raw = world->create("Promo")->add<UiRawImage>();
    raw->anchor = Anchor::BottomLeft;
    raw->pixelInset = {0, 0, 200, 200};
    const auto file = std::filesystem::temp_directory_path() / "vettra-raw-green.png";
    std::vector<std::uint8_t> green(16 * 16 * 4);
    // The buffer starts as zeros, so setting bytes 1 and 3 of each pixel gives opaque green.
    for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
    std::string error;
    // setImageFromMemory takes the bytes of an encoded image, not raw pixels, so the picture goes
    // through a PNG file first.
    ASSERT_TRUE(writePngBottomUp(file, 16, 16, green, error)) << error;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(raw->setImageFromMemory(bytes, error)) << error;
    frame();
    const Rect r = text->screenRect();
    EXPECT_GT(r.w, 100);
    EXPECT_GT(brightest(r), 0.9f) << "the text is drawn where its block is";
    // With y upwards, yMax() is the top edge of the block, and the strip starts two pixels above
    // it.
    EXPECT_LT(brightest({r.x, r.yMax() + 2, r.w, 10}), 0.05f) << "and not above it";
    EXPECT_GT(at(10, 10).g, 0.95f);
    EXPECT_LT(at(10, 10).r, 0.05f);
    // Text that changes every frame does not pile up textures without end.
    for (int i = 0; i < 300; ++i) {
        text->text = std::to_string(i);
        world->frame(1.0f / 60);
        world->draw();
    }
}

// Draws an immediate-mode label and slider each frame, as an options menu does.
class SensitivityPanel : public Component {
public:
    float value = 600;
    // Immediate-mode controls have to be called again for each frame in which they should show.
    // The slider hands back the new value, which is stored for the next call. Starting at the
    // maximum of 600 puts the thumb at the right end.
    void update() override {
        Gui::label({20, 100, 200, 40}, "Sensitivity");
        Gui::SliderStyle style;
        style.thumbColor = {0, 1, 0, 1};
        style.trackColor = {0, 0, 1, 1};
        value = Gui::slider({20, 20, 200, 40}, value, 10, 600, style);
    }
};

TEST_F(renderGui, ImmediateModeDrawsOverTheSceneInTheSameFrame) {
    whiteScene();
    // At alpha 0.5 this blacks out the whole scene, so the bright pixels checked below must come
    // from controls drawn after it.
    overlay({0, 0, 0, 0.5f})->order = 100;  // the highest retained element
    world->create("Options")->add<SensitivityPanel>();
    frame();
    // The slider covers x from 20 to 220 and y from 20 to 60, so 215 is near its right end, 25
    // near its left end, and 40 is half its height.
    EXPECT_GT(at(215, 40).g, 0.95f) << "the thumb sits at the right end";
    EXPECT_GT(at(25, 40).b, 0.95f) << "the track";
    EXPECT_GT(brightest({20, 100, 200, 40}), 0.9f) << "the label";
}

class renderGuiMenu : public renderGui {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so set-up already finds this size.
    // It equals the layout size, so insets are plain pixels here.
    renderGuiMenu() {
        width = 1280;
        height = 720;
    }
};

// A menu over the fixture room: every kind of element at once, written out for a look.
TEST_F(renderGuiMenu, MenuOverTheRoom) {
    fixture::buildRoom(*world);
    auto* dim = overlay({0, 0, 0, 0.2f});
    // Below the other elements, so it darkens the room but not the menu.
    dim->order = -1;
    auto* title = world->create("Title")->add<GuiText>();
    title->text = "Day one";
    title->fontSize = 72;
    title->anchor = Anchor::Top;
    // y points up, so a negative offset moves the title down from the top edge.
    title->pixelOffset = {0, -60};
    title->color = {0.85f, 0.1f, 0.08f, 1};
    auto* play = world->create("Play")->add<UiButton>();
    play->anchor = Anchor::Center;
    play->pixelInset = {490, 380, 300, 70};
    play->label = "Play";
    play->color = {0.15f, 0.12f, 0.1f, 0.9f};
    play->labelColor = {0.95f, 0.9f, 0.8f, 1};
    auto* diff = world->create("Difficulty")->add<UiDropdown>();
    diff->anchor = Anchor::Center;
    diff->pixelInset = {490, 290, 300, 60};
    diff->options = {"Normal", "Easy", "Hard", "Extreme"};
    diff->setExpanded(true);
    auto* langs = world->create("Languages")->add<UiText>();
    langs->anchor = Anchor::BottomLeft;
    langs->pixelInset = {20, 20, 800, 40};
    langs->fontSize = 28;
    langs->text = "English · Svenska · Русский · \uFEE2\uFEE4\uFEB4\uFEE8\uFE8E";
    auto* bar = world->create("Bar")->add<UiImage>();
    bar->anchor = Anchor::BottomRight;
    bar->pixelInset = {960, 30, 300, 16};
    bar->fillAmount = 0.6f;
    bar->color = {0.7f, 0.1f, 0.1f, 1};
    auto* stick = world->create("Stick")->add<GuiTexture>();
    stick->anchor = Anchor::BottomLeft;
    stick->pixelInset = {60, 80, 160, 160};
    stick->color = {0.5f, 0.5f, 0.5f, 0.25f};
    // A third of a second of world time, so that the room's dust has begun before the shot.
    for (int i = 0; i < 10; ++i) world->frame(1.0f / 30);
    frame();
    EXPECT_GT(brightest(title->screenRect()), 0.5f);
    // The picture is written only when this variable names a folder; the check above runs either
    // way.
    if (const char* dir = std::getenv("VETTRA_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(render->screenshot(std::filesystem::path(dir) / "gui-menu.png", error)) << error;
    }
}

}  // namespace
}  // namespace vt
