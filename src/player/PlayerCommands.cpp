/*
 * Implements the look, face and goto console commands, which turn or move the player directly.
 * Each handler parses its arguments, gathers the player and the camera through findRig, and turns
 * the view through setView. goto first tries spots around the target, and a spot must have a
 * floor, room for the capsule and a clear line to the target before the player is moved. Bad
 * arguments come back as usage errors, while a scene that lacks something needed comes back as a
 * failure.
 */
#include "player/PlayerCommands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/console/Console.h"
#include "platform/console/Script.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"

namespace vt {

namespace {

using Args = std::span<const std::string>;

// Plain pointers found afresh for each command and not kept after it.
struct Rig {
    Object* player = nullptr;
    CameraFollowExample* look = nullptr;
    Object* eye = nullptr;  // where the player looks from
};

// On false, error is set and rig may be only partly filled, so it must not be used.
bool findRig(World& w, Rig& rig, std::string& error) {
    rig.player = w.findWithTag("Player");
    if (!rig.player) {
        error = "no active object tagged 'Player'";
        return false;
    }
    Object* camera = w.find("Main Camera");
    rig.look = camera ? camera->get<CameraFollowExample>() : nullptr;
    // Covers a Main Camera that was not found or does not carry the look component.
    if (!rig.look) rig.look = w.findComponent<CameraFollowExample>();
    if (!rig.look || !rig.look->playerHead) {
        error = "no CameraFollowExample with a playerHead to look with";
        return false;
    }
    rig.eye = camera ? camera : rig.look->playerHead.tryGet();
    return true;
}

// Yaw and pitch in degrees as the look keeps them (pitch up is positive).
void setView(const Rig& rig, float yaw, float pitch) {
    // Yaw turns the player's body and pitch goes to the look component, so roll and any tilt of
    // the body are cleared.
    rig.player->setEulerAngles({0, yaw, 0});
    rig.look->rotationx = pitch;
    rig.look->applyPitch();
}

void viewTowards(const Rig& rig, Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    const float flat = std::hypot(d.x, d.z);
    if (flat < 1e-4f && std::abs(d.y) < 1e-4f) return;
    // Straight above or below there is no heading to compute, so the current yaw stays. Otherwise
    // an offset of (3, 3, 0) gives yaw 90 and pitch 45.
    const float yaw = flat < 1e-4f ? rig.player->eulerAngles().y : glm::degrees(std::atan2(d.x, d.z));
    setView(rig, yaw, glm::degrees(std::atan2(d.y, flat)));
}

// What the target is made of, if it is solid.
const Collider* solidOf(const Object& target) {
    // Triggers are passed over, as their volume may be far larger than the thing itself.
    for (const Collider* c : target.getAll<Collider>())
        if (!c->isTrigger) return c;
    return nullptr;
}

// The point of a target to look at: the middle of what it is made of.
Vec3 aimPoint(const Object& target) {
    if (const Collider* c = solidOf(target)) return c->worldBounds().center();
    return target.position();
}

// How far the target reaches from its middle along a level direction.
float reach(const Object& target, Vec3 dir) {
    const Collider* c = solidOf(target);
    if (!c) return 0;
    const Vec3 half = c->worldBounds().size() * 0.5f;
    // The nearer side of the bounds decides. With half sizes 2 in x and 0.5 in z and a direction
    // of (0.6, 0, 0.8), the limits are 3.33 and 0.625, so the reach is 0.625. Axes the direction
    // barely touches are left out to avoid dividing by almost zero.
    float t = 1e9f;
    if (std::abs(dir.x) > 1e-4f) t = std::min(t, half.x / std::abs(dir.x));
    if (std::abs(dir.z) > 1e-4f) t = std::min(t, half.z / std::abs(dir.z));
    return t < 1e9f ? t : 0;
}

CommandResult lookCommand(World& w, Args a) {
    float yaw = 0, pitch = 0;
    if (!parseFloat(a[0], yaw) || !parseFloat(a[1], pitch)) return CommandResult::usage("look expects YAW PITCH in degrees");
    Rig rig;
    std::string error;
    if (!findRig(w, rig, error)) return CommandResult::failed(error);
    setView(rig, yaw, pitch);
    return CommandResult::ok();
}

CommandResult faceCommand(World& w, Args a) {
    std::string error;
    Object* target = resolveTarget(w, a[0], error);
    if (!target) return CommandResult::usage(error);
    Rig rig;
    if (!findRig(w, rig, error)) return CommandResult::failed(error);
    viewTowards(rig, rig.eye->position(), aimPoint(*target));
    return CommandResult::ok();
}

// --- goto

constexpr int kNotPlayer = layers::kDefaultRaycast & ~(1 << FPSControllerNEW::kPlayerLayer);

// The walkable floor under a spot near the target's height.
bool floorAt(World& w, Vec3 spot, float targetY, Vec3& floor) {
    // Once a navigation mesh is built it alone decides, and the ray below is not tried as a second
    // chance.
    if (auto* nav = w.system<NavigationSystem>(); nav && nav->mesh().built()) {
        Vec3 p;
        if (!nav->samplePosition({spot.x, targetY - 1, spot.z}, 3, p)) return false;
        // The sample may land to the side of the spot; more than 0.5 away, it would no longer keep
        // the requested distance.
        if (std::hypot(p.x - spot.x, p.z - spot.z) > 0.5f) return false;
        floor = p;
        return true;
    }
    RaycastHit hit;
    // The ray starts 1 above the target's height and is 8 long, so it finds floors down to 7
    // below. The mask leaves out the player's own layer.
    if (!physics::raycast({spot.x, targetY + 1, spot.z}, -kUp, 8, hit, kNotPlayer)) return false;
    // A normal with y below 0.7 means a slope steeper than about 45 degrees.
    if (hit.normal.y < 0.7f) return false;
    floor = hit.point;
    return true;
}

// The controller's object position that puts its feet just above the floor.
Vec3 standingPosition(const CharacterController& cc, Vec3 floor) {
    // With height 2, centre y 0 and skin 0.08, the object stands 1 + 0.08 + 0.02 = 1.10 above the
    // floor. The extra 0.02 keeps the capsule from starting in contact with it.
    return floor + Vec3(0, cc.height * 0.5f - cc.center.y + cc.skinWidth + 0.02f, 0);
}

bool roomFor(World& w, const CharacterController& cc, Vec3 position) {
    auto* physics = w.system<PhysicsSystem>();
    if (!physics) return true;
    const Vec3 centre = position + cc.center;
    // The capsule is given by the centres of its end spheres: height 2 and radius 0.5 put them 0.5
    // above and below the middle. The lower bound of 0 turns a capsule shorter than its own width
    // into a sphere.
    const Vec3 up{0, std::max(cc.height * 0.5f - cc.radius, 0.0f), 0};
    return physics->overlapCapsule(centre - up, centre + up, cc.radius, kNotPlayer).empty();
}

// Nothing solid between the target and the spot: the player stays on the target's side of a wall.
bool inSight(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    const float length = glm::length(d);
    // Also keeps the division below away from a zero length.
    if (length < 1e-3f) return true;
    RaycastHit hit;
    return !physics::raycast(from, d / length, length, hit, kNotPlayer);
}

// Around the target, starting on the side the player is on.
std::vector<Vec3> directionsAround(Vec3 target, Vec3 player, Vec3 fallback) {
    Vec3 first{player.x - target.x, 0, player.z - target.z};
    // A player directly above or below the target gives no level direction, so the target's
    // forward is used, then the world's. Normalising a zero vector would spoil every direction
    // after it.
    if (glm::length(first) < 1e-3f) first = {fallback.x, 0, fallback.z};
    if (glm::length(first) < 1e-3f) first = kForward;
    first = glm::normalize(first);
    std::vector<Vec3> out;
    constexpr int kTurns = 16;
    for (int i = 0; i < kTurns; ++i) {
        // 0, +1, -1, +2, -2, ... steps of 360/kTurns degrees
        const int k = (i + 1) / 2 * (i % 2 ? 1 : -1);
        // k ends at 7, -7, 8, so steps of 22.5 degrees cover the circle once and the far side is
        // tried last.
        out.push_back(glm::angleAxis(glm::radians(360.0f / kTurns * float(k)), kUp) * first);
    }
    return out;
}

CommandResult gotoCommand(World& w, Args a) {
    std::string error;
    Object* target = resolveTarget(w, a[0], error);
    if (!target) return CommandResult::usage(error);
    float dist = 1;
    if (a.size() > 1 && (!parseFloat(a[1], dist) || dist < 0)) return CommandResult::usage("goto expects DIST >= 0");
    Rig rig;
    if (!findRig(w, rig, error)) return CommandResult::failed(error);
    auto* cc = rig.player->get<CharacterController>();
    if (!cc) return CommandResult::failed("the player has no CharacterController");

    const Vec3 aim = aimPoint(*target);
    for (const Vec3& dir : directionsAround(aim, rig.player->position(), target->forward())) {
        // The distance counts from the target's side: a reach of 0.625 and a DIST of 1 put the
        // spot 1.625 from its middle.
        const Vec3 spot = aim + dir * (reach(*target, dir) + dist);
        Vec3 floor;
        if (!floorAt(w, spot, aim.y, floor)) continue;
        const Vec3 at = standingPosition(*cc, floor);
        // The sight line runs to the capsule's centre, not to its feet.
        if (!roomFor(w, *cc, at) || !inSight(aim, at + cc->center)) continue;
        rig.player->setPosition(at);
        if (auto* physics = w.system<PhysicsSystem>()) physics->syncTransforms();
        // Speed from before the move would otherwise carry on at the new place.
        if (auto* fps = rig.player->get<FPSControllerNEW>()) fps->velocity = Vec3(0);
        // The eye's position is read after the move, because the angles depend on where the player
        // now stands.
        viewTowards(rig, rig.eye->position(), aim);
        return CommandResult::ok();
    }
    return CommandResult::failed("no walkable floor " + formatFloat(dist) + " from '" + a[0] + "' with room to stand");
}

}  // namespace

void registerPlayerCommands() {
    // The built-in table holds placeholders for these names; ours go in after it.
    registerBuiltinConsoleCommands();
    registerConsoleCommand("look", "look YAW PITCH  (degrees; yaw 0 faces +z, 90 faces +x; pitch up is positive)", 2,
                           2, lookCommand);
    registerConsoleCommand("face", "face TARGET", 1, 1, faceCommand);
    registerConsoleCommand("goto", "goto TARGET [DIST]  (the player's centre DIST from the target's side, default 1)", 1,
                           2, gotoCommand);
}

namespace {
// Registration runs during static initialisation; the comma operator supplies the bool, since the
// function returns nothing.
[[maybe_unused]] const bool registered = (registerPlayerCommands(), true);
}  // namespace

}  // namespace vt
