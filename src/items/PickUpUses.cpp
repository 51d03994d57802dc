// Places where a held item is used: locks, cables, screws, the well and the
// other fixtures that react to the pick-up/use button.
#include <cstring>

#include "items/PickUp.h"
#include "items/ScrewPlates.h"
#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace vt {

namespace {

// A place stays usable while its tag is in this list. Retagging it "Untagged" ends its use, and a
// loft plank retagged "plankawalk" leaves the list and matches an entry of the item table instead.
// A tag added here also needs a branch in useAtPlace(), which does nothing for a tag it does not
// know.
constexpr std::string_view kUseTags[] = {
    // the exit door and its locks
    "exitdoor", "planka", "hanglock", "dpadlock", "batteryholder", "bluekabel", "bluekabelcellar", "spak",
    "lockmotor",
    // cupboards, padlocks and the loft
    "safedoor", "vapenskopdoor", "phpadlock", "bluekabelvind", "plankavind",
    // screws of the two plates
    "screw1", "screw2", "screwout1", "screwout2", "screwout3", "screwout4",
    // puzzles, the camera and the prison
    "tavelbitar", "giljocutarea", "stortkugg", "brunn", "camera", "sprint1", "sprint2", "prisondoorlocked",
};

constexpr Color kLampGreen{0, 1, 0, 1};
constexpr Color kLampGlow{0, 0.6f, 0, 1};

}  // namespace

bool pickUp::isUseTag(std::string_view tag) {
    for (std::string_view t : kUseTags)
        if (t == tag) return true;
    return false;
}

void pickUp::targetUsePlace(Object& place) {
    const std::string& tag = place.tag();
    if (tag == "prisondoorlocked") {  // the door ray's business: the ring goes, the button stays as it is
        setShown(mittenRing, false);
        PickUp = false;
        return;
    }
    // With the picture complete there is nothing left to do at the frame, so button and ring are
    // hidden and a press does not reach useAtPlace().
    if (tag == "tavelbitar" && links_.getBool(gameController, "startNewDay", "allaTavelbitarOnPlace")) {
        setShown(pickUpButton, false);
        setShown(mittenRing, false);
        return;
    }
    showPrompts(nullptr);
    if (!PickUp) return;
    // Cleared before the action runs, so one press acts once, even if the action throws for a
    // missing component.
    PickUp = false;
    useAtPlace(place);
}

// One press at a place: the action when the right item is in the hand,
// otherwise the message that names what is missing.
void pickUp::useAtPlace(Object& place) {
    // A copy of the tag, since several of the actions below retag the place or destroy it.
    const std::string tag = place.tag();
    const auto is = [&](const char* t) { return tag == t; };

    if (is("bluekabel") || is("bluekabelcellar") || is("bluekabelvind")) {
        if (haveAvbitare) cutCable(place);
        else showMessage(&pickUp::NeedAvbitarTongText);
    } else if (is("planka") || is("plankavind")) {
        if (haveHammare) knockPlank(place);
        else showMessage(&pickUp::NeedhammerText);
    } else if (is("exitdoor")) {
        if (haveexitKey) {
            links_.call(gameController, "CheckExitDoor", "openExitdoor");
        } else {
            playSound(doorLocked);
            showMessage(&pickUp::NeedHusnyckelText);
        }
    } else if (is("hanglock")) {
        if (havehanglockKey) openPadlock(place);
        else showMessage(&pickUp::NeedhangLockKeyText);
    } else if (is("phpadlock")) {
        if (haveplayhouseKey) openPadlock(place);
        else showMessage(&pickUp::NeedplayhouseKeyText);
    } else if (is("dpadlock")) {
        if (havepadlockCode) openPadlock(place);
        else showMessage(&pickUp::NeedpadlockCodeText);
    } else if (is("batteryholder")) {
        if (havebattery) {
            fitBattery(place);
        } else {
            playClip(*batterySpak, "BattSpakNotOK");
            showMessage(&pickUp::NeedbatteryText);
        }
    } else if (is("safedoor") || is("vapenskopdoor")) {
        const bool safe = is("safedoor");
        // One branch serves both doors, with safe choosing key, clip, sound and message. The key
        // is not used up: it stays in the hand after the door opens.
        if (safe ? havesafeKey : haveweaponKey) {
            playClip(place, safe ? "safeDoorOpen" : "VapenDoorOpen");
            place.setTag("Untagged");
            playSound(safe ? safeDoorOpen : vapenDoorOpen);
        } else {
            playSound(safeDoordoorLocked);
            showMessage(safe ? &pickUp::NeedsafeKeyText : &pickUp::NeedweaponKeyText);
        }
    } else if (is("tavelbitar")) {
        showMessage(&pickUp::missinTavelbitarText);  // the pieces go up by walking to the frame
    } else if (is("screw1") || is("screw2") || tag.rfind("screwout", 0) == 0) {
        // The prefix test covers screwout1 to screwout4; rfind with start position 0 can match at
        // the beginning of the tag and nowhere else.
        if (havescrewdriver) unscrew(place);
        else showMessage(&pickUp::NeedscrewdriverText);
    } else if (is("camera")) {
        if (haveHammare) breakCamera(place);
        else showMessage(&pickUp::NeedhammerText);
    } else if (is("giljocutarea")) {
        if (havemelon) placeMelonOnBlock();
        else showMessage(&pickUp::cutThingsHereText);
    } else if (is("stortkugg")) {
        // One cogwheel is enough to act here; placeCogwheel() works out which of the two is held.
        if (havekugg1 || havekugg2) placeCogwheel(place);
        else showMessage(&pickUp::SomethingMissingHereText);
    } else if (is("brunn")) {
        if (havebrunnsvev) fitCrank(place);
        else showMessage(&pickUp::NeedWinchhandleText);
    } else if (is("spak")) {
        pullSwitch(place);
    } else if (is("lockmotor")) {
        showMessage(&pickUp::NeedFindSwitchText);
    } else if (is("sprint1") || is("sprint2")) {
        knockPin(place);
    }
}

void pickUp::cutCable(Object& cable) {
    playSound(klippKabel);
    if (cable.tag() == "bluekabelvind") {
        // The loft cable belongs to the fan and not to the exit door: the fan stops, its collider
        // goes, and the return skips the lamp, the door's flag and the counter.
        if (Animation* spin = fan->get<Animation>()) spin->stop("FanSpinn");
        fanCollider->setActive(false);
        KabelVind->destroy();
        setShown(avklipptKabelVind, true);
        return;
    }
    const bool first = cable.tag() == "bluekabel";
    Object& lamp = *(first ? LampaDoor1 : LampaDoor2);
    if (auto* look = lamp.get<MeshRenderer>()) {
        look->color = kLampGreen;
        look->emission = kLampGlow;  // a lamp that glows red would still look red
    }
    // Each door cable reports to the exit door twice, by a flag of its own and by one more on the
    // shared counter. Cutting "bluekabelcellar" lights LampaDoor2, sets lampa2ok and adds 1.
    exitDoorFlag(first ? "lampa1ok" : "lampa2ok");
    countLock();
    cable.destroy();
    setShown(first ? avklipptKabel : avklipptKabelCellar, true);
}

// The first blow on a door plank knocks it loose on its last nail; the next one
// (on either plank) takes it off and counts. A loft plank falls and becomes a
// plank to carry.
void pickUp::knockPlank(Object& plank) {
    if (plank.tag() == "plankavind") {
        letFall(plank);
        playSound(taBortPlanka);
        plank.setTag("plankawalk");
        return;
    }
    // The exit door's flag remembers the first blow, not the plank itself. Blow one finds
    // planka1Bort false, sets it and keeps the tag, so the plank can be hit again; blow two finds
    // it true, sets planka2Bort and adds 1 to the counter. Two blows thus count once.
    if (links_.getBool(gameController, "CheckExitDoor", "planka1Bort")) {
        // The hinge has to go, or the freed body would still hang from it.
        if (auto* nail = plank.get<HingeJoint>()) world().destroy(nail);
        letFall(plank);  // off the door, also the one that was still nailed flat
        playSound(taBortPlanka);
        exitDoorFlag("planka2Bort");
        countLock();
        plank.setTag("Untagged");
    } else {
        letFall(plank);
        playSound(taBortPlanka);
        exitDoorFlag("planka1Bort");
    }
}

void pickUp::openPadlock(Object& lock) {
    // Comes first because it throws when the lock has no Rigidbody, and then no flag, count or tag
    // has changed yet.
    letFall(lock);
    const std::string tag = lock.tag();
    if (tag == "hanglock") {
        letFall(*Bom);
        exitDoorFlag("hangLockBort");
        countLock();
    } else if (tag == "phpadlock") {
        // The playhouse padlock has no part in the exit door: it sets no flag there and makes the
        // playhouse door usable by giving it another tag.
        playhouseDoor->setTag("innerdoorClosed");
    } else {  // the code lock
        playClip(*DdoorLock, "DlockAnim");
        exitDoorFlag("DpadlockBort");
    }
    playSound(klippKabel);
    lock.setTag("Untagged");
}

void pickUp::fitBattery(Object& holder) {
    playClip(holder, "BatteryLockOpen");
    exitDoorFlag("batteryLockOk");
    playClip(*batterySpak, "BattSpakOK");
    // The battery leaves the hand without a loose copy; batteryOnPlace is shown in its stead.
    setShown(battery, false);
    havebattery = false;
    setShown(batteryOnPlace, true);
    setShown(dropObjectButton, false);
    playSound(placeBattery);
    holder.setTag("Untagged");
}

void pickUp::unscrew(Object& screw) {
    const std::string tag = screw.tag();
    const bool inside = tag == "screw1" || tag == "screw2";
    // The last character of the tag is the screw's number: "screwout3" gives '3' - '0' = 3. This
    // holds for single digits, and the array below has four entries, so n must stay within 1 to 4
    // outside and 1 to 2 inside.
    const int n = tag.back() - '0';
    playClip(screw, inside ? (n == 1 ? "Screw1Open" : "Screw2Open") : "ELscrew");
    screw.setTag("Untagged");
    Object& plate = *(inside ? skruvPlatta : skruvPlattaOutside);
    if (inside) {
        auto* p = plate.get<skruvplatta>();
        if (!p) throwMissingReference("skruvplatta");
        (n == 1 ? p->skruv1 : p->skruv2) = true;
        // The screw's flag is set before this call, so the plate already sees it when it handles
        // screw n.
        p->screwOut(n);
    } else {
        auto* p = plate.get<skruvplattaOutside>();
        if (!p) throwMissingReference("skruvplattaOutside");
        *std::array{&p->skruv1, &p->skruv2, &p->skruv3, &p->skruv4}[n - 1] = true;
        p->screwOut(n);
    }
}

// A player shut in the cell breaks the camera but stays shut in.
void pickUp::breakCamera(Object& camera) {
    kamera->setActive(false);
    kameraBroken->setActive(true);
    // Outside the cell, breaking the camera also switches off its trigger and gallerColliders and
    // enables the collider of galler. For a player inside, these three stay as they were.
    if (!playerInPrison) {
        kameraSeeTrigger->setActive(false);
        if (auto* bars = galler->get<Collider>()) bars->setEnabled(true);
        gallerColliders->setActive(false);
    }
    camera.setTag("Untagged");
    playSound(hitCam);
}

void pickUp::placeMelonOnBlock() {
    giljoCutArea->setActive(false);
    melonInPlace->setActive(true);
    links_.setBool(giljotin, "giljotinTrigger", "meloninPlace", true);
    playSound(placeMelon);
    // Dereferenced without a test, so "melon" must remain a tag in the item table; the same goes
    // for the cogwheels and the crank.
    useUp(*itemForTag("melon"));
}

void pickUp::placeCogwheel(Object& big) {
    // If kugg1 is not the one held, it must be kugg2, as useAtPlace() comes here with at least one
    // of them.
    const bool first = havekugg1;
    setShown(first ? kugg1inPlace : kugg2inPlace, true);
    (first ? kugg1OK : kugg2OK) = true;
    playSound(placebrunnsvev);
    useUp(*itemForTag(first ? "kugg1" : "kugg2"));
    // The order of the wheels does not matter. With kugg2 placed first, kugg1OK is still false and
    // the big wheel keeps its tag for another visit; placing kugg1 then opens the hatch and ends
    // the use.
    if (kugg1OK && kugg2OK) {
        playClip(*playHouseLucka, "openToyLock");
        big.setTag("Untagged");
    }
}

// The crank goes on the winch; the well itself lets the ray through from now on.
void pickUp::fitCrank(Object& well) {
    brunnsvevInPlace->setActive(true);
    setShown(pickUpButton, false);
    links_.setBool(brunnsvevsHolder, "playerVevar", "vevInPlace", true);
    // Solid colliders are switched off so that they no longer stop the ray, while trigger
    // colliders keep working.
    for (Collider* c : well.getAll<Collider>())
        if (!c->isTrigger) c->setEnabled(false);
    playSound(placebrunnsvev);
    useUp(*itemForTag("brunnsvevpickup"));
}

void pickUp::pullSwitch(Object& lever) {
    playClip(lever, "Spak");
    lever.setTag("Untagged");
    exitDoorFlag("extremeLockOk");
    extremeLockOn->setActive(false);
    extremeLockOff->setActive(true);
    playSound(drarIspak);
}

void pickUp::knockPin(Object& pin) {
    playClip(pin, "sprintAnim");
    // Read before the retagging on the next line; afterwards both pins would count as sprint2.
    const bool first = pin.tag() == "sprint1";
    pin.setTag("Untagged");
    links_.setBool(prisonDoor, "prisonDoorOpenClose", first ? "sprint1Bort" : "sprint2Bort", true);
}

// The item goes into the place: nothing is left in the hand.
void pickUp::useUp(const ItemKind& kind) {
    // Unlike putDown(), this makes no loose copy and runs no putDownExtras(). Clearing dropObject
    // matters as well: a drop asked for in the same moment would otherwise wait for the next item.
    setShown(this->*kind.held, false);
    this->*kind.have = false;
    PickUp = false;
    dropObject = false;
    setShown(dropObjectButton, false);
    setShown(mittenRing, false);
}

// Counted are the two door cables, the second plank blow and the hanglock. The battery, the switch
// and the code lock set their flag without adding here.
void pickUp::countLock() { links_.addFloat(gameController, "CheckExitDoor", "counter", 1); }

void pickUp::exitDoorFlag(const char* flag) { links_.setBool(gameController, "CheckExitDoor", flag, true); }

void pickUp::playClip(Object& holder, const char* clip) {
    auto* anim = holder.get<Animation>();
    // A missing Animation throws, so where the clip is played first, as at the safe door or the
    // switch, the place keeps its tag and nothing is half done.
    if (!anim) throwMissingReference("Animation");
    anim->play(clip);
}

void pickUp::letFall(Object& body) {
    auto* rb = body.get<Rigidbody>();
    if (!rb) throwMissingReference("Rigidbody");
    // A kinematic body is not moved by gravity, and one that sleeps may stay hanging until
    // something touches it, so both are changed.
    rb->isKinematic = false;
    rb->wakeUp();
}

}  // namespace vt
