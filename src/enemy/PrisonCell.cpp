/*
 * Shuts the player in a cell and handles what happens until he gets out. The camera volume springs
 * the trap once: it sets the captive flags, starts the lamp, slams the door and launches a timed
 * series of noises. The lamp runs itself by raising its own start flag after each blink. The
 * volume at the door ends the captive state when the player reaches it, or turns Vettra's approach
 * into a search. The parts meet only through the brain's flags and the lamp's startBlink and
 * soundOff.
 */
#include "enemy/PrisonCell.h"

#include "enemy/EnemyAIVettra.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "player/Outside.h"

namespace vt {

namespace {

constexpr float kBetweenNoises = 15;
constexpr float kBlinkHalf = 0.5f;

// Each plank is looked up by its world name, and the matching piece is hidden only if that plank
// is found.
void hideIfPlankStands(World& w, std::string_view plank, const Ref<Object>& piece) {
    if (w.find(plank)) piece->setActive(false);
}

}  // namespace

// ---------------------------------------------------------------- the camera

void cameraSeeTrigger::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("vettra")) {
        // Clears the flag on the brain only; playerHiding and the copy held by pickUp stay as they
        // are.
        EnemyAIVettra::of(Vettra).playerInPrison = false;
        return;
    }
    if (other.object().compareTag("Player") && !camSee) trapPlayer();
}

void cameraSeeTrigger::trapPlayer() {
    EnemyAIVettra& brain = EnemyAIVettra::of(Vettra);
    brain.playerInPrison = true;
    outside::set(*this, player, "player", "pickUp", "playerInPrison", "true");
    brain.playerHiding = true;
    doorTrigger->setActive(true);
    // The lamp and the door have flags of their own beside camSee, so one that is already true
    // skips its step while the rest of the trap still runs.
    if (!camActivated) {
        camActivated = true;
        if (auto* lamp = cameraAlarm->get<camLampBlink>()) lamp->startBlink = true;
    }
    if (!doorClosed) {
        doorClosed = true;
        if (auto* anim = prisonDoor->get<Animation>()) anim->play("prisondoorClose");
        outside::set(*this, prisonDoor, "prisonDoor", "prisonDoorOpenClose", "doorLocked", "true");
    }
    World& w = world();
    hideIfPlankStands(w, "PlankaVind", planka1);
    hideIfPlankStands(w, "PlankaVind2", planka2);
    hideIfPlankStands(w, "PlankaVind3", planka3);
    // Set before callHer() starts, so the player walking in again cannot start a second series of
    // noises.
    camSee = true;
    startSequence(callHer());
}

// Each noise source makes its noise as it is switched on.
Sequence cameraSeeTrigger::callHer() {
    // The noises come at 0, 15, 30 and 45 s. The lamp is told to stop with the last one, unless
    // the door volume has done so earlier.
    noiceObject1->setActive(true);
    co_await seconds(kBetweenNoises);
    noiceObject2->setActive(true);
    co_await seconds(kBetweenNoises);
    noiceObject3->setActive(true);
    co_await seconds(kBetweenNoises);
    noiceObject4->setActive(true);
    if (auto* lamp = cameraAlarm->get<camLampBlink>()) lamp->soundOff = true;
}

// ---------------------------------------------------------------- the lamp

void camLampBlink::update() {
    if (!startBlink) return;
    // Taken down before the sequence starts, so one request gives one blink; blink() raises it
    // again at its end, and the next update starts the next round.
    startBlink = false;
    startSequence(blink());
}

Sequence camLampBlink::blink() {
    // Read once at the start of a round. If soundOff comes 0.3 s into a round, the lamp still
    // turns red at 0.5 s but without the beep; the next round then shows grey and ends without
    // raising startBlink, which leaves the lamp grey.
    const bool off = soundOff;
    show(grey, false);
    if (off) co_return;
    co_await seconds(kBlinkHalf);
    show(red, true);
    if (!soundOff)
        if (auto* source = object().get<AudioSource>(); source && pipljud) source->playOneShot(pipljud, 1);
    co_await seconds(kBlinkHalf);
    startBlink = true;
}

void camLampBlink::show(const Color& c, bool lit) {
    if (auto* r = object().get<MeshRenderer>()) {
        r->color = c;
        // Unlit means black emission, so the grey phase shows only the surface colour.
        r->emission = lit ? c : Color{0, 0, 0, 1};
    }
}

// ---------------------------------------------------------------- the cell door

void vettraClosePrisondoor::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Player")) {
        EnemyAIVettra& brain = EnemyAIVettra::of(vettra);
        brain.playerInPrison = brain.playerHiding = false;
        // Nothing here takes this back: from now on Vettra's arrivals at the door are ignored.
        playerEscaped = true;
        return;
    }
    if (!other.object().compareTag("vettra") || playerEscaped) return;
    EnemyAIVettra& brain = EnemyAIVettra::of(vettra);
    // While she sees the player nothing changes, not even firstTime, so such a visit does not use
    // up the first one.
    if (brain.seePlayer) return;
    // True once the first visit is over, despite the name. Later visits only report the cell as no
    // longer closed.
    if (firstTime) {
        brain.prisondoorClosed = false;
        return;
    }
    // She has come to the shut cell: she searches here 4 s and laughs at him.
    firstTime = true;
    brain.prisondoorClosed = true;
    // The hearing flag is dropped as the search timer starts, the reverse of what a noise does
    // through tellVettra(), so she searches here instead of following the last noise.
    brain.vettraHearObject = false;
    brain.startTimerSearch = true;
    brain.timerSearch = 4;
    noiceObjects->setActive(false);
    if (auto* lamp = camSound->get<camLampBlink>()) lamp->soundOff = true;
}

void vettraClosePrisondoor::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("vettra")) return;
    // This is the component's own flag, separate from doorClosed in cameraSeeTrigger; it falls
    // when she sees the player while standing in the volume.
    if (EnemyAIVettra::of(vettra).seePlayer && doorClosed) doorClosed = false;
}

VT_COMPONENT(cameraSeeTrigger) {
    d.field("noiceObject1", &cameraSeeTrigger::noiceObject1).required();
    d.field("noiceObject2", &cameraSeeTrigger::noiceObject2).required();
    d.field("noiceObject3", &cameraSeeTrigger::noiceObject3).required();
    d.field("noiceObject4", &cameraSeeTrigger::noiceObject4).required();
    d.field("camSee", &cameraSeeTrigger::camSee);
    d.field("camActivated", &cameraSeeTrigger::camActivated);
    d.field("doorClosed", &cameraSeeTrigger::doorClosed);
    d.field("Vettra", &cameraSeeTrigger::Vettra).required();
    d.field("player", &cameraSeeTrigger::player).required();
    d.field("doorTrigger", &cameraSeeTrigger::doorTrigger).required();
    d.field("planka1", &cameraSeeTrigger::planka1).required();
    d.field("planka2", &cameraSeeTrigger::planka2).required();
    d.field("planka3", &cameraSeeTrigger::planka3).required();
    // Only the object is required: the trap checks for the lamp component on it and runs without
    // one.
    d.field("cameraAlarm", &cameraSeeTrigger::cameraAlarm).required();
    d.field("prisonDoor", &cameraSeeTrigger::prisonDoor).required();
    d.field("galler", &cameraSeeTrigger::galler).optional("the cell bars, for the scene's reading only: the trap never follows them");
    d.field("gallerColliders", &cameraSeeTrigger::gallerColliders).optional("the cell bars, for the scene's reading only: the trap never follows them");
}

VT_COMPONENT(camLampBlink) {
    // Registered as a field, so a lamp that starts with it set blinks from its first update
    // without the trap.
    d.field("startBlink", &camLampBlink::startBlink);
    d.field("soundOff", &camLampBlink::soundOff);
    d.field("red", &camLampBlink::red);
    d.field("grey", &camLampBlink::grey);
    // May stay empty: blink() checks it, and the lamp then blinks without a beep.
    d.field("pipljud", &camLampBlink::pipljud);
}

VT_COMPONENT(vettraClosePrisondoor) {
    d.field("prisonDoor", &vettraClosePrisondoor::prisonDoor).required();
    d.field("vettra", &vettraClosePrisondoor::vettra).required();
    d.field("vettraEyes", &vettraClosePrisondoor::vettraEyes).required();
    d.field("noiceObjects", &vettraClosePrisondoor::noiceObjects).required();
    d.field("planka1", &vettraClosePrisondoor::planka1).optional("a plank of the cell door, found by name when created");
    d.field("planka2", &vettraClosePrisondoor::planka2).optional("a plank of the cell door, found by name when created");
    d.field("planka3", &vettraClosePrisondoor::planka3).optional("a plank of the cell door, found by name when created");
    d.field("camSound", &vettraClosePrisondoor::camSound).required();
    d.field("doorClosed", &vettraClosePrisondoor::doorClosed);
    d.field("firstTime", &vettraClosePrisondoor::firstTime);
    d.field("playerEscaped", &vettraClosePrisondoor::playerEscaped);
}

}  // namespace vt
