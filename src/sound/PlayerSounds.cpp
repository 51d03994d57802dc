/*
 * Turns named calls into one-shot sounds at the holder's position. Each method hands its own clip
 * field to playAtHolder(), which skips an unset clip and logs the field's name instead. The
 * registrations at the end publish the clips as fields and the methods as ops, so both can be
 * reached by name. The methods keep no state and don't check whether an earlier sound is still
 * playing, so calls can come in any order and as often as wanted.
 */
#include "sound/PlayerSounds.h"

#include "platform/core/Registry.h"
#include "sound/SoundHolder.h"

namespace vt {

using sound::playAtHolder;

// The string beside the clip is used just for the log line about an unset clip. It repeats the
// field's name, so renaming a field means changing it here and in the registration too; the
// compiler catches neither string.
void soundEffects::playerCaught() { playAtHolder(*this, PCaught, "PCaught"); }
void soundEffects::openExitDoor() { playAtHolder(*this, exitDoorOpen, "exitDoorOpen"); }
void soundEffects::playerGetHit() { playAtHolder(*this, playerHit, "playerHit"); }
// Method and field differ by one letter: the op is registered as "hukarSig", the clip as
// "hukaSig".
void soundEffects::hukarSig() { playAtHolder(*this, hukaSig, "hukaSig"); }
void soundEffects::standUp() { playAtHolder(*this, stand, "stand"); }
void soundEffects::underBed() { playAtHolder(*this, bedNer, "bedNer"); }
void soundEffects::fromBed() { playAtHolder(*this, bedUpp, "bedUpp"); }
void soundEffects::manakinLook() { playAtHolder(*this, manakin, "manakin"); }
// This method and its field differ only in the case of the first letter. C++ and the registered
// names both keep them apart: "CrossbowShoot" is the op, "crossbowShoot" the clip.
void soundEffects::CrossbowShoot() { playAtHolder(*this, crossbowShoot, "crossbowShoot"); }
void soundEffects::CrossbowLoad() { playAtHolder(*this, crossbowLoad, "crossbowLoad"); }
void soundEffects::CoffinIn() { playAtHolder(*this, inCoffin, "inCoffin"); }
void soundEffects::CoffinUt() { playAtHolder(*this, OutCoffin, "OutCoffin"); }
// Landing has two separate clips. Nothing here chooses between them; the caller does so by calling
// this method or playerLandBRSound().
void soundEffects::playerLandSound() { playAtHolder(*this, landSound, "landSound"); }
void soundEffects::playerLandBRSound() { playAtHolder(*this, landBRSound, "landBRSound"); }
void soundEffects::playerFallFloor() { playAtHolder(*this, fallFloor, "fallFloor"); }
void soundEffects::tavelbitPlace() { playAtHolder(*this, placeTavelbit, "placeTavelbit"); }
void soundEffects::GunShoot() { playAtHolder(*this, gunShot, "gunShot"); }
void soundEffects::CarIn() { playAtHolder(*this, inCar, "inCar"); }
void soundEffects::CarOut() { playAtHolder(*this, outCar, "outCar"); }
void soundEffects::loadShotgun() { playAtHolder(*this, shotgunLoad, "shotgunLoad"); }
void soundEffects::emptyShotgun() { playAtHolder(*this, shotgunEmpty, "shotgunEmpty"); }
void soundEffects::loadedPickup() { playAtHolder(*this, pickUpLoaded, "pickUpLoaded"); }

// Same names as in soundEffects, but the clip is this component's own. A log line for an unset
// clip begins with the type name, which tells the two apart.
void soundEffectsBeds::playerCaught() { playAtHolder(*this, PCaught, "PCaught"); }

VT_COMPONENT(soundEffects) {
    d.field("PCaught", &soundEffects::PCaught);
    d.field("exitDoorOpen", &soundEffects::exitDoorOpen);
    d.field("playerHit", &soundEffects::playerHit);
    d.field("hukaSig", &soundEffects::hukaSig);
    d.field("stand", &soundEffects::stand);
    d.field("bedNer", &soundEffects::bedNer);
    d.field("bedUpp", &soundEffects::bedUpp);
    d.field("manakin", &soundEffects::manakin);
    d.field("crossbowShoot", &soundEffects::crossbowShoot);
    d.field("crossbowLoad", &soundEffects::crossbowLoad);
    d.field("inCoffin", &soundEffects::inCoffin);
    d.field("OutCoffin", &soundEffects::OutCoffin);
    d.field("landSound", &soundEffects::landSound);
    d.field("landBRSound", &soundEffects::landBRSound);
    d.field("fallFloor", &soundEffects::fallFloor);
    d.field("placeTavelbit", &soundEffects::placeTavelbit);
    d.field("gunShot", &soundEffects::gunShot);
    d.field("inCar", &soundEffects::inCar);
    d.field("outCar", &soundEffects::outCar);
    d.field("shotgunLoad", &soundEffects::shotgunLoad);
    d.field("shotgunEmpty", &soundEffects::shotgunEmpty);
    d.field("pickUpLoaded", &soundEffects::pickUpLoaded);
    // Ops carry the method names, which often differ from the clip they play: "tavelbitPlace"
    // plays "placeTavelbit", and "loadedPickup" plays "pickUpLoaded".
    d.op("playerCaught", &soundEffects::playerCaught);
    d.op("openExitDoor", &soundEffects::openExitDoor);
    d.op("playerGetHit", &soundEffects::playerGetHit);
    d.op("hukarSig", &soundEffects::hukarSig);
    d.op("standUp", &soundEffects::standUp);
    d.op("underBed", &soundEffects::underBed);
    d.op("fromBed", &soundEffects::fromBed);
    d.op("manakinLook", &soundEffects::manakinLook);
    d.op("CrossbowShoot", &soundEffects::CrossbowShoot);
    d.op("CrossbowLoad", &soundEffects::CrossbowLoad);
    d.op("CoffinIn", &soundEffects::CoffinIn);
    d.op("CoffinUt", &soundEffects::CoffinUt);
    d.op("playerLandSound", &soundEffects::playerLandSound);
    d.op("playerLandBRSound", &soundEffects::playerLandBRSound);
    d.op("playerFallFloor", &soundEffects::playerFallFloor);
    d.op("tavelbitPlace", &soundEffects::tavelbitPlace);
    d.op("GunShoot", &soundEffects::GunShoot);
    d.op("CarIn", &soundEffects::CarIn);
    d.op("CarOut", &soundEffects::CarOut);
    d.op("loadShotgun", &soundEffects::loadShotgun);
    d.op("emptyShotgun", &soundEffects::emptyShotgun);
    d.op("loadedPickup", &soundEffects::loadedPickup);
}

VT_COMPONENT(soundEffectsBeds) {
    d.field("PCaught", &soundEffectsBeds::PCaught);
    d.op("playerCaught", &soundEffectsBeds::playerCaught);
}

}  // namespace vt
