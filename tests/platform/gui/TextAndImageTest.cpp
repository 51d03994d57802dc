/*
 * Checks text rasterizing, block layout, PNG loading and partly filled bars through the GUI's
 * public calls. Text is drawn into a GuiImage and compared with what measure() reports for the
 * same string. Test pictures are written to the temporary directory with writePngBottomUp, then
 * come back either as raw bytes for UiRawImage or through loadImageFile. The layout and fill tests
 * put a component into a fresh World and run a frame before they read rectangles or draw items.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/World.h"
#include "platform/gui/Font.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Image.h"

namespace vt {
namespace {

// Counts the pixels with alpha above 128. Alpha is the fourth byte of a pixel, hence the start at
// 3 and the step of 4; an image without ink gives 0.
int coverage(const GuiImage& img) {
    int n = 0;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128;
    return n;
}

TEST(guiText, RendersLatinCyrillicAndArabicPresentationForms) {
    // Asserted, not just expected: without a font the cases below would only pile up failures.
    ASSERT_TRUE(Fonts::instance().available()) << Fonts::instance().error();
    struct Case {
        const char* what;
        const char* utf8;
        char32_t sample;
    };
    const Case cases[] = {
        {"Latin", "Day one", U'D'},
        {"Swedish", "Dag två, ÅÄÖ", U'Å'},
        {"Cyrillic", "День первый", U'Д'},
        // "اليوم" as joined presentation forms, the way the shaping layer hands it over.
        {"Arabic", "\uFEE1\uFEEE\uFEF4\uFEDf\uFE8D", U'\uFEE1'},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Fonts::instance().hasGlyph(c.sample)) << c.what;
        GuiImage img;
        ASSERT_TRUE(Fonts::instance().rasterize(c.utf8, 32, TextAlign::Left, img)) << c.what;
        // The size checks below would also pass for a blank picture, so this one demands visible
        // ink.
        EXPECT_GT(coverage(img), 40) << c.what;
        const Vec2 size = Fonts::instance().measure(c.utf8, 32);
        // A block laid out with measure() must have the size of the picture that rasterize() makes
        // from the same string.
        EXPECT_EQ(int(size.x), img.width) << c.what;
        EXPECT_EQ(int(size.y), img.height) << c.what;
    }
    GuiImage none;
    EXPECT_FALSE(Fonts::instance().rasterize("", 32, TextAlign::Left, none));
}

TEST(guiText, BlocksGrowWithLinesAndSizeAndGuiTextAnchorsItsBlock) {
    const Vec2 one = Fonts::instance().measure("Day", 20);
    const Vec2 two = Fonts::instance().measure("Day\nDay", 20);
    // The width is that of the widest line, so a second equal line adds height only.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_GT(two.y, one.y * 1.8f);
    // Twice the font size should give about twice the width; 1.8 leaves slack for rounding.
    EXPECT_GT(Fonts::instance().measure("Day", 40).x, one.x * 1.8f);

    World world;
    auto* t = world.create("Title")->add<GuiText>();
    t->text = "Day two";
    t->fontSize = 40;
    t->anchor = Anchor::TopLeft;
    // Offsets count upwards, so -20 moves the block down. With the top-left anchor its top edge
    // lies at 720 - 20 = 700.
    t->pixelOffset = {20, -20};
    world.frame(0);
    const Rect r = t->screenRect();
    EXPECT_NEAR(r.x, 20, 0.5f);
    EXPECT_NEAR(r.yMax(), 700, 0.5f) << "hangs down from the top-left corner";
    t->anchor = Anchor::Center;
    t->pixelOffset = {0, 0};
    EXPECT_NEAR(t->screenRect().center().x, 640, 0.5f);
    EXPECT_NEAR(t->screenRect().center().y, 360, 0.5f);
    // No frame runs after this, so screenRect() has to follow the new screen size by itself. The
    // tolerance is a tenth of the old width.
    world.screen = {640, 360};  // half size: half the font
    EXPECT_NEAR(t->screenRect().w, r.w / 2, r.w * 0.1f);
}

// Returns the bytes of a real PNG by writing one and reading it back. The file name depends on the
// size only, so a second call with the same size overwrites the first file. A failed write is
// reported, but the function still goes on to read.
std::vector<std::uint8_t> pngBytes(int w, int h) {
    const auto file = std::filesystem::temp_directory_path() / ("vettra-gui-" + std::to_string(w) + "x" +
                                                                 std::to_string(h) + ".png");
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4, 200);
    std::string error;
    EXPECT_TRUE(writePngBottomUp(file, w, h, rgba, error)) << error;
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(guiImages, DecodesWithinLimitsAndRefusesTheRest) {
    World world;
    auto* raw = world.create("Promo")->add<UiRawImage>();
    std::string error;
    ASSERT_TRUE(raw->setImageFromMemory(pngBytes(64, 32), error)) << error;
    ASSERT_TRUE(raw->image());
    EXPECT_EQ(raw->image()->width, 64);
    EXPECT_EQ(raw->image()->height, 32);
    // Held for the comparisons below: a refused load must leave this very image in place.
    const auto kept = raw->image();

    // Too wide, by its header: refused before decoding; the old picture stays.
    EXPECT_FALSE(raw->setImageFromMemory(pngBytes(UiRawImage::kMaxDimension + 1, 2), error));
    // The message must speak of the limit, which tells a refusal by size from a failed decode.
    EXPECT_NE(error.find("limit"), std::string::npos) << error;
    EXPECT_EQ(raw->image(), kept);
    // Too many bytes, whatever they are.
    std::vector<std::uint8_t> huge(UiRawImage::kMaxBytes + 1, 0);
    EXPECT_FALSE(raw->setImageFromMemory(huge, error));
    // Not an image, empty, and a PNG cut short.
    const std::vector<std::uint8_t> junk = {'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_FALSE(raw->setImageFromMemory(junk, error));
    EXPECT_FALSE(raw->setImageFromMemory({}, error));
    // Half the file still begins with the PNG signature, so a check of the first bytes alone would
    // let it through.
    auto cut = pngBytes(64, 64);
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(raw->setImageFromMemory(cut, error));
    EXPECT_EQ(raw->image(), kept);
}

TEST(guiImages, OnlyPngIsDecodedAndRowsComeBottomUp) {
    // A 16-bit greyscale PNM named .png: other decoders read past its end.
    GuiImage img;
    std::string error;
    EXPECT_FALSE(loadImageFile(VETTRA_SOURCE_DIR "/tests/platform/gui/fixtures/pnm16-named.png", {}, img, error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;

    // Bottom row red, top row blue, written and read back the same way up.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    const auto file = std::filesystem::temp_directory_path() / "vettra-gui-rows.png";
    ASSERT_TRUE(writePngBottomUp(file, 1, 2, rgba, error)) << error;
    ASSERT_TRUE(loadImageFile(file, {}, img, error)) << error;
    ASSERT_EQ(img.width, 1);
    ASSERT_EQ(img.height, 2);
    // All eight bytes must match, including the top pixel's alpha of 128, so colours are not left
    // multiplied by alpha.
    EXPECT_EQ(img.rgba, rgba);
    // A real texture of ours.
    ASSERT_TRUE(loadImageFile(VETTRA_SOURCE_DIR "/assets/textures/ring.png", {}, img, error)) << error;
    EXPECT_GT(img.width, 0);
}

TEST(guiImages, FillAmountCutsTheImageFromTheRight) {
    World world;
    auto* img = world.create("Bar")->add<UiImage>();
    img->anchor = Anchor::BottomLeft;
    img->pixelInset = {0, 0, 200, 20};
    img->fillAmount = 0.25f;
    world.frame(0);
    GuiDrawList list;
    img->buildDraw(list);
    ASSERT_EQ(list.items().size(), 1u);
    // A quarter of 200 pixels is 50. The uv width shrinks by the same share, so the picture is
    // cropped and not squeezed.
    EXPECT_FLOAT_EQ(list.items()[0].rect.w, 50);
    EXPECT_FLOAT_EQ(list.items()[0].uv.w, 0.25f);
    // Emptied first, so that the last check sees only what a fill of 0 adds: no item at all, not
    // one of zero width.
    list.clear();
    img->fillAmount = 0;
    img->buildDraw(list);
    EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace vt
