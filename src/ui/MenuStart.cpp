/*
 * Sets the menu scene's opening state in start() methods and plays its one-shot sounds. The stored
 * consent value picks which panels are visible, while other components reset time and volume,
 * remove an object or fit a scale to the screen. They work independently of each other and need no
 * shared order. Sounds go through playOnce, which both click operations call.
 */
#include "ui/MenuStart.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "ui/Touches.h"

namespace vt {

VT_COMPONENT(StartTheApp) {
    d.field("GDPRmenu", &StartTheApp::GDPRmenu).required();
    d.field("menuButtons", &StartTheApp::menuButtons).required();
    d.field("optionMenu", &StartTheApp::optionMenu).required();
}
VT_COMPONENT(backToMenu) {}
VT_COMPONENT(DestroyInMainScene) {}
VT_COMPONENT(GUIAspectRatioScale) {
    d.field("scaleOnRatio1", &GUIAspectRatioScale::scaleOnRatio1);
    d.field("widthHeightRatio", &GUIAspectRatioScale::widthHeightRatio);
}
VT_COMPONENT(ButtonClicks) {
    d.field("buttonclick", &ButtonClicks::buttonclick);
    d.field("bearTrap", &ButtonClicks::bearTrap);
    d.op("clickButton", &ButtonClicks::clickButton);
    d.op("beartrap", &ButtonClicks::beartrap);
}

void StartTheApp::start() {
    // Any value other than 0 counts as answered, whatever the answer was.
    if (prefs().getInt("GDPRoption") != 0) {
        hide(GDPRmenu);
        show(menuButtons);
        show(optionMenu);
    } else {
        show(GDPRmenu);
        hide(menuButtons);
        hide(optionMenu);
    }
}

void backToMenu::start() {
    // Pausing the house sets timeScale to 0 and leaving through BackToMenu does not raise it
    // again, so the menu has to.
    world().time.timeScale = 1;
    if (auto* audio = world().system<AudioSystem>()) audio->setListenerVolume(1);
}

void DestroyInMainScene::start() {
    if (world().sceneIndex() == 0) object().destroy();
}

void GUIAspectRatioScale::start() {
    const Screen& s = world().screen;
    // The casts matter: as integers, 1920 / 1080 would give 1 instead of about 1.78.
    widthHeightRatio = float(s.width) / float(s.height);
    // Only the height follows the ratio. With the default 0.1 and 1920x1080 the scale is 0.1 by
    // about 0.178.
    object().setLocalScale(Vec3(scaleOnRatio1.x, widthHeightRatio * scaleOnRatio1.y, 1));
}

void ButtonClicks::clickButton() { playOnce(buttonclick); }
void ButtonClicks::beartrap() { playOnce(bearTrap); }

void ButtonClicks::playOnce(const AudioClipRef& clip) {
    Object* o = world().create("One shot audio");
    o->setPosition(object().position());
    auto* source = o->add<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->spatialBlend = 1;
    source->volume = 1;
    source->play();
    // The delay follows the time scale, with a floor of 0.01: a 2 s clip gives 2 at normal speed,
    // 1 at half speed and 0.02 when time is stopped.
    o->destroy(clip.length() * std::max(world().time.timeScale, 0.01f));
}

}  // namespace vt
