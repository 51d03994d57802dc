/*
 * Turns a press of the crossbow's fire button into a flying dart and follows that dart until it
 * falls out of her. The button only sets ShootArrow's shooting flag; ShootArrow spends it once its
 * aiming ray meets something, clears the bow's loaded state and launches a copy of the dart
 * template. From there the dart runs by itself: arrowHit accepts a single hit while the dart is
 * fresh, sets hitByArrow on her, sticks to her and later gives way to the fallen dart's template.
 */
#include "items/Firearms.h"
#include "items/PickUp.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

namespace {

// Her brain sits on her figure, one below the object the house finds her by.
Object* brainHolder(Object* o) {
    // Searches depth first, starting with the object itself, so the brain is found at any depth.
    // Null in gives null out, which covers a dart that hits before she was found.
    if (!o) return nullptr;
    if (o->getByType("EnemyAIVettra")) return o;
    for (Object* c : o->children())
        if (Object* found = brainHolder(c)) return found;
    return nullptr;
}

}  // namespace

// The aiming ray must meet something before the dart leaves: a shot into the
// open sky waits until the view comes down on something.
void ShootArrow::update() {
    auto* physics = world().system<PhysicsSystem>();
    if (!physics) return;
    const Object& eye = *SeeRay;
    RaycastHit hit;
    if (!physics->raycast(eye.position(), eye.forward(), firearms::kCrossbowAim, hit, layers::kDefaultRaycast)) return;
    if (!shooting) return;
    // Cleared before firing, so one request gives one dart.
    shooting = false;
    fire(hit.point);
}

void ShootArrow::fire(Vec3 at) {
    shootButton->setActive(false);
    laddad->setActive(false);
    Oladdad->setActive(true);
    Arrow->setActive(false);
    // Both flags go together, or the hand would still count the bow as loaded after the shot.
    if (auto* hands = arrowCheckHolder->get<pickUp>()) hands->armborstArrowOK = hands->haveArrow = false;
    if (!arrow) throwMissingReference("the flying dart's template");
    const Object& spawn = *bulletSpawn;
    Object* dart = world().instantiate(*arrow.tpl, spawn.position(), spawn.rotation());
    Vec3 to = at - spawn.position();
    // A hit point on top of the spawn point leaves no direction to normalize, so the dart flies
    // straight ahead instead.
    if (glm::length(to) < 1e-4f) to = spawn.forward();
    const Vec3 velocity = glm::normalize(to) * firearms::kDartSpeed;
    if (auto* body = dart->get<Rigidbody>()) body->setVelocity(velocity);
    dart->setRotation(lookRotation(velocity, kUp));
    links_.call(soundHolder, "soundEffects", "CrossbowShoot");
}

void shootArrowButton::update() {
    if (!firearms::fireButtonPressed(object())) return;
    auto* bow = shootHolder->get<ShootArrow>();
    if (!bow) throw MissingReference("'" + shootHolder->path() + "' has no ShootArrow");
    bow->shooting = true;
}

// ---------------------------------------------------------------- the dart in flight

void arrowHit::start() { startSequence(spend()); }

// Looks her up each frame and keeps the last one found when the name finds nothing.
void arrowHit::update() {
    if (Object* v = world().find("VettraParent")) Vettra = v;
}

Sequence arrowHit::spend() {
    // At 30 units a second for 2 s, a dart that nothing slows can hit within about 60 units, less
    // than the 100 the aiming ray reaches.
    co_await seconds(firearms::kDartLive);
    timer = true;
}

void arrowHit::onTriggerEnter(Collider& other) {
    if (timer || noMoreHit || !other.object().compareTag("vettra")) return;
    // Set before anything else, so touching a second of her colliders cannot count as another hit.
    noMoreHit = true;
    links_.setBool(Ref<Object>(brainHolder(Vettra.tryGet())), "EnemyAIVettra", "hitByArrow", true);
    Object& dart = object();
    if (auto* body = dart.get<Rigidbody>()) body->isKinematic = true;
    // Sinks the dart along its flight direction, which must happen before the next line replaces
    // its rotation and with it forward().
    dart.setPosition(dart.position() + dart.forward() * depth);
    dart.setRotation(lookRotation(Vec3(1, 0, 0), kUp));
    for (Collider* c : dart.getAll<Collider>()) c->setEnabled(false);
    dart.setParent(&other.object());
    setEnabled(false);
    startSequence(stickIn());
}

// Disabled, the component still owns its sequences: the dart falls out after a while.
Sequence arrowHit::stickIn() {
    co_await seconds(firearms::kDartStuck);
    Object& dart = object();
    if (!arrow) throwMissingReference("the fallen dart's template");
    // The copy takes the stuck dart's place and rotation, so it has to be made before the dart is
    // destroyed.
    world().instantiate(*arrow.tpl, dart.position(), dart.rotation());
    dart.destroy();
}

VT_COMPONENT(ShootArrow) {
    d.field("SeeRay", &ShootArrow::SeeRay).required();
    d.field("arrow", &ShootArrow::arrow).required();
    d.field("bulletSpawn", &ShootArrow::bulletSpawn).required();
    d.field("shooting", &ShootArrow::shooting);
    d.field("shootButton", &ShootArrow::shootButton).required();
    d.field("arrowCheckHolder", &ShootArrow::arrowCheckHolder).required();
    d.field("laddad", &ShootArrow::laddad).required();
    d.field("Oladdad", &ShootArrow::Oladdad).required();
    d.field("Arrow", &ShootArrow::Arrow).required();
    d.field("soundHolder", &ShootArrow::soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
}

VT_COMPONENT(shootArrowButton) { d.field("shootHolder", &shootArrowButton::shootHolder).required(); }

VT_COMPONENT(arrowHit) {
    d.field("timer", &arrowHit::timer);
    d.field("noMoreHit", &arrowHit::noMoreHit);
    d.field("depth", &arrowHit::depth);
    d.field("Vettra", &arrowHit::Vettra).optional("found by name when the dart hits; a hit without her does nothing");
    d.field("arrow", &arrowHit::arrow).required();
}

}  // namespace vt
