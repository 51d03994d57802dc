// The weapons in the hand: the dart and the shell load the held weapon instead
// of being held themselves, and the shotgun shows whether it is loaded.
#include "items/PickUp.h"
#include "platform/anim/Animation.h"
#include "platform/core/World.h"

namespace vt {

void pickUp::targetArrow(Object& loose) {
    showPrompts(&pickUp::TranquilizerDartText);
    if (!PickUp) return;
    PickUp = false;
    if (!havearmborst) {
        showMessage(&pickUp::NeedCrossbowText);
        return;
    }
    const bool hadArrow = haveArrow;
    if (hadArrow && !newArrow) throw MissingReference("pickUp.newArrow is not set");
    haveArrow = true;
    loose.destroy();
    setShown(arrowButton, true);
    setShown(shootArrowRay, true);
    setShown(arrowArmborst, true);
    setShown(Armborstladdad, true);
    setShown(ArmborstOladdad, false);
    setShown(mittenRing, false);
    armborstArrowOK = true;
    setShown(TranquilizerDartText, false);
    playSound(plockaUppObject);
    // A dart already on the crossbow is swapped out, silently.
    if (hadArrow) makeLooseCopy(newArrow, dropPoint, "newArrow");
    else links_.call(soundHolder, "soundEffects", "CrossbowLoad");
}

// The shell has no loose copy to come back to: it is used up in the shotgun.
void pickUp::targetAmmo(Object& loose) {
    showPrompts(&pickUp::AmmoText);
    if (!PickUp) return;
    PickUp = false;
    if (!haveoldShotgun) {
        showMessage(&pickUp::NeedShotgunText);
        return;
    }
    if (oldShotgunLoaded) {
        showMessage(&pickUp::ShotgunLoadedText);
        return;
    }
    oldShotgunLoaded = true;
    loose.destroy();
    setShown(shootButton, true);
    setShown(shootRay, true);
    setShown(ammo, true);
    playShotgunClip("Load");
    setShown(mittenRing, false);
    setShown(AmmoText, false);
    playSound(plockaUppObject);
    links_.call(soundHolder, "soundEffects", "loadShotgun");
}

// Taking the shotgun: the loaded state stayed with the player while it lay on the floor.
void pickUp::showShotgunLook() {
    if (oldShotgunLoaded) {
        setShown(ammo, true);
        playShotgunClip("Load");
        setShown(shootButton, true);
        setShown(shootRay, true);
        links_.call(soundHolder, "soundEffects", "loadedPickup");
    } else {
        playShotgunClip("OpenEmpty");
        setShown(shootButton, false);
        setShown(shootRay, false);
        setShown(ammo, false);
        links_.call(soundHolder, "soundEffects", "emptyShotgun");
    }
}

void pickUp::playShotgunClip(const char* clip) {
    Object* holder = oldShotgunAnim.tryGet();
    if (auto* anim = holder ? holder->get<Animation>() : nullptr) anim->play(clip);
}

}  // namespace vt
