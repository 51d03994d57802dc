/*
 * Turns one ray and the camera's view into an answer on whether Vettra sees the player, and keeps
 * it in seePlayer on her EnemyAIVettra, where her catch test and door code read it. Each frame
 * update() fills a Look and sight() judges it; Keep leaves the last answer standing. The close
 * volume writes the same flag but does not clear it, so on this side losing him is up to update().
 */
#include "enemy/EnemyEye.h"

#include "enemy/EnemyAIVettra.h"
#include "enemy/VettraRules.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "player/playerCrawl.h"

namespace vt {

using namespace vettra;

namespace {

constexpr int kMenuScene = 1;

EnemyAIVettra& brainOn(const Ref<Object>& holder) { return EnemyAIVettra::of(holder); }

}  // namespace

// ---------------------------------------------------------------- EnemyEye

void EnemyEye::start() {
    // Flipped in place, so this must run once: a second flip would leave only layer 10 for the ray
    // to hit.
    layerMask = ~layerMask;
    seeRange = eyeStartRange(prefs().getInt("DiffData"));
    if (auto* c = object().get<Camera>()) cam.reset(c);
}

bool EnemyEye::crouched() const {
    auto* crawl = playerCrouch ? playerCrouch->get<playerCrawl>() : nullptr;
    return crawl && crawl->PlayerHukarSig;
}

void EnemyEye::update() {
    if (world().sceneIndex() == kMenuScene) return;
    EnemyAIVettra& brain = brainOn(vettra);
    const Object& eye = *eyePoint;
    const Object& seen = *target;
    const Screen& screen = world().screen;
    // Pixels become fractions of the screen: x 960 on a width of 1920 gives 0.5. The depth in z
    // stays undivided.
    const Vec3 onScreen = cam->worldToScreenPoint(seen.position(), screen.width, screen.height);
    const Vec3 viewport{onScreen.x / float(screen.width), onScreen.y / float(screen.height), onScreen.z};

    seeRange = sightRange(prefs().getInt("DiffData"), crouched(), brain.playerHiding);

    Look look;
    const Vec3 from = eye.position(), to = seen.position();
    const float length = glm::distance(from, to);
    RaycastHit hit;
    // The length test guards the division: with eye and target at one point there is no direction,
    // and lineHit stays false. What the ray hits counts as the player only if it bears the
    // target's name.
    look.lineHit = length > 1e-4f && physics::raycast(from, (to - from) / length, length, hit, layerMask);
    look.hitIsTarget = look.lineHit && hit.object && hit.object->name() == seen.name();
    look.distanceSq = length * length;
    look.range = seeRange;
    look.inView = inViewport(viewport);
    look.unseeable = brain.playerInPrison || brain.playerInHole;

    switch (sight(look)) {
        case Sight::See: brain.seePlayer = true; break;
        case Sight::Lose: brain.seePlayer = false; break;
        case Sight::Keep: break;
    }
}

// ---------------------------------------------------------------- close range

void vettraSeePlayerTrigger::onTriggerStay(Collider& other) { seenClose(other); }
void vettraSeePlayerTrigger::onTriggerExit(Collider& other) { seenClose(other); }

// Leaving the volume sets the flag just as staying does. HideButton clears playerNearVettra when
// he goes in, which shuts this path until that flag is set again.
void vettraSeePlayerTrigger::seenClose(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    EnemyAIVettra& brain = brainOn(vettra);
    if (brain.playerNearVettra) brain.seePlayer = true;
}

VT_COMPONENT(EnemyEye) {
    d.field("layerMask", &EnemyEye::layerMask);
    d.field("eyePoint", &EnemyEye::eyePoint).required();
    d.field("target", &EnemyEye::target).required();
    d.field("cam", &EnemyEye::cam).optional("found on the eye's own object when created");
    d.field("vettra", &EnemyEye::vettra).required();
    d.field("seeRange", &EnemyEye::seeRange);
    d.field("playerCrouch", &EnemyEye::playerCrouch).required();
}

VT_COMPONENT(vettraSeePlayerTrigger) { d.field("vettra", &vettraSeePlayerTrigger::vettra).required(); }

}  // namespace vt
