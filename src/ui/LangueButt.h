#pragma once
#include <cstddef>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

// The language picker of the title screen. A language is known by the image
// name of its button; the chosen one is shown on `LangueSelected`.
class LangueButt : public Component {
public:
    Ref<Object> ListOfLangue;
    Ref<UiButton> LangueSelected;
    std::vector<Ref<UiButton>> Language;
    Ref<AudioSource> VettraAudioMenu;
    std::vector<AudioClipRef> VettraAudios;  // arabic, french, russian, spanish, default

    void start() override;
    void onEnable() override;
    void Choose();
    void ClickLanguage();
    void callAudio();

private:
    Sequence voiceLater();
    void swapWithSelected(UiButton& entry);
    std::vector<int> clicksSeen_;
    bool voicePlayed_ = false;
};

// Which voice clip a stored language plays.
std::size_t voiceClipFor(const std::string& language);

}  // namespace vt
