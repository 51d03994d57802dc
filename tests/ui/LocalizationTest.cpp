// Texts in the chosen language, and the right-to-left shaper they pass through.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/gui/RtlText.h"
#include "platform/store/Store.h"
#include "ui/Translate.h"

namespace vt {
namespace {

// Runs the right-to-left shaper on plain strings, then follows a translated text through a small
// scene. The language name goes into prefs, apply() lets Translate parse the XML fixture over
// three listed objects, and the tests read the resulting GuiText straight away, with no frame in
// between. The language must be set before apply(). Prefs live outside the World, so the fixture
// calls setPrefs(nullptr) before and after each test.
bool hasPresentationForms(const std::string& s) {
    // U+FB50..U+FEFF are three bytes starting EF AD..EF BB.
    for (std::size_t i = 0; i + 2 < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) == 0xEF && static_cast<unsigned char>(s[i + 1]) >= 0xAD &&
            static_cast<unsigned char>(s[i + 1]) <= 0xBB)
            return true;
    return false;
}

TEST(RtlText, ArabicIsJoinedAndReversed) {
    const std::string shaped = shapeRightToLeft("العب", true, true);
    EXPECT_EQ(shaped, "ﺐﻌﻟﺍ");
    EXPECT_TRUE(hasPresentationForms(shapeRightToLeft("لا تصدر", true, true)));
    EXPECT_EQ(shapeRightToLeft("لا", true, true).find("\xEF\xBB\xBF"), std::string::npos);  // no filler left
}

TEST(RtlText, FlagsForVowelMarksAndDigits) {
    const std::string marked = "قيّم 12";
    // The bytes D9 91 are U+0651 in UTF-8. The second argument decides whether that mark survives,
    // the third whether 12 turns into Arabic-Indic digits.
    EXPECT_NE(shapeRightToLeft(marked, true, false).find("\xD9\x91"), std::string::npos);  // shadda kept
    EXPECT_EQ(shapeRightToLeft(marked, false, false).find("\xD9\x91"), std::string::npos);
    EXPECT_NE(shapeRightToLeft(marked, true, true).find("١٢"), std::string::npos);
    EXPECT_NE(shapeRightToLeft(marked, true, false).find("12"), std::string::npos);
}

TEST(RtlText, LeftToRightTextIsUnchanged) {
    for (const char* t : {"Jouer", "Deux serrures de plus !", "Играть", "DAY 5\nTHE LAST DAY", "", "12 3"})
        EXPECT_EQ(shapeRightToLeft(t, true, true), t) << t;
    // Lines are shaped one by one: "Day 1" keeps its order and its digit, while the Arabic line is
    // reversed, so its trailing 1 comes out first, as ١.
    EXPECT_EQ(shapeRightToLeft("Day 1\nاليوم 1", true, true), "Day 1\n١ ﻡﻮﻴﻟﺍ");
}

class TranslateTest : public ::testing::Test {
protected:
    void SetUp() override { setPrefs(nullptr); }
    void TearDown() override { setPrefs(nullptr); }

    Object* text(const char* name, const char* shown) {
        Object* o = world.create(name);
        o->add<GuiText>()->text = shown;
        o->add<FixGUITextCS>();
        return o;
    }
    // Applies the file as a menu scene does (any scene not named "Scene").
    void apply() {
        Translate* t = world.create("Texts")->add<Translate>();
        for (auto* o : {a, b, c}) t->listToTranslate.push_back(o);
        t->parseXmlFile(readFixture());
    }
    std::string readFixture() {
        std::FILE* f = std::fopen(VETTRA_SOURCE_DIR "/tests/ui/fixtures/short.xml", "rb");
        std::string data;
        char buf[4096];
        // Testing f first makes a file that cannot be opened give an empty string; a read of 0
        // bytes ends the loop.
        for (std::size_t n; f && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) data.append(buf, n);
        if (f) std::fclose(f);
        return data;
    }
    const std::string& shown(Object* o) { return o->get<GuiText>()->text; }

    World world;
    // These must stay below world: members are initialised in order of declaration, and text()
    // creates its objects in it.
    Object* a = text("A", "first");
    Object* b = text("B", "second");
    Object* c = text("C", "third");
};

TEST_F(TranslateTest, FewerTextsThanTheListKeepTheRest) {
    prefs().setString("Language", "short");
    apply();
    EXPECT_EQ(shown(a), "One");
    EXPECT_EQ(shown(b), "second");
    EXPECT_EQ(shown(c), "third");
}

TEST_F(TranslateTest, TheLastMatchingEntryWins) {
    prefs().setString("Language", "french");
    apply();
    EXPECT_EQ(shown(a), "Un");
    EXPECT_EQ(shown(b), "Deux");
    EXPECT_EQ(shown(c), "Trois");
}

TEST_F(TranslateTest, ArabicIsShapedOnceWhenShown) {
    prefs().setString("Language", "arabic");
    apply();
    EXPECT_EQ(a->get<FixGUITextCS>()->text, "العب 12");  // stored as written
    EXPECT_EQ(shown(a), "١٢ ﺐﻌﻟﺍ");
}

TEST_F(TranslateTest, UnknownOrUnsetLanguageLeavesTheScene) {
    // "French" differs from the "french" of the test above only in its capital, so the match is
    // case-sensitive.
    for (const char* lang : {"", "French", "klingon"}) {
        prefs().setString("Language", lang);
        apply();
        EXPECT_EQ(shown(a), "first") << lang;
    }
}

}  // namespace
}  // namespace vt
