/*
 * Drives the cell door, its pins, the wardrobe, the bookcase, the sliding door and the loose car
 * parts. The cell door, the pins and the wardrobe doors are led by their animations: a clip is
 * started by name, update() notices it through isPlaying(), and a flag makes sure it is handled
 * once. What must happen later runs in a Sequence that waits in seconds. The enemies and the
 * player are reached by script and field name through ByName, with values passed as text, so those
 * strings must match the names on the other side.
 */
#include "world/CellCarAndWardrobeDoors.h"

#include <array>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace vt {

namespace {

constexpr const char* kBrain = "EnemyAIVettra";

// Throws when the object has no Animation, so callers use the reference without a check.
Animation& clipsOf(const Object& o) {
    auto* anim = o.get<Animation>();
    if (!anim) throwMissingReference("Animation");
    return *anim;
}

bool isPlayer(const Collider& c) { return c.object().compareTag("Player"); }

// Needs a Rigidbody on the object and throws without one. Kinematic goes off first, since gravity
// does not move a kinematic body; the wake-up then gets a resting body going.
void letFall(Object& o) {
    auto* body = o.get<Rigidbody>();
    if (!body) throwMissingReference("Rigidbody");
    body->isKinematic = false;
    body->wakeUp();
}

}  // namespace

// ---------------------------------------------------------------- the cell door

void prisonDoorOpenClose::update() {
    // Clips are followed only while at least one pin is in place. DoorOpen holds the last known
    // state, and DoorMoving blocks the branches until opened() or closed() clears it, so a clip
    // seen in many frames starts one sequence. Example: the door is shut and prisondoorOpen plays;
    // the first frame sets both flags true, and the next frame matches no branch.
    if (!(sprint1Bort && sprint2Bort)) {
        Animation& anim = clipsOf(object());
        if (!DoorOpen && anim.isPlaying("prisondoorOpen") && !DoorMoving) {
            playSound(doorOpen);
            DoorOpen = true;
            DoorMoving = true;
            // The tag stays off until closed() gives the door prisondoorlocked again; opened()
            // leaves it off.
            object().setTag("Untagged");
            startSequence(opened());
        } else if (DoorOpen && anim.isPlaying("prisondoorClose") && !DoorMoving) {
            playSound(doorClose);
            DoorOpen = false;
            DoorMoving = true;
            object().setTag("Untagged");
            startSequence(closed());
        } else if (!DoorOpen && !DoorMoving && anim.isPlaying("prisondoorLocked") && !doorLocked) {
            doorLocked = true;  // the rattle's sound comes from the door ray
        }
    }
    // doorFree lets loose() start once, though this test runs each frame. It also keeps
    // onTriggerEnter() from opening a door that is about to fall.
    if (sprint1Bort && sprint2Bort && !doorFree) {
        doorFree = true;
        startSequence(loose());
    }
}

// Undoes what closed() set up: once the swing has ended the pins lose their tags and the sparkles
// go out.
Sequence prisonDoorOpenClose::opened() {
    co_await seconds(kSwing);
    DoorMoving = false;
    pinTags("Untagged", "Untagged");
    sparkles(false);
}

Sequence prisonDoorOpenClose::closed() {
    co_await seconds(kSwing);
    object().setTag("prisondoorlocked");
    doorTrigger->setActive(true);
    pinTags("sprint1", "sprint2");  // now the pins can be knocked out
    doorLocked = false;
    DoorMoving = false;
    co_await seconds(kHint);
    // This comes 31 s after the closing clip was noticed, 1 for the swing and 30 shut. The tag is
    // tested again because opening or falling in the meantime sets it to Untagged, and then no
    // hint is due.
    if (object().compareTag("prisondoorlocked")) sparkles(true);
}

// The bars' own collider takes over from gallerColliders at once, the door is let go after 2 s,
// and it is destroyed 15 s later, 17 s after both pins were found gone.
Sequence prisonDoorOpenClose::loose() {
    if (auto* bars = galler->get<Collider>()) bars->setEnabled(true);
    gallerColliders->setActive(false);
    camSeeTrigger->setActive(false);
    co_await seconds(kBeforeFall);
    Rigidbody* body = object().get<Rigidbody>();
    // A door that has no body yet gets one here; the mass is set in either case.
    if (!body) body = object().add<Rigidbody>();
    body->mass = 40;
    doorTrigger->setActive(false);
    // Both ways the cell can come open, the falling door and her opening it, end playerInPrison.
    reach_.set(vettra.tryGet(), kBrain, "playerInPrison", "false");
    body->isKinematic = false;
    body->wakeUp();
    object().setTag("Untagged");
    if (world().findAny("Kameralampa")) reach_.set(camSound.tryGet(), "camLampBlink", "soundOff", "true");
    co_await seconds(kFallenFor);
    object().destroy();
}

// A pin already gone (knocked out and destroyed) is simply skipped.
void prisonDoorOpenClose::pinTags(const char* tag1, const char* tag2) {
    if (world().findAny("Sprint1"))
        if (Object* p = sprint1.tryGet()) p->setTag(tag1);
    if (world().findAny("Sprint2"))
        if (Object* p = sprint2.tryGet()) p->setTag(tag2);
}

void prisonDoorOpenClose::sparkles(bool on) {
    if (world().findAny("Sparkle1"))
        if (Object* s = sparcle1.tryGet()) s->setActive(on);
    if (world().findAny("Sparkle2"))
        if (Object* s = sparcle2.tryGet()) s->setActive(on);
}

// A missing clip or AudioSource only means silence; the door's state changes all the same.
void prisonDoorOpenClose::playSound(const AudioClipRef& clip) {
    if (!clip) return;
    if (auto* source = object().get<AudioSource>()) source->playOneShot(clip);
}

// She comes hunting and opens the cell once; anyone passes a moving door.
void prisonDoorOpenClose::onTriggerEnter(Collider& other) {
    // Any one of her three flags is enough, and doorOpenAgain lets this happen once. Only the clip
    // is started here: update() sees it playing and then takes care of the sound, the tag and the
    // moving state.
    if (other.object().compareTag("vettra") && !doorFree && !doorOpenAgain) {
        Object* her = vettra.tryGet();
        const bool after = reach_.flag(her, kBrain, "seePlayer") || reach_.flag(her, kBrain, "vettraIsFollow") ||
                           reach_.flag(her, kBrain, "vettraHearObject");
        if (after) {
            doorOpenAgain = true;
            clipsOf(object()).play("prisondoorOpen");
            doorTrigger->setActive(false);
            reach_.set(her, kBrain, "playerInPrison", "false");
            camSeeTrigger->setActive(false);
        }
    }
    // Ends up as the last collider on the door that is not a trigger. Without one there is no pair
    // to switch.
    Collider* own = nullptr;
    for (auto* c : object().getAll<Collider>())
        if (!c->isTrigger) own = c;
    if (!own || &other == own) return;
    // A player who enters during the swing can pass through the door, and stays able to until the
    // same collider enters again while the door is still. Other colliders entering during the
    // swing change nothing.
    if (DoorMoving && isPlayer(other)) physics::ignoreCollision(*own, other, true);
    else if (!DoorMoving) physics::ignoreCollision(*own, other, false);
}

// sprintGone is set on the first frame that shows sprintAnim, so drop() runs once. A pin without
// an Animation is left alone here, where clipsOf() would throw.
void sprintScript::update() {
    if (sprintGone) return;
    auto* anim = object().get<Animation>();
    if (!anim || !anim->isPlaying("sprintAnim")) return;
    sprintGone = true;
    startSequence(drop());
}

// The pin falls after 1 s and is destroyed 5 s later, 6 s after its clip was noticed.
Sequence sprintScript::drop() {
    co_await seconds(1);
    letFall(object());
    if (Object* s = sparcle1.tryGet()) s->setActive(false);
    co_await seconds(5);
    object().destroy();
}

// Entering and leaving write the same field, so playerHiding follows the last crossing.
void closePrisonDoorSimple::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) reach_.set(vettra.tryGet(), kBrain, "playerHiding", "true");
}

void closePrisonDoorSimple::onTriggerExit(Collider& other) {
    if (isPlayer(other)) reach_.set(vettra.tryGet(), kBrain, "playerHiding", "false");
}

// ---------------------------------------------------------------- the bookcase

void openSecretDoorTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    // The clip comes first, so a door without an Animation throws while doorTrigger is still in
    // place. Destroying doorTrigger comes last.
    clipsOf(*door).play("SecretDoorOpen");
    doorljud->setActive(true);
    doorTrigger->destroy();
}

// ---------------------------------------------------------------- the car

void destroyCarDoor::update() {
    // The timer stands still until destroyBrokenCardorr is set. From then on it loses the frame
    // time, so 20 s take about 1200 frames at 60 a second.
    if (!destroyBrokenCardorr) return;
    brokenCardoorTimer -= deltaTime();
    if (brokenCardoorTimer <= 0) object().destroy();
}

void carbumberTrigger::onTriggerEnter(Collider& other) {
    // fallen_ also keeps later entries away from the bumper, which is gone kLies seconds after the
    // first one.
    if (fallen_ || !isPlayer(other)) return;
    fallen_ = true;
    letFall(*bumper);
    bumper->destroy(kLies);
}

// ---------------------------------------------------------------- the sliding door

void doorSlide::start() {
    // Only x is forced to the closed end; y and z stay as the scene has them.
    Vec3 p = object().position();
    p.x = kClosedX;
    object().setPosition(p);
}

void doorSlide::update() {
    Vec3 p = object().position();
    // Without the plate the door heads for kClosedX, with it for kOpenX, and the flag of that end
    // stops it there. The whole way is 20.60735 - 16.31 = 4.29735 m, about 1.43 s at 3 m/s.
    if (!plattaTryck && !maxV) p.x += kSpeed * deltaTime();
    if (plattaTryck && !maxH) p.x -= kSpeed * deltaTime();
    object().setPosition(p);
    const bool between = p.x > kOpenX && p.x < kClosedX;
    // The ends are tested with <= and >= because a step seldom lands exactly on them: at 0.02 s a
    // frame it is 0.06 m, and the door may rest that little bit past the end.
    if (p.x <= kOpenX) {
        maxH = true;
        StopSound();
    }
    if (p.x >= kClosedX) {
        maxV = true;
        StopSound();
    }
    // Leaving an end frees both directions again. Otherwise maxH, set at the open end, would still
    // hold the door the next time the plate is pressed.
    if (between) {
        stopsound = false;
        maxH = false;
        maxV = false;
    }
}

void doorSlide::StartSound() {
    if (auto* source = object().get<AudioSource>()) {
        // Without slidingDoor the source plays the clip it already has.
        if (slidingDoor) source->clip = slidingDoor;
        source->play();
    }
    startsound = true;
}

void doorSlide::StopSound() {
    // update() calls this on each frame spent at an end. stopsound lets the first call through and
    // blocks the rest until the door has been between the ends again.
    if (stopsound) return;
    stopsound = true;
    if (auto* source = object().get<AudioSource>()) source->stop();
}

// ---------------------------------------------------------------- the wardrobe

void triggerCloseGarderobdoor::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    playerInLocker = true;
    doorButton->setActive(true);
    clipsOf(*doorV).play("VgarderobDoorClose");
    clipsOf(*doorH).play("HgarderobDoorClose");
    // The cast to the base class finds either kind of watch. Both doors are armed, so an opening
    // that starts on either side is noticed.
    for (Object* door : {doorV.tryGet(), doorH.tryGet()})
        for (auto& c : door->components())
            if (auto* watch = dynamic_cast<GarderobDoorWatch*>(c.get())) watch->doorsClosed = true;
    // GarderobDoorWatch::update() ends this slow walk with the fixed values 6 and 8, not with the
    // speeds found here, so a change of normal speed must be made there too.
    reach_.set(player.tryGet(), "FPSControllerNEW", "sidestepSpeed", "1");
    reach_.set(player.tryGet(), "FPSControllerNEW", "forwardSpeed", "1");
    if (nos) reach_.set(nos.tryGet(), "AIfollow", "playerHiding", "true");
    doorV->setTag("garderobDoorV");
    doorH->setTag("garderobDoorH");
    playClipAtPoint(world(), gardeDoorsClose, object().position());
}

// Idle until doorsClosed is set. The door first seen opening starts the other one; a watch on that
// door then sees its own clip, clears its own flag and writes the same values once more.
void GarderobDoorWatch::update() {
    if (!doorsClosed) return;
    if (!clipsOf(object()).isPlaying(ownOpenClip())) return;
    doorsClosed = false;
    clipsOf(*otherDoor()).play(otherOpenClip());
    doorV->setTag("Untagged");
    doorH->setTag("Untagged");
    if (nos) reach_.set(nos.tryGet(), "AIfollow", "playerHiding", "false");
    reach_.set(player.tryGet(), "FPSControllerNEW", "sidestepSpeed", "6");
    reach_.set(player.tryGet(), "FPSControllerNEW", "forwardSpeed", "8");
    doorButton->setActive(false);
    openSound();
}

// The H door's watch keeps the empty openSound(), so the two watches make one sound.
void IfgarderobDoorOpens::openSound() { playClipAtPoint(world(), gardeDoorsOpen, object().position()); }

// A tap starts the V door alone. The watch whose own clip is VgarderobDoorOpen then opens the H
// door, restores the speeds and hides the button.
void garderobDoorButton::update() {
    auto* face = object().get<GuiElement>();
    if (!face) return;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Ended && face->hitTest(t.position)) {
            clipsOf(*doorV).play("VgarderobDoorOpen");
            return;
        }
}

// ---------------------------------------------------------------- registry

#define VT_FIELD(T, name) d.field(#name, &T::name)

// VT_FIELD registers a member under its own spelling, so renaming the member also changes the name
// it is looked up by.
VT_COMPONENT(prisonDoorOpenClose) {
    using T = prisonDoorOpenClose;
    VT_FIELD(T, DoorOpen);
    VT_FIELD(T, DoorMoving);
    VT_FIELD(T, doorOpen);
    VT_FIELD(T, doorClose);
    VT_FIELD(T, doorLocked);
    VT_FIELD(T, sprint1Bort);
    VT_FIELD(T, sprint2Bort);
    VT_FIELD(T, sprint1).optional("a pin already knocked out and gone is skipped");
    VT_FIELD(T, sprint2).optional("a pin already knocked out and gone is skipped");
    VT_FIELD(T, doorFree);
    VT_FIELD(T, sparcle1).optional("a door without hint sparkles gives no hint");
    VT_FIELD(T, sparcle2).optional("a door without hint sparkles gives no hint");
    VT_FIELD(T, galler).required();
    VT_FIELD(T, gallerColliders).required();
    VT_FIELD(T, doorTrigger).required();
    VT_FIELD(T, camSeeTrigger).required();
    VT_FIELD(T, camSound).optional("without the alarm lamp nothing is silenced when the door falls");
    VT_FIELD(T, doorOpenAgain);
    VT_FIELD(T, vettra).required();
}

VT_COMPONENT(sprintScript) {
    d.field("sprintGone", &sprintScript::sprintGone);
    d.field("sparcle1", &sprintScript::sparcle1).optional("a pin without a sparkle only drops");
}

VT_COMPONENT(closePrisonDoorSimple) { d.field("vettra", &closePrisonDoorSimple::vettra).required(); }

VT_COMPONENT(openSecretDoorTrigger) {
    d.field("door", &openSecretDoorTrigger::door).required();
    d.field("doorljud", &openSecretDoorTrigger::doorljud).required();
    d.field("doorTrigger", &openSecretDoorTrigger::doorTrigger).required();
}

VT_COMPONENT(destroyCarDoor) {
    d.field("brokenCardoorTimer", &destroyCarDoor::brokenCardoorTimer);
    d.field("destroyBrokenCardorr", &destroyCarDoor::destroyBrokenCardorr);
}

VT_COMPONENT(carbumberTrigger) { d.field("bumper", &carbumberTrigger::bumper).required(); }

VT_COMPONENT(doorSlide) {
    using T = doorSlide;
    VT_FIELD(T, plattaTryck);
    VT_FIELD(T, maxH);
    VT_FIELD(T, maxV);
    VT_FIELD(T, slidingDoor);
    VT_FIELD(T, stopsound);
    VT_FIELD(T, startsound);
    d.op("StartSound", &doorSlide::StartSound);
    d.op("StopSound", &doorSlide::StopSound);
}

VT_COMPONENT(triggerCloseGarderobdoor) {
    using T = triggerCloseGarderobdoor;
    VT_FIELD(T, doorV).required();
    VT_FIELD(T, doorH).required();
    VT_FIELD(T, playerInLocker);
    VT_FIELD(T, doorButton).required();
    VT_FIELD(T, nos).optional("the second enemy: without her nobody is told the player hides here");
    VT_FIELD(T, player).required();
    VT_FIELD(T, gardeDoorsClose);
}

// T is the concrete watch, since each has its own TypeBuilder, while the members themselves come
// from GarderobDoorWatch.
template <class T>
void describeWatch(TypeBuilder<T>& d) {
    d.field("doorButton", &T::doorButton).required();
    d.field("nos", &T::nos).optional("the second enemy: without her nobody is told the player hides here");
    d.field("doorV", &T::doorV).required();
    d.field("doorH", &T::doorH).required();
    d.field("player", &T::player).required();
    d.field("doorsClosed", &T::doorsClosed);
}

VT_COMPONENT(IfgarderobDoorOpens) {
    describeWatch(d);
    d.field("gardeDoorH", &IfgarderobDoorOpens::gardeDoorH).required();
    d.field("gardeDoorsOpen", &IfgarderobDoorOpens::gardeDoorsOpen);
}

VT_COMPONENT(IfHgarderobDoorOpens) {
    describeWatch(d);
    d.field("gardeDoorV", &IfHgarderobDoorOpens::gardeDoorV).required();
}

VT_COMPONENT(garderobDoorButton) { d.field("doorV", &garderobDoorButton::doorV).required(); }

#undef VT_FIELD

}  // namespace vt
