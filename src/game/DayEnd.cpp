/*
 * Supplies the single steps from which the endings of a day are put together; the order and the
 * waiting are left to the derived classes. Some components are fetched by type and used directly.
 * Others are reached by name through foreign_, with flags written as the texts "true" and "false".
 * The free functions at the end offer the same access by name to code outside the class.
 */
#include "game/DayEnd.h"

#include <string>

#include "game/GuiAlpha.h"
#include "game/resetDay.h"
#include "game/startNewDay.h"
#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace vt {

namespace {

constexpr std::string_view kBrain = "EnemyAIVettra";
constexpr std::string_view kTrapSprung = "BearTrapActivated";

}  // namespace

// The list is emptied first, so it holds only the traps of the latest call. Those have already
// been told to go, so the entries are a record and not traps to use.
void DayEndBase::beartrapDestroy() {
    beartraps.clear();
    for (Object* trap : world().findAllWithTag(kTrapSprung)) {
        beartraps.emplace_back(trap);
        trap->destroy();
    }
}

// The lambda keeps its own copy of the Ref because the fade goes on after this function has
// returned; capturing the local by reference would leave it dangling.
detail::WaitAwaiter DayEndBase::fadeBlack(float from, float to, float speed) {
    Ref<GuiTexture> screen = blackScreen;
    return fade([screen](float a) { screen->color.a = a; }, from, to, speed);
}

// Refreshes playerStop and playerStopscript on the way. If the camera or its look is not found,
// the look stored earlier is used.
CameraFollowExample& DayEndBase::lookComponent() {
    if (Object* cam = world().find("Main Camera")) {
        playerStop = cam;
        if (auto* look = cam->get<CameraFollowExample>()) playerStopscript = look;
    }
    return *playerStopscript;
}

void DayEndBase::lookLevel() { lookComponent().rotationx = 0; }

// The player stands at the bedside, out of sight until the morning; Vettra
// goes back to the cellar facing as she was.
void DayEndBase::toStartPlaces() {
    // The player stays inactive when this returns, so the caller has to switch them on again.
    // Vettra is moved while inactive but is active again at the end.
    Player->setActive(false);
    Player->setPosition(PlayerStartPos->position());
    Player->setRotation(PlayerStartPos->rotation());
    Vettra->setActive(false);
    Vettra->setPosition(VettraStartPos->position());
    Vettra->setActive(true);
}

void DayEndBase::hideControls() {
    setGuiAlpha(joystickTexture, 0);
    setGuiAlpha(joystickRingTexture, 0);
    joystick->setActive(false);
    crouchButton->setActive(false);
    optionButton->setActive(false);
}

// Leaves the overlay hidden but with its alpha back at 0.5, so it covers fully when next shown.
void DayEndBase::bloodOff() {
    show(bloodScreenTexture, "bloodScreenTexture", true);
    if (GuiTexture* blood = bloodScreen.tryGet()) blood->color.a = kBlackFull;
    show(bloodScreenTexture, "bloodScreenTexture", false);
}

void DayEndBase::lieInBed() {
    mittPrick->setActive(false);
    auto& anim = need(playerBedAnim->get<Animation>(), "Animation");
    // The speed is set before play, and its negative value runs the clip backwards. Nothing here
    // sets it back for a forward run.
    anim.state("PlayerInBed").speed = kBackToBed;
    anim.play("PlayerInBed");
}

// cleanUp only starts the furniture reset, so pieces may still be settling while the new day is
// set up.
void DayEndBase::nextDay() {
    callOn(furnitureHolder, "furnitureControlls", "cleanUp");
    need(daysCountHolder->get<startNewDay>(), "startNewDay").newDay();
    need(daysCountHolder->get<resetDay>(), "resetDay").resetDays();
}

void DayEndBase::interactionTaken(bool taken) {
    const char* v = taken ? "true" : "false";
    foreign_.set(DoorHolder, "openDoors", "playerTaken", v);
    foreign_.set(PickUpHolder, "pickUp", "playerTaken", v);
}

void DayEndBase::dropHeldItem(bool drop) { foreign_.set(PickUpHolder, "pickUp", "dropObject", drop ? "true" : "false"); }

void DayEndBase::teddyMusicCaught() { foreign_.set(teddyMusicHolder, "fadeUpDownTeddyMusic", "playerCaught", "true"); }

// The hide buttons keep their state in whichever component has `PlayerHiding`.
void DayEndBase::clearHiding(const Ref<Object>& button, std::string_view field) {
    Object* o = foreign_.object(button, field);
    if (!o) return;
    // Goes through all components without stopping at the first match, so each one that has the
    // field is cleared. A component without type information is passed over.
    for (auto& c : o->components())
        if (c->type() && c->type()->field("PlayerHiding")) foreign_.set(c.get(), "PlayerHiding", "false");
}

Component* DayEndBase::brain() { return foreign_.on(Vettra, kBrain); }

void DayEndBase::setBrain(std::string_view field, bool value) { foreign_.set(brain(), field, value ? "true" : "false"); }

bool DayEndBase::brainFlag(std::string_view field) { return foreignFlag(foreign_, Vettra, kBrain, field); }

void DayEndBase::setBrainEnabled(bool on) {
    // brain may return null, and then there is nothing to switch.
    if (Component* b = brain()) b->setEnabled(on);
}

void DayEndBase::backgroundSound(const Ref<Object>& holder, std::string_view flag) {
    foreign_.set(holder, "backgroundSound", flag, "true");
}

void DayEndBase::show(const Ref<Object>& o, std::string_view field, bool on) {
    if (Object* x = foreign_.object(o, field)) x->setActive(on);
}

void DayEndBase::callOn(const Ref<Object>& holder, std::string_view type, std::string_view op) {
    callForeign(foreign_, holder, type, op);
}

void callForeign(ForeignFields& foreign, const Ref<Object>& holder, std::string_view type, std::string_view op) {
    if (Component* c = foreign.on(holder, type)) foreign.reach().call(*c, op);
}

// Only the exact text "true" counts. A missing component and a lowered flag both give false, so
// the caller cannot tell them apart.
bool foreignFlag(ForeignFields& foreign, const Ref<Object>& holder, std::string_view type, std::string_view field) {
    Component* c = foreign.on(holder, type);
    return c && getByName(*c, field) == "true";
}

}  // namespace vt
