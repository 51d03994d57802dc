// The hand holder's lag behind the camera, and the player's body pushing loose bodies.
#include <gtest/gtest.h>

#include "items/HandHolder.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt::test {
namespace {

TEST(HandHolder, KeepsItsOffsetAndTurnsAfterTheCameraWithALag) {
    World world;
    Object* cam = world.create("Camera");
    cam->setPosition({1, 1.6f, 0});
    Object* holder = world.create("HandHolder");
    holder->setPosition({1, 1.3f, 0.5f});
    auto* hand = holder->add<handObjectMoves>();
    hand->goFollow = cam;
    // The first frame records the offset, holder minus camera: (1, 1.3, 0.5) - (1, 1.6, 0) = (0,
    // -0.3, 0.5). Both positions and goFollow must be set before it.
    world.frame(1.0f / 60);
    EXPECT_LT(glm::length(hand->vectOffset - Vec3(0, -0.3f, 0.5f)), 1e-5f);

    cam->setPosition({4, 1.6f, 2});
    cam->setEulerAngles({0, 90, 0});
    world.frame(1.0f / 60);
    EXPECT_LT(glm::length(holder->position() - Vec3(4, 1.3f, 2.5f)), 1e-5f) << "a fixed world-space offset";
    const float lag = angleDegrees(holder->rotation(), cam->rotation());
    // One frame closes 3 * dt = 0.05 of the remaining angle, so about 85.5 of the 90 degrees are
    // left.
    EXPECT_NEAR(lag, 90 * (1 - 3.0f / 60), 0.5f);

    // Three seconds at that rate leave 85.5 * 0.95^180, roughly 0.008 degrees.
    for (int i = 0; i < 180; ++i) world.frame(1.0f / 60);
    EXPECT_LT(angleDegrees(holder->rotation(), cam->rotation()), 0.5f);

    // A very long frame catches up rather than swinging past.
    cam->setEulerAngles({0, 200, 0});
    // Here 3 * dt is 3, so the fraction has to stop at 1; unclamped, the turn of 110 degrees would
    // run on to 330.
    world.frame(1.0f);
    EXPECT_LT(angleDegrees(holder->rotation(), cam->rotation()), 0.01f);
}

// The player's capsule, moved once towards a crate in a room of its own;
// returns the crate's velocity just after the touch.
Vec3 pushedVelocity(float playerY, Vec3 crateAt, bool kinematic, Vec3 move) {
    World world;
    auto* physics = world.addSystem<PhysicsSystem>(&world);
    Object* floor = world.create("Floor");
    floor->setPosition({0, -0.5f, 0});
    floor->add<BoxCollider>()->size = {40, 1, 40};
    Object* p = world.create("Player");
    p->setPosition({0, playerY, 0});
    auto* player = p->add<CharacterController>();
    player->radius = 0.4f;
    p->add<pushRigidbody>();
    Object* o = world.create("Crate");
    o->setPosition(crateAt);
    o->add<BoxCollider>()->size = Vec3(0.6f);
    auto* crate = o->add<Rigidbody>();
    crate->isKinematic = kinematic;
    // No frame has run yet, so the positions set above must be handed to the physics before the
    // move can meet the crate.
    physics->syncTransforms();
    player->move(move);
    // Read without stepping the world, so gravity and friction have not yet altered what the push
    // wrote.
    return crate->velocity();
}

TEST(PushRigidbody, WalkingIntoALooseBodySetsItsVelocity) {
    struct Case {
        const char* what;
        float playerY;
        Vec3 crateAt;
        bool kinematic;
        Vec3 direction;
        Vec3 velocity;
    };
    const Vec3 downhill = glm::normalize(Vec3(0, -0.2f, 1));
    const Vec3 walking = glm::normalize(Vec3(0, -9.81f, 5));  // what the player's controller asks for
    // The expected speed is twice the horizontal part of the direction, with the downward part
    // dropped: walking.z is about 0.454, giving 0.908.
    const Case cases[] = {
        {"walking into it", 1.1f, {0, 0.3f, 1}, false, {0, 0, 1}, {0, 0, 2}},
        {"walking a little downhill into it", 1.1f, {0, 0.3f, 1}, false, downhill, {0, 0, 2 * downhill.z}},
        {"walking on the ground, gravity and all", 1.1f, {0, 0.3f, 1}, false, walking, {0, 0, 2 * walking.z}},
        {"a kinematic body", 1.1f, {0, 0.3f, 1}, true, {0, 0, 1}, {0, 0, 0}},
        {"landing on it", 2.0f, {0, 0.3f, 0}, false, {0, -1, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gap to the crate is 0.3 (its face at 0.7, the capsule's radius 0.4), so even the
        // steep walking case, with 0.8 * 0.454 = 0.36 forward, reaches it.
        const Vec3 v = pushedVelocity(c.playerY, c.crateAt, c.kinematic, c.direction * 0.8f);
        EXPECT_LT(glm::length(v - c.velocity), 1e-3f) << v.x << " " << v.y << " " << v.z;
    }
}

}  // namespace
}  // namespace vt::test
