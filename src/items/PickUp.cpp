// The frame step of pickUp: the interaction ray, the prompts and what the
// targeted tag selects.
#include "items/PickUp.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

void pickUp::start() { layerMask = ~layerMask; }

void pickUp::update() {
    RaycastHit hit;
    if (playerTaken || !castRay(hit)) {
        hidePrompts();
        PickUp = false;
    } else {
        target(*hit.object);
    }
    // A press acts on what the ray meets now or on nothing: kept, it would be
    // spent later on whatever the player happens to look at next.
    PickUp = false;

    if (dropObject) dropHeld();
    else if (placeObject && plankaHighlighted) placePlank();

    runMessageTimer();
}

bool pickUp::castRay(RaycastHit& hit) const {
    const Object& eye = *SeeRay;
    return physics::raycast(eye.position(), eye.forward(), kRayLength, hit, layerMask) && hit.object;
}

void pickUp::target(Object& hit) {
    const std::string& tag = hit.tag();
    if (const ItemKind* kind = itemForTag(tag)) targetItem(*kind, hit);
    else if (tag == "arrow") targetArrow(hit);
    else if (tag == "ammo") targetAmmo(hit);
    else if (isUseTag(tag)) targetUsePlace(hit);
    else hidePrompts();  // a press here would take nothing: no prompt for it
}

void pickUp::hidePrompts() {
    setShown(pickUpButton, false);
    setShown(mittenRing, false);
    for (auto text : nameTexts()) setShown(this->*text, false);
}

// Only the targeted item's name shows: the ray can move from one item to the
// next without passing anything that hides the prompts.
void pickUp::showPrompts(Ref<Object> pickUp::*nameText) {
    setShown(pickUpButton, true);
    setShown(mittenRing, true);
    for (auto text : nameTexts()) setShown(this->*text, text == nameText);
}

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
    VT_FIELD(placeObjectButton);
    VT_FIELD(dropPoint).required();
    VT_FIELD(dropPointPlanka).required();
    VT_FIELD(highlightedPlanka);
    VT_FIELD(highlightedPlankaTrigger);
    VT_FIELD(plankaHole);

    for (const ItemKind& k : pickUp::items()) {
        d.field(k.heldName, k.held);
        d.field(k.templateName, k.world).required();
        d.field(k.flagName, k.have);
    }
    VT_FIELD(newArrow).required();
    VT_FIELD(haveArrow);
    VT_FIELD(armborstArrowOK);
    VT_FIELD(oldShotgunLoaded);
    VT_FIELD(haveSeenMelonText);
    VT_FIELD(arrowArmborst);
    VT_FIELD(Armborstladdad);
    VT_FIELD(ArmborstOladdad);
    VT_FIELD(arrowButton);
    VT_FIELD(shootArrowRay);
    VT_FIELD(ammo);
    VT_FIELD(oldShotgunAnim);
    VT_FIELD(shootButton);
    VT_FIELD(shootRay);

    VT_FIELD(hangLockKeyText);
    VT_FIELD(hammerText);
    VT_FIELD(safeKeyText);
    VT_FIELD(AvbitarTongText);
    VT_FIELD(HusnyckelText);
    VT_FIELD(padlockCodeText);
    VT_FIELD(CrossbowText);
    VT_FIELD(TranquilizerDartText);
    VT_FIELD(weaponKeyText);
    VT_FIELD(screwdriverText);
    VT_FIELD(plankText);
    VT_FIELD(batteryText);
    VT_FIELD(tavelbitText);
    VT_FIELD(playhouseKeyText);
    VT_FIELD(melonText);
    VT_FIELD(teddyText);
    VT_FIELD(cogwheelText);
    VT_FIELD(winchhandleText);
    VT_FIELD(PartOfShotgunText);
    VT_FIELD(ShotgunText);
    VT_FIELD(AmmoText);
    VT_FIELD(carKeyText);
    for (const MessageKind& m : pickUp::messages()) d.field(m.name, m.text);
    VT_FIELD(textTimerOnOff);
    VT_FIELD(textTimer);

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

    VT_FIELD(LampaDoor1);
    VT_FIELD(LampaDoor2);
    VT_FIELD(avklipptKabel);
    VT_FIELD(avklipptKabelCellar);
    VT_FIELD(avklipptKabelVind);
    VT_FIELD(KabelVind);
    VT_FIELD(fan);
    VT_FIELD(fanCollider);
    VT_FIELD(Bom);
    VT_FIELD(DdoorLock);
    VT_FIELD(playhouseDoor);
    VT_FIELD(batterySpak);
    VT_FIELD(batteryOnPlace);
    VT_FIELD(kamera);
    VT_FIELD(kameraBroken);
    VT_FIELD(kameraSeeTrigger);
    VT_FIELD(galler);
    VT_FIELD(gallerColliders);
    VT_FIELD(skruvPlatta);
    VT_FIELD(skruvPlattaOutside);
    VT_FIELD(giljotin);
    VT_FIELD(giljoCutArea);
    VT_FIELD(melonInPlace);
    VT_FIELD(playHouseLucka);
    VT_FIELD(kugg1inPlace);
    VT_FIELD(kugg2inPlace);
    VT_FIELD(kugg1OK);
    VT_FIELD(kugg2OK);
    VT_FIELD(brunnsvevInPlace);
    VT_FIELD(brunnsvevsHolder);
    VT_FIELD(extremeLockOn);
    VT_FIELD(extremeLockOff);
    VT_FIELD(prisonDoor);

    VT_FIELD(Vettra);
    VT_FIELD(soundHolder);
    VT_FIELD(gameController);
}

#undef VT_FIELD

}  // namespace vt
