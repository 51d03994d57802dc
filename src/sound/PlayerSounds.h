#pragma once
// The player's sounds, and the caught sound of each bed. Every one plays once at
// its holder's position.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vt {

class soundEffects : public Component {
public:
    AudioClipRef PCaught, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp, manakin, crossbowShoot,
        crossbowLoad, inCoffin, OutCoffin, landSound, landBRSound, fallFloor, placeTavelbit, gunShot, inCar, outCar,
        shotgunLoad, shotgunEmpty, pickUpLoaded;

    void playerCaught();
    void openExitDoor();
    void playerGetHit();
    void hukarSig();
    void standUp();
    void underBed();
    void fromBed();
    void manakinLook();
    void CrossbowShoot();
    void CrossbowLoad();
    void CoffinIn();
    void CoffinUt();
    void playerLandSound();
    void playerLandBRSound();
    void playerFallFloor();
    void tavelbitPlace();
    void GunShoot();
    void CarIn();
    void CarOut();
    void loadShotgun();
    void emptyShotgun();
    void loadedPickup();
};

// One holder per bed: the sting when she finds the player under it.
class soundEffectsBeds : public Component {
public:
    AudioClipRef PCaught;

    void playerCaught();
};

}  // namespace vt
