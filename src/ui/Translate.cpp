/*
 * Puts the chosen language's texts on the screen elements. Translate reads an XML file in awake(),
 * finds the entry for the stored language and hands each text to a FixGUITextCS on the target
 * object, adding one where needed. FixGUITextCS shapes its text for right-to-left display and
 * writes it through writeElementText, which hides the differences between the element kinds. In
 * the scene named "Scene" the writing is left to FixGUITextCS::start; elsewhere it happens at
 * once.
 */
#include "ui/Translate.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/gui/RtlText.h"
#include "platform/net/Xml.h"
#include "platform/store/Store.h"

namespace vt {

VT_COMPONENT(FixGUITextCS) {
    d.field("text", &FixGUITextCS::text);
    d.field("tashkeel", &FixGUITextCS::tashkeel);
    d.field("hinduNumbers", &FixGUITextCS::hinduNumbers);
    d.op("ArabicTextTranslater", &FixGUITextCS::ArabicTextTranslater);
}
VT_COMPONENT(Fix3dTextCS) {
    d.field("text", &Fix3dTextCS::text);
    d.field("tashkeel", &Fix3dTextCS::tashkeel);
    d.field("hinduNumbers", &Fix3dTextCS::hinduNumbers);
}
VT_COMPONENT(Translate) {
    d.field("xmlFile", &Translate::xmlFile).required();
    d.field("listToTranslate", &Translate::listToTranslate).required();
    d.op("TranslateFunc", &Translate::TranslateFunc);
}

bool readElementText(const Object& o, std::string& out) {
    // The comma assigns first and then returns true. Elements are tried in a fixed order, so an
    // object with two kinds yields the first.
    if (auto* t = o.get<GuiText>()) return out = t->text, true;
    if (auto* t = o.get<UiText>()) return out = t->text, true;
    if (auto* b = o.get<UiButton>()) return out = b->label, true;
    if (auto* d = o.get<UiDropdown>()) {
        out.clear();
        // Joins the options with line breaks, the form writeElementText splits again: "Easy" and
        // "Hard" become two lines.
        for (const auto& option : d->options) out += (out.empty() ? "" : "\n") + option;
        return true;
    }
    return false;
}

// A dropdown takes one entry per line.
bool writeElementText(Object& o, const std::string& text) {
    if (auto* t = o.get<GuiText>()) return t->text = text, true;
    if (auto* t = o.get<UiText>()) return t->text = text, true;
    if (auto* b = o.get<UiButton>()) return b->label = text, true;
    if (auto* d = o.get<UiDropdown>()) {
        std::vector<std::string> options;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            options.push_back(text.substr(start, end - start));
        // The piece after the last break has no break behind it, so the loop misses it. For "a\nb"
        // the loop adds "a" and this adds "b".
        options.push_back(text.substr(start));
        // A differing count leaves the options alone, so the entry numbers that other code relies
        // on keep their meaning. The result is still true, because a dropdown was found.
        if (options.size() == d->options.size()) d->options = std::move(options);
        return true;
    }
    return false;
}

void FixGUITextCS::awake() {
    // A text set in the scene wins; only an empty one is filled from the element.
    if (text.empty()) readElementText(object(), text);
}

void FixGUITextCS::start() { ArabicTextTranslater(); }

void FixGUITextCS::ArabicTextTranslater() {
    // The shaped result goes to the element and not back into `text`, so a repeated call starts
    // from the same source.
    if (!writeElementText(object(), shapeRightToLeft(text, tashkeel, hinduNumbers)))
        throw MissingReference(typeName() + " on '" + object().name() + "' has no text to show");
}

void Translate::awake() { TranslateFunc(); }

void Translate::TranslateFunc() {
    const auto file = world().scenes().assetsDir() / xmlFile;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be read is only logged, and the elements keep the texts they have.
    if (!in) {
        log("Translate: cannot read ", file.string());
        return;
    }
    std::ostringstream data;
    data << in.rdbuf();
    parseXmlFile(data.str());
}

void Translate::parseXmlFile(std::string_view xmlData) {
    // The house and the menus take their entries from different branches of the XML, chosen by
    // scene name.
    const bool house = world().sceneName() == "Scene";
    std::vector<std::vector<XmlChild>> languages;
    std::string error;
    if (!selectXmlChildren(xmlData, house ? "//Languages/Language" : "//LanguagesMenu/Language", languages, error)) {
        log("Translate: ", error);
        return;
    }
    const std::string chosen = prefs().getString("Language");
    for (const auto& entry : languages) {
        // The first child names the language and is compared exactly, case included. The loop goes
        // on after a match, so a later entry of the same name overwrites an earlier one.
        if (entry.empty() || entry[0].innerMarkup != chosen) continue;
        // An entry with fewer texts than the list fills what it has.
        for (std::size_t i = 0; i < listToTranslate.size() && i + 1 < entry.size(); ++i) {
            Object& target = *listToTranslate[i];
            // An existing component is reused, which keeps its own tashkeel and hinduNumbers
            // settings.
            auto* fix = target.get<FixGUITextCS>();
            if (!fix) fix = target.add<FixGUITextCS>();
            // Shifted by one because child 0 is the language name: an entry of three children
            // fills list items 0 and 1.
            const std::string& t = entry[i + 1].innerText;
            fix->text = chosen == "arabic" ? t : shapeRightToLeft(t, true, true);
            if (!house) fix->ArabicTextTranslater();
        }
    }
}

}  // namespace vt
