/*
 * Runs small text components, each driven by a flag, a trigger or its own start.
 * NeedToGetOuttrigger activates a notice object and raises travelDown on its TextInactivate, whose
 * update() then counts down, sinks the object and switches it off again.
 */
#include "game/Notices.h"

#include "game/GuiAlpha.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace vt {

void VettraGoneText::update() {
    if (!textOnOff) return;
    text->object().setActive(true);
    text->setEnabled(true);
}

void TextInactivate::start() {
    // The offset has to be read before setHeight(), which builds on restOffset_; at the rest
    // height nothing is added, so the text stays where it was laid out.
    if (auto* t = object().get<GuiText>()) restOffset_ = t->pixelOffset;
    setHeight(restHeight());
}

void TextInactivate::update() {
    if (!travelDown) return;
    timer -= deltaTime();
    setHeight(object().localPosition().y - kSinkPerFrame);
    if (timer < 0) {
        // Flag, timer and height go back before the object is switched off, so the next showing
        // starts at the rest height with the full time.
        travelDown = false;
        timer = kShowTime;
        setHeight(restHeight());
        object().setActive(false);
    }
}

void TextInactivate::setHeight(float y) {
    Vec3 p = object().localPosition();
    p.y = y;
    object().setLocalPosition(p);
    // A height 0.1 below rest shifts the text by -0.1 * 100 = -10 pixels from restOffset_.y.
    if (auto* t = object().get<GuiText>()) t->pixelOffset.y = restOffset_.y + (y - restHeight()) * kPixelsPerUnit;
}

void NeedToGetOuttrigger::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    needToGetOutText->setActive(true);
    if (auto* notice = needToGetOutText->get<TextInactivate>()) notice->travelDown = true;
    object().destroy();
}

void DestroyText::start() { object().destroy(kLifetime); }

void fadeText1::start() { startSequence(fadeOut()); }

Sequence fadeText1::fadeOut() {
    co_await seconds(kDelay);
    co_await fade([this](float a) { setGuiAlpha(text, a); }, 1, 0, fadeTextSpeed);
}

VT_COMPONENT(VettraGoneText) {
    d.field("textOnOff", &VettraGoneText::textOnOff);
    d.field("timer", &VettraGoneText::timer);
    d.field("text", &VettraGoneText::text).required();
}

VT_COMPONENT(TextInactivate) {
    d.field("travelDown", &TextInactivate::travelDown);
    d.field("timer", &TextInactivate::timer);
}

VT_COMPONENT(TextInactive2) {
    d.field("travelDown", &TextInactive2::travelDown);
    d.field("timer", &TextInactive2::timer);
}

VT_COMPONENT(NeedToGetOuttrigger) { d.field("needToGetOutText", &NeedToGetOuttrigger::needToGetOutText).required(); }

VT_COMPONENT(DestroyText) {}

VT_COMPONENT(fadeText1) {
    d.field("text", &fadeText1::text).required();
    d.field("fadeTextSpeed", &fadeText1::fadeTextSpeed);
}

}  // namespace vt
