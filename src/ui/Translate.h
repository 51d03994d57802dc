#pragma once
// The texts of a scene in the player's language, read from the language file,
// and the text wrappers that pass every string through the right-to-left
// shaper on its way to the screen.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

// On a text object (a GUI text, a UI text or a button label).
class FixGUITextCS : public Component {
public:
    std::string text;  // empty: the element's own text is taken as it stands
    bool tashkeel = true;
    bool hinduNumbers = true;

    void awake() override;
    void start() override;
    void ArabicTextTranslater();  // shows `text` again through the shaper
};

// The same for a text drawn in the world.
class Fix3dTextCS : public FixGUITextCS {};

class Translate : public Component {
public:
    std::string xmlFile;  // under assets/
    std::vector<Ref<Object>> listToTranslate;

    void awake() override;
    void TranslateFunc();
    void parseXmlFile(std::string_view xmlData);
};

// The element's current text, and putting one in; false without a text element.
bool readElementText(const Object& o, std::string& out);
bool writeElementText(Object& o, const std::string& text);

}  // namespace vt
