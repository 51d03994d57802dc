/*
 * Fires the shotgun in two steps: the button raises shooting on the shootGun component, and that
 * component's update consumes it and calls fire. A shot first plays its clips, hides the button,
 * marks the gun as unloaded and spawns the noise object. Only then does it cast one ray, which
 * pushes the body it hits and sets a flag chosen by the hit object's tag, so a miss still costs
 * the shell and makes the noise.
 */
#include "items/Firearms.h"
#include "items/PickUp.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

namespace {

// An empty holder or one without an Animation is skipped, so a shot does not depend on its clips.
void playOn(const Ref<Object>& holder, const char* clip) {
    if (Object* o = holder.tryGet())
        if (auto* anim = o->get<Animation>()) anim->play(clip);
}

}  // namespace

// Replaces whatever power held before, including a value given through its registered field.
void shootGun::start() { power = firearms::kShotgunPower; }

void shootGun::update() {
    if (!shooting) return;
    // Cleared before firing, so one request gives one shot even if fire throws. Requests raised
    // again before this update merge into that shot.
    shooting = false;
    fire();
}

void shootGun::fire() {
    playOn(shotgunAnim, "Shoot");
    playOn(playerShootAnim, "shootGun");
    shootButton->setActive(false);
    if (auto* hands = ammoCheckHolder->get<pickUp>()) hands->oldShotgunLoaded = false;
    links_.call(soundHolder, "soundEffects", "GunShoot");
    if (!vettraHearSound) throwMissingReference("the shotgun's noise template");
    World& w = world();
    w.instantiate(*vettraHearSound.tpl, noiceDP->position(), noiceDP->rotation());

    auto* physics = w.system<PhysicsSystem>();
    if (!physics) return;
    const Object& eye = *SeeRay1;
    const Vec3 direction = eye.forward();
    RaycastHit hit;
    if (!physics->raycast(eye.position(), direction, firearms::kShotgunReach, hit, layers::kDefaultRaycast)) return;
    // Applied at the hit point rather than the centre, so an off-centre hit also turns the body.
    if (hit.rigidbody) hit.rigidbody->addForceAtPosition(direction * float(power), hit.point);
    if (hit.object->compareTag("vettra")) {
        links_.setBool(Vettra, "EnemyAIVettra", "hitByGun", true);
    } else if (hit.object->compareTag("beartrap")) {
        links_.setBool(Ref<Object>(hit.object), "BearTrap", "beartrapShot", true);
    }
}

// The key and any number of new touches in one frame add up to a single press.
bool firearms::fireButtonPressed(const Object& button) {
    auto* face = button.get<GuiElement>();
    if (!face) throw MissingReference("the fire button has no GUI texture to touch");
    bool fire = Input::getButtonDown("fire");
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began && face->hitTest(t.position)) fire = true;
    return fire;
}

void shootGunButton::update() {
    if (!firearms::fireButtonPressed(object())) return;
    auto* gun = shootHolder->get<shootGun>();
    if (!gun) throw MissingReference("'" + shootHolder->path() + "' has no shootGun");
    gun->shooting = true;
}

VT_COMPONENT(shootGun) {
    d.field("SeeRay1", &shootGun::SeeRay1).required();
    d.field("Vettra", &shootGun::Vettra).required();
    d.field("playerShootAnim", &shootGun::playerShootAnim).required();
    d.field("shooting", &shootGun::shooting);
    d.field("shootButton", &shootGun::shootButton).required();
    d.field("power", &shootGun::power);
    d.field("ammoCheckHolder", &shootGun::ammoCheckHolder).required();
    d.field("shotgunAnim", &shootGun::shotgunAnim).required();
    d.field("soundHolder", &shootGun::soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("vettraHearSound", &shootGun::vettraHearSound).required();
    d.field("noiceDP", &shootGun::noiceDP).required();
}

VT_COMPONENT(shootGunButton) { d.field("shootHolder", &shootGunButton::shootHolder).required(); }

}  // namespace vt
