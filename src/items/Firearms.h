#pragma once
// The two weapons, each good for one shot per load: the old shotgun, put
// together from three parts on the garage table and loaded with a shell, and
// the crossbow, loaded with a tranquilliser dart. Taking, loading and dropping
// them is the hand's business (pickUp); here are the table, the fire buttons,
// the shots and the flying dart.
//
// A shotgun hit on Vettra or on an open bear trap, and a dart in her, set a
// flag on her or on the trap; what follows is theirs.
#include "items/Links.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace vt {

class Collider;

namespace firearms {
inline constexpr float kShotgunReach = 13.0f;
inline constexpr int kShotgunPower = 500;
inline constexpr float kCrossbowAim = 100.0f;
inline constexpr float kDartSpeed = 30.0f;
inline constexpr float kDartLive = 2.0f;    // a dart older than this cannot hit
inline constexpr float kDartStuck = 2.0f;   // a dart in her, before it falls out

// A fire button is pressed this frame: the fire key, or a touch beginning on its face.
bool fireButtonPressed(const Object& button);
}  // namespace firearms

// The garage table: walking up to it with a part of the gun lays the part down.
class DeliverShotgunParts : public Component {
public:
    Ref<Object> Player;  // carries pickUp
    bool shotgunPart1 = false, shotgunPart2 = false, shotgunPart3 = false;
    Ref<Object> shotgunPart1Table, shotgunPart2Table, shotgunPart3Table;
    Ref<Object> shotgunPart1Hand, shotgunPart2Hand, shotgunPart3Hand;
    Ref<Object> dropObjectButton;
    Ref<Object> Shotgun;
    Ref<Object> moreAmmo;
    AudioClipRef placeObjectSound;

    void onTriggerStay(Collider& other) override;
};

// The shotgun's shot, on its firing object (shown only while it is loaded and held).
class shootGun : public Component {
public:
    Ref<Object> SeeRay1;          // the camera
    Ref<Object> Vettra;           // carries EnemyAIVettra
    Ref<Object> playerShootAnim;  // "shootGun"
    bool shooting = false;
    Ref<Object> shootButton;
    int power = firearms::kShotgunPower;
    Ref<Object> ammoCheckHolder;  // carries pickUp
    Ref<Object> shotgunAnim;      // "Shoot"
    Ref<Object> soundHolder;      // carries soundEffects
    TemplateRef vettraHearSound;  // the bang she hears
    Ref<Object> noiceDP;          // where it is made

    void start() override;
    void update() override;

private:
    void fire();
    Links links_{"shootGun"};
};

// The crossbow's shot.
class ShootArrow : public Component {
public:
    Ref<Object> SeeRay;
    TemplateRef arrow;            // the flying dart
    Ref<Object> bulletSpawn;
    bool shooting = false;
    Ref<Object> shootButton;
    Ref<Object> arrowCheckHolder; // carries pickUp
    Ref<Object> laddad, Oladdad, Arrow;
    Ref<Object> soundHolder;

    void update() override;

private:
    void fire(Vec3 at);
    Links links_{"ShootArrow"};
};

// The fire buttons: a touch that begins on one asks for a shot; so do the fire
// key and the gamepad's trigger while the button is shown.
class shootGunButton : public Component {
public:
    Ref<Object> shootHolder;  // carries shootGun
    void update() override;
};
class shootArrowButton : public Component {
public:
    Ref<Object> shootHolder;  // carries ShootArrow
    void update() override;
};

// The dart in flight.
class arrowHit : public Component {
public:
    bool timer = false;      // spent
    bool noMoreHit = false;  // it has hit her
    float depth = 0.15f;
    Ref<Object> Vettra;
    TemplateRef arrow;       // the fallen dart

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    Sequence spend();
    Sequence stickIn();
    Links links_{"arrowHit"};
};

}  // namespace vt
