/*
 * Sends the player round a ring of Nav points while the brain is held in pursuit of him, so that a
 * chase runs without any input. runVettraBenchRoute builds the component and its route, start
 * resolves the objects and places the player, and each fixedUpdate either moves him along the
 * planned corners or slips him ahead, as when she comes nearer than keepAway. Both ways share
 * next, the index into route, and call replan after changing it, so that the corners belong to the
 * current target.
 */
#include "enemy/VettraBench.h"

#include <cmath>
#include <string>

#include "enemy/EnemyAIVettra.h"
#include "platform/console/Console.h"
#include "platform/console/Script.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

namespace {

// Round the house: ground floor, upstairs, down to the cellar, out to the yard.
constexpr int kTour[] = {1, 3, 6, 5, 4, 2, 7, 8, 9, 10, 11, 7, 4, 12, 13, 12, 1, 14, 16, 15, 14};
constexpr float kReached = 1.2f;
constexpr float kStuckAfter = 3.0f;
constexpr float kReplanEvery = 0.5f;

// Drops the height, so distances and directions are measured on the ground plane and a point lying
// above or below the feet can still be reached.
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

bool runVettraBenchRoute(World& world) {
    EnemyAIVettra* brain = world.findComponent<EnemyAIVettra>(true);
    Object* player = world.findAny("Player");
    // All checks come before the holder is created, so a refused call leaves nothing behind in the
    // world.
    if (!brain || !player || !player->get<CharacterController>()) {
        log("vettra-hunt: the scene needs Vettra and the player");
        return false;
    }
    Object* holder = world.create("VettraBenchRoute");
    auto* bench = holder->add<VettraBenchRoute>();
    // Nav points absent from the world are skipped, so the route can be shorter than the tour.
    for (int k : kTour)
        if (Object* p = world.findAny("Nav" + std::to_string(k))) bench->route.emplace_back(p);
    return !bench->route.empty();
}

void VettraBenchRoute::start() {
    World& w = world();
    brain_.reset(w.findComponent<EnemyAIVettra>(true));
    player_.reset(w.findAny("Player"));
    eye_.reset(w.findAny("Main Camera"));
    player_->setActive(true);
    brain_->setEnabled(true);
    // Holding the teddy keeps her after him whether she sees him or not.
    brain_->playerHaveTeddy = true;
    // slipAhead moves on from here: with the whole tour present he is placed at index 2 and first
    // runs to index 3.
    next = 0;
    slipAhead();
}

// The bottom of the controller's capsule: with height 2, centre 0 and the object at y 1, the feet
// are at y 0. Path planning and arrival tests start from here, not from the object's own position.
Vec3 VettraBenchRoute::feet() const {
    auto* cc = player_->get<CharacterController>();
    return player_->position() + cc->center - Vec3(0, cc->height * 0.5f, 0);
}

void VettraBenchRoute::fixedUpdate() {
    auto* cc = player_->get<CharacterController>();
    if (!cc || route.empty()) return;
    // Player, brain and teddy flag are set again each step, because the game may have changed them
    // since start and the hunt would then stop.
    if (!player_->activeSelf()) player_->setActive(true);
    if (!brain_->enabled()) brain_->setEnabled(true);
    brain_->playerHaveTeddy = true;
    if (brain_->distance < keepAway || sinceProgress_ > kStuckAfter) {
        ++slips;
        slipAhead();
        // No run follows a slip in the same step; he moves on from the new place at the next one.
        return;
    }
    run(*cc, deltaTime());
}

void VettraBenchRoute::run(CharacterController& cc, float dt) {
    Object& target = *route[std::size_t(next)];
    // Arrival is tested first, so the rest of the step already aims at the new point. The index
    // wraps from the last point to the first, which makes the route endless.
    if (glm::length(flat(target.position() - feet())) < kReached) {
        next = (next + 1) % int(route.size());
        replan();
    }
    sincePlan_ += dt;
    // The path is renewed every half second, and at once when its corners are used up.
    if (sincePlan_ > kReplanEvery || corner_ >= corners_.size()) replan();
    while (corner_ < corners_.size() && glm::length(flat(corners_[corner_] - feet())) < 0.3f) ++corner_;
    // With no corner left, as when no path was found, he heads straight for the point itself.
    const Vec3 aim = corner_ < corners_.size() ? corners_[corner_] : route[std::size_t(next)]->position();
    Vec3 dir = flat(aim - feet());
    const float left = glm::length(dir);
    // Standing on the aim gives a length near zero; dividing by it would spoil the direction, so
    // he then neither advances nor turns.
    if (left > 1e-3f) dir /= left;
    // move takes a displacement, hence dt in both parts: at speed 4.8 and a step of 0.02 he goes
    // 0.096 forward. The steady downward part holds him to floors and stairs.
    cc.move(dir * runSpeed * dt + Vec3(0, -2.0f * dt, 0));
    if (left > 1e-3f) player_->setRotation(lookRotation(dir));

    const float toGo = glm::length(flat(route[std::size_t(next)]->position() - feet()));
    if (toGo < closest_ - 0.05f) {
        closest_ = toGo;
        sinceProgress_ = 0;
    } else {
        sinceProgress_ += dt;
    }
}

// Starts a fresh plan from the feet to the current target. The old corners are cleared first, so
// without a navigation system the list is empty and run goes straight at the point.
void VettraBenchRoute::replan() {
    sincePlan_ = 0;
    corner_ = 0;
    corners_.clear();
    closest_ = 1e9f;
    if (auto* nav = world().system<NavigationSystem>())
        nav->calculatePath(feet(), route[std::size_t(next)]->position(), corners_);
}

// Two points on, standing on the floor there.
void VettraBenchRoute::slipAhead() {
    // Lands two points on, then targets the one after: from next 20 on a route of 21 he lands at
    // index 1 and runs to index 2.
    next = (next + 2) % int(route.size());
    auto* cc = player_->get<CharacterController>();
    const Vec3 floor = route[std::size_t(next)]->position();
    // The reverse of feet(): raises the object until the capsule's bottom is just above the point.
    // With height 2, centre 0 and skin 0.08 the lift is 1.13.
    player_->setPosition(floor + Vec3(0, cc->height * 0.5f - cc->center.y + cc->skinWidth + 0.05f, 0));
    // The position was written directly, so physics is told of it before the controller moves
    // again.
    if (auto* physics = world().system<PhysicsSystem>()) physics->syncTransforms();
    next = (next + 1) % int(route.size());
    sinceProgress_ = 0;
    replan();
}

VT_COMPONENT(VettraBenchRoute) {
    d.field("route", &VettraBenchRoute::route).optional("the bench route, filled in by code");
    d.field("runSpeed", &VettraBenchRoute::runSpeed);
    d.field("keepAway", &VettraBenchRoute::keepAway);
    d.field("next", &VettraBenchRoute::next);
    d.field("slips", &VettraBenchRoute::slips);
}

namespace {

// The lambda runs during static initialisation, which registers the command without any call from
// elsewhere; the bool exists only to carry it.
[[maybe_unused]] const bool registered = [] {
    registerBuiltinConsoleCommands();
    registerConsoleCommand("vettra-hunt", "vettra-hunt  (Vettra hunts the player round the house)", 0, 0,
                           [](World& w, std::span<const std::string>) {
                               if (!runVettraBenchRoute(w)) return CommandResult::failed("no Vettra or player here");
                               return CommandResult::ok();
                           });
    return true;
}();

}  // namespace

}  // namespace vt
