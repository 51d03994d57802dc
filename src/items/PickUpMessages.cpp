// The item messages of pickUp and their 3-second timer.
#include "items/PickUp.h"
#include "platform/core/World.h"

namespace vt {

namespace {

#define VT_MESSAGE(text, hides, restarts) MessageKind{#text, &pickUp::text, hides, restarts}

// A few go up beside what is shown: the weapon hints and the painting's count
// leave the other messages and the running time alone, the melon's hint only
// leaves the others (taking the melon restarts the time itself).
const std::vector<MessageKind>& messageTable() {
    static const std::vector<MessageKind> table = {
    VT_MESSAGE(NeedShotgunText, false, false),
    VT_MESSAGE(NeedhangLockKeyText, true, true),
    VT_MESSAGE(NeedpadlockCodeText, true, true),
    VT_MESSAGE(NeedhammerText, true, true),
    VT_MESSAGE(NeedsafeKeyText, true, true),
    VT_MESSAGE(NeedAvbitarTongText, true, true),
    VT_MESSAGE(NeedHusnyckelText, true, true),
    VT_MESSAGE(NeedCrossbowText, false, false),
    VT_MESSAGE(NeedweaponKeyText, true, true),
    VT_MESSAGE(NeedscrewdriverText, true, true),
    VT_MESSAGE(NeedbatteryText, true, true),
    VT_MESSAGE(NeedplayhouseKeyText, true, true),
    VT_MESSAGE(cutThingsHereText, true, true),
    VT_MESSAGE(NeedWinchhandleText, true, true),
    VT_MESSAGE(NeedFindSwitchText, true, true),
    VT_MESSAGE(missinTavelbitarText, false, false),
    VT_MESSAGE(NeedcarKeyText, true, true),
    VT_MESSAGE(CantopenDoorYetText, true, true),
    VT_MESSAGE(SomethingMissingHereText, true, true),
    VT_MESSAGE(somethingInsideMelonText, false, true),
    VT_MESSAGE(ShotgunLoadedText, false, false),
    };
    return table;
}

#undef VT_MESSAGE

}  // namespace

const std::vector<MessageKind>& pickUp::messages() { return messageTable(); }

void pickUp::showMessage(Ref<Object> pickUp::*text) {
    const MessageKind* kind = nullptr;
    for (const MessageKind& m : messages())
        if (m.text == text) kind = &m;
    const bool hides = !kind || kind->hidesOthers;
    const bool restarts = !kind || kind->restartsTimer;

    setShown(this->*text, true);
    if (hides) hideMessages(text, false);
    if (restarts) textTimer = 0;
    textTimerOnOff = true;
}

// The escape sequence's own text goes only when the time is up.
void pickUp::hideMessages(Ref<Object> pickUp::*except, bool includeEscapeText) {
    for (const MessageKind& m : messages()) {
        if (m.text == except) continue;
        if (m.text == &pickUp::CantopenDoorYetText && !includeEscapeText) continue;
        setShown(this->*m.text, false);
    }
}

void pickUp::runMessageTimer() {
    if (!textTimerOnOff) return;
    textTimer += deltaTime();
    if (textTimer > kMessageSeconds) {
        textTimerOnOff = false;
        textTimer = 0;
        hideMessages(nullptr, true);
    }
}

}  // namespace vt
