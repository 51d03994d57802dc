#include "ui/LangueButt.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/RtlText.h"
#include "platform/store/Store.h"
#include "ui/Touches.h"
#include "ui/Translate.h"

namespace vt {

VT_COMPONENT(LangueButt) {
    d.field("ListOfLangue", &LangueButt::ListOfLangue).required();
    d.field("LangueSelected", &LangueButt::LangueSelected).required();
    d.field("Language", &LangueButt::Language).optional("the language buttons: one left out is not offered");
    d.field("VettraAudioMenu", &LangueButt::VettraAudioMenu).required();
    d.field("VettraAudios", &LangueButt::VettraAudios);
    d.op("Choose", &LangueButt::Choose);
    d.op("ClickLanguage", &LangueButt::ClickLanguage);
    d.op("callAudio", &LangueButt::callAudio);
}

std::size_t voiceClipFor(const std::string& language) {
    if (language == "arabic") return 0;
    if (language == "french") return 1;
    if (language == "russian") return 2;
    if (language == "spanish") return 3;
    return 4;
}

void LangueButt::swapWithSelected(UiButton& entry) {
    std::swap(entry.texture, LangueSelected->texture);
    std::swap(entry.label, LangueSelected->label);
}

void LangueButt::start() {
    // The buttons name each language in its own script, Arabic joined and ordered.
    LangueSelected->label = shapeRightToLeft(LangueSelected->label, true, true);
    for (auto& entry : Language)
        if (entry) entry->label = shapeRightToLeft(entry->label, true, true);
    for (auto& entry : Language) clicksSeen_.push_back(entry ? entry->clicks() : 0);
    if (prefs().hasKey("Language")) {
        const std::string stored = prefs().getString("Language");
        for (auto& entry : Language)
            if (entry && entry->texture == stored) {
                swapWithSelected(*entry);
                break;
            }
    } else {
        prefs().setString("Language", LangueSelected->texture);
    }
    hide(ListOfLangue);
}

// The voice line comes 4 s after the picker is on screen (hiding the title
// before then puts it off until the title is back).
void LangueButt::onEnable() {
    if (!voicePlayed_) startSequence(voiceLater());
}

Sequence LangueButt::voiceLater() {
    co_await seconds(4);
    voicePlayed_ = true;
    callAudio();
}

void LangueButt::Choose() { ListOfLangue->setActive(!ListOfLangue->activeSelf()); }

// The entry whose click brought us here is the one that has clicked once more.
void LangueButt::ClickLanguage() {
    for (std::size_t i = 0; i < Language.size(); ++i) {
        UiButton* entry = Language[i].tryGet();
        if (!entry || entry->clicks() == clicksSeen_[i]) continue;
        clicksSeen_[i] = entry->clicks();
        prefs().setString("Language", entry->texture);
        swapWithSelected(*entry);
        hide(ListOfLangue);
        callAudio();
        // The menu's texts follow the choice at once.
        if (auto* translate = world().findComponent<Translate>(true)) translate->TranslateFunc();
        return;
    }
}

void LangueButt::callAudio() {
    const std::size_t i = voiceClipFor(prefs().getString("Language"));
    if (i >= VettraAudios.size()) {
        log("LangueButt: no voice line ", i, " in the scene yet");
        return;
    }
    VettraAudioMenu->clip = VettraAudios[i];
    VettraAudioMenu->play();
}

}  // namespace vt
