// The frame step of pickUp: the interaction ray, the prompts and what the
// targeted tag selects.
#include "items/PickUp.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

// The field names the layers to leave out until this line turns it into the layers to hit: the
// default 256 is bit 8 alone, and its inverse is every layer but 8. Inverting a second time would
// make the ray meet only the player's layer.
void pickUp::start() { layerMask = ~layerMask; }

// A frame handles the target first, then the requests to put something down, then the message
// timer. The last two run even when the ray meets nothing or the player is taken.
void pickUp::update() {
    RaycastHit hit;
    // playerTaken is tested first, so no ray is cast while it is set. The hit is read only in the
    // other branch, where castRay has filled it.
    if (playerTaken || !castRay(hit)) {
        hidePrompts();
        PickUp = false;
    } else {
        target(*hit.object);
    }
    // A press acts on what the ray meets now or on nothing: kept, it would be
    // spent later on whatever the player happens to look at next.
    PickUp = false;

    // A drop wins over a placing asked for in the same frame, and a placing has effect only while
    // plankaHighlighted is set.
    if (dropObject) dropHeld();
    else if (placeObject && plankaHighlighted) placePlank();

    runMessageTimer();
}

bool pickUp::castRay(RaycastHit& hit) const {
    const Object& eye = *SeeRay;
    // A hit that carries no object counts as a miss, because update dereferences hit.object
    // whenever this returns true.
    return physics::raycast(eye.position(), eye.forward(), kRayLength, hit, layerMask) && hit.object;
}

void pickUp::target(Object& hit) {
    const std::string& tag = hit.tag();
    // The first match wins: a tag with an inventory row never reaches the branches below, so
    // giving a row to a use place's tag would turn that place into something to take.
    if (const ItemKind* kind = itemForTag(tag)) targetItem(*kind, hit);
    else if (tag == "arrow") targetArrow(hit);
    else if (tag == "ammo") targetAmmo(hit);
    else if (isUseTag(tag)) targetUsePlace(hit);
    else hidePrompts();  // a press here would take nothing: no prompt for it
}

void pickUp::hidePrompts() {
    setShown(pickUpButton, false);
    setShown(mittenRing, false);
    // Each entry is a pointer to a member, so the shared static list is applied to this object's
    // own texts.
    for (auto text : nameTexts()) setShown(this->*text, false);
}

// Only the targeted item's name shows: the ray can move from one item to the
// next without passing anything that hides the prompts.
void pickUp::showPrompts(Ref<Object> pickUp::*nameText) {
    setShown(pickUpButton, true);
    setShown(mittenRing, true);
    // Exactly the entry equal to nameText is switched on and the others off. A null nameText, as
    // the vases and the note have, matches no entry, so the button and the ring show without a
    // name.
    for (auto text : nameTexts()) setShown(this->*text, text == nameText);
}

// The member's own name becomes the registered one, so renaming a member also renames the field
// that others look up by name.
#define VT_FIELD(name) d.field(#name, &pickUp::name)

VT_COMPONENT(pickUp) {
    VT_FIELD(SeeRay).required();
    VT_FIELD(layerMask);
    VT_FIELD(playerTaken);
    VT_FIELD(PickUp);
    VT_FIELD(dropObject);
    VT_FIELD(placeObject);
    VT_FIELD(plankaHighlighted);
    VT_FIELD(playerInPrison);

    VT_FIELD(pickUpButton).required();
    VT_FIELD(mittenRing).required();
    VT_FIELD(dropObjectButton).required();
    VT_FIELD(placeObjectButton).required();
    VT_FIELD(dropPoint).required();
    VT_FIELD(dropPointPlanka).required();
    VT_FIELD(highlightedPlanka).required();
    VT_FIELD(highlightedPlankaTrigger).required();
    VT_FIELD(plankaHole).required();

    // Each inventory row registers its held model, its template and its have flag, so a new row
    // needs no lines of its own for these three.
    for (const ItemKind& k : pickUp::items()) {
        d.field(k.heldName, k.held).required();
        d.field(k.templateName, k.world).required();
        d.field(k.flagName, k.have);
    }
    // The dart is not an inventory row, so the loop above does not cover its template and flag.
    VT_FIELD(newArrow).required();
    VT_FIELD(haveArrow);
    VT_FIELD(armborstArrowOK);
    VT_FIELD(oldShotgunLoaded);
    VT_FIELD(haveSeenMelonText);
    VT_FIELD(arrowArmborst).required();
    VT_FIELD(Armborstladdad).required();
    VT_FIELD(ArmborstOladdad).required();
    VT_FIELD(arrowButton).required();
    VT_FIELD(shootArrowRay).required();
    VT_FIELD(ammo).required();
    VT_FIELD(oldShotgunAnim).required();
    VT_FIELD(shootButton).required();
    VT_FIELD(shootRay).required();

    // The loop over the rows leaves out nameText, which can be null or shared by several rows, so
    // each name text is registered once here.
    VT_FIELD(hangLockKeyText).required();
    VT_FIELD(hammerText).required();
    VT_FIELD(safeKeyText).required();
    VT_FIELD(AvbitarTongText).required();
    VT_FIELD(HusnyckelText).required();
    VT_FIELD(padlockCodeText).required();
    VT_FIELD(CrossbowText).required();
    VT_FIELD(TranquilizerDartText).required();
    VT_FIELD(weaponKeyText).required();
    VT_FIELD(screwdriverText).required();
    VT_FIELD(plankText).required();
    VT_FIELD(batteryText).required();
    VT_FIELD(tavelbitText).required();
    VT_FIELD(playhouseKeyText).required();
    VT_FIELD(melonText).required();
    VT_FIELD(teddyText).required();
    VT_FIELD(cogwheelText).required();
    VT_FIELD(winchhandleText).required();
    VT_FIELD(PartOfShotgunText).required();
    VT_FIELD(ShotgunText).required();
    VT_FIELD(AmmoText).required();
    VT_FIELD(carKeyText).required();
    // Messages register from their own table under the name given there; a message missing from
    // the table would not be registered at all.
    for (const MessageKind& m : pickUp::messages()) d.field(m.name, m.text).required();
    VT_FIELD(textTimerOnOff);
    VT_FIELD(textTimer);

    // The sound clips carry no required mark, unlike the scene objects listed after them.
    VT_FIELD(plockaUppObject);
    VT_FIELD(plockaUppNyckel);
    VT_FIELD(plockaUppCrossbow);
    VT_FIELD(pickUpTeddy);
    VT_FIELD(klippKabel);
    VT_FIELD(taBortPlanka);
    VT_FIELD(doorLocked);
    VT_FIELD(safeDoordoorLocked);
    VT_FIELD(safeDoorOpen);
    VT_FIELD(vapenDoorOpen);
    VT_FIELD(hitCam);
    VT_FIELD(placeBattery);
    VT_FIELD(placebrunnsvev);
    VT_FIELD(placeMelon);
    VT_FIELD(drarIspak);

    VT_FIELD(LampaDoor1).required();
    VT_FIELD(LampaDoor2).required();
    VT_FIELD(avklipptKabel).required();
    VT_FIELD(avklipptKabelCellar).required();
    VT_FIELD(avklipptKabelVind).required();
    VT_FIELD(KabelVind).required();
    VT_FIELD(fan).required();
    VT_FIELD(fanCollider).required();
    VT_FIELD(Bom).required();
    VT_FIELD(DdoorLock).required();
    VT_FIELD(playhouseDoor).required();
    VT_FIELD(batterySpak).required();
    VT_FIELD(batteryOnPlace).required();
    VT_FIELD(kamera).required();
    VT_FIELD(kameraBroken).required();
    VT_FIELD(kameraSeeTrigger).required();
    VT_FIELD(galler).required();
    VT_FIELD(gallerColliders).required();
    VT_FIELD(skruvPlatta).required();
    VT_FIELD(skruvPlattaOutside).required();
    VT_FIELD(giljotin).required();
    VT_FIELD(giljoCutArea).required();
    VT_FIELD(melonInPlace).required();
    VT_FIELD(playHouseLucka).required();
    VT_FIELD(kugg1inPlace).required();
    VT_FIELD(kugg2inPlace).required();
    VT_FIELD(kugg1OK);
    VT_FIELD(kugg2OK);
    VT_FIELD(brunnsvevInPlace).required();
    VT_FIELD(brunnsvevsHolder).required();
    VT_FIELD(extremeLockOn).required();
    VT_FIELD(extremeLockOff).required();
    VT_FIELD(prisonDoor).required();

    VT_FIELD(Vettra).required();
    VT_FIELD(soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    VT_FIELD(gameController).required();
}

#undef VT_FIELD

}  // namespace vt
