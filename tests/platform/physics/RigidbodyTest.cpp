/*
 * Steps real bodies through falling, pushing, hinging and removal, and checks where they end up.
 * Most tests place a body with dynamicBox(), change its fields, run whole physics steps and read
 * the result back from the object or the body. Game code and the simulation both write an object's
 * position, so several tests check which one wins. A fixed step is 0.02 s, so 100 steps are two
 * seconds. The last test counts Bullet objects to show that destroyed copies leave none behind.
 */
#include "PhysicsFixture.h"
#include "platform/core/SceneFile.h"
#include "platform/physics/HingeJoint.h"

namespace vt::test {
namespace {

using physicsRigidbody = PhysicsTest;

TEST_F(physicsRigidbody, FallsToRestOnTheFloor) {
    floor();
    auto* rb = dynamicBox("Crate", {0, 3, 0});
    steps(10);
    EXPECT_LT(rb->velocity().y, -1);
    EXPECT_LT(rb->object().position().y, 3);
    steps(200);
    // The default box is 0.5 high, so at rest its centre is half of that above the floor.
    EXPECT_NEAR(rb->object().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0, 0.05f);
    EXPECT_TRUE(rb->isSleeping());
}

TEST_F(physicsRigidbody, KinematicUntilReleased) {
    floor();
    auto* rb = dynamicBox("Plank", {0, 3, 0});
    rb->isKinematic = true;  // the nailed plank
    steps(20);
    EXPECT_NEAR(rb->object().position().y, 3, 1e-5f);
    rb->setVelocity({0, 10, 0});  // ignored: its object moves it
    rb->object().setPosition({1, 3, 0});  // moved by game code, it follows
    steps(1);
    EXPECT_NEAR(rb->object().position().x, 1, 1e-5f);

    rb->isKinematic = false;  // the hammer frees it
    steps(100);
    // Also shows that the ignored velocity was not saved up: launched upwards at 10, the plank
    // would still be near its starting height after two seconds.
    EXPECT_NEAR(rb->object().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(rb->object().position().x, 1, 0.01f);
}

TEST_F(physicsRigidbody, ForcesAtAPointPushAndSpin) {
    auto* rb = dynamicBox("Target", {0, 0, 0});
    rb->useGravity = false;
    rb->mass = 2;
    // An impulse of 10 on mass 2 gives a speed of 5. Applied 0.25 along x from the centre, the
    // push along z also turns the box about y. The sign of that spin is negative, hence the
    // absolute value below.
    rb->addForceAtPosition({0, 0, 10}, {0.25f, 0, 0}, ForceMode::Impulse);  // a shot at its edge
    steps(1);
    EXPECT_NEAR(rb->velocity().z, 5, 1e-3f);
    EXPECT_GT(std::abs(rb->angularVelocity().y), 1);
    EXPECT_NEAR(rb->object().position().y, 0, 1e-5f);

    auto* other = dynamicBox("Ball", {5, 0, 0});
    other->useGravity = false;
    other->addForce({10, 0, 0});  // one step of 10 N on 1 kg
    steps(1);
    // The force acts for one step only: 10 * 0.02 = 0.2 units per second.
    EXPECT_NEAR(other->velocity().x, 10 * Time::kFixedStep, 1e-3f);
}

TEST_F(physicsRigidbody, GravityIsTheWorldsAndCanChange) {
    auto* rb = dynamicBox("Crate", {0, 0, 0});
    // Changed after the body was made, so an existing body must take the new value too. It
    // replaces the old gravity as a whole, which is why y stays at 0.
    physics->setGravity({0, 0, 5});
    steps(10);
    EXPECT_NEAR(rb->velocity().z, 5 * 10 * Time::kFixedStep, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
    EXPECT_EQ(physics::gravity(), Vec3(0, 0, 5));
}

TEST_F(physicsRigidbody, DragSlowsItDown) {
    auto* rb = dynamicBox("Crate", {0, 0, 0});
    rb->useGravity = false;
    rb->drag = 5;
    rb->setVelocity({10, 0, 0});
    steps(1);
    // 10 / 1.1 is about 9.09. Simply taking off a tenth would give 9, outside the tolerance.
    EXPECT_NEAR(rb->velocity().x, 10 / (1 + 5 * Time::kFixedStep), 0.05f);
}

TEST_F(physicsRigidbody, IgnoredPairsAndLayersFallThrough) {
    Object* ground = floor();
    auto* teddy = dynamicBox("Teddy", {0, 2, 0});
    physics->ignoreCollision(*teddy->object().get<BoxCollider>(), *ground->get<BoxCollider>());
    // Asked with the pair in the opposite order, because the rule holds both ways round.
    EXPECT_TRUE(physics->collisionIgnored(*ground->get<BoxCollider>(), *teddy->object().get<BoxCollider>()));

    auto* ghost = dynamicBox("Ghost", {3, 2, 0});
    ghost->object().setLayer(9);
    physics->ignoreLayerCollision(9, 0);
    // The control: same floor and same drop, but on a layer that still collides.
    auto* crate = dynamicBox("Crate", {-3, 2, 0});
    steps(100);
    EXPECT_LT(teddy->object().position().y, -2);
    EXPECT_LT(ghost->object().position().y, -2);
    EXPECT_NEAR(crate->object().position().y, 0.25f, 0.02f);

    // Forgotten when a collider is switched off and on.
    teddy->object().setPosition({0, 2, 0});
    // Two seconds of falling have built up speed, which a new position alone would not take away.
    teddy->setVelocity({0, 0, 0});
    teddy->object().setActive(false);
    teddy->object().setActive(true);
    EXPECT_FALSE(physics->collisionIgnored(*ground->get<BoxCollider>(), *teddy->object().get<BoxCollider>()));
    steps(100);
    EXPECT_NEAR(teddy->object().position().y, 0.25f, 0.02f);
}

TEST_F(physicsRigidbody, BodyOfSeveralCollidersAndTeleports) {
    floor();
    Object* table = world.create("Table");
    table->setPosition({0, 2, 0});
    auto* rb = table->add<Rigidbody>();
    box("Top", {0, 2, 0}, {2, 0.1f, 1}, 0, false, table);
    // The positions are in world space: each leg spans y from 1 to 2 and meets the top at 2. The
    // table therefore drops one unit before it stands.
    for (float x : {-0.9f, 0.9f})
        for (float z : {-0.4f, 0.4f}) box("Leg", {x, 1.5f, z}, {0.1f, 1, 0.1f}, 0, false, table);
    steps(150);
    // It stands on its legs: the top 1 + 0.05 above the floor.
    EXPECT_NEAR(table->findChild("Top")->position().y, 1.0f, 0.03f);
    EXPECT_GT(rb->worldCenterOfMass().y, 0.5f);

    table->setPosition({10, 3, 0});  // put back by the furniture reset
    steps(1);
    // The object's new position must override the body's, or the step would write the old place
    // back.
    EXPECT_NEAR(table->position().x, 10, 0.01f);
}

TEST_F(physicsRigidbody, FastSmallBodiesDoNotPassThroughWalls) {
    box("Wall", {5, 0, 0}, {0.2f, 4, 4});
    auto* dart = dynamicBox("Dart", {0, 0, 0}, Vec3(0.05f));
    dart->useGravity = false;
    // Unblocked, the dart would go from x = 4.8 to 6.0 in one step and never overlap the wall,
    // which spans 4.9 to 5.1. Checking only the end of each step would miss it.
    dart->setVelocity({60, 0, 0});  // 1.2 units a step against a wall 0.2 thick
    steps(20);
    EXPECT_LT(dart->object().position().x, 5);
}

TEST_F(physicsRigidbody, RemovingTheBodyLeavesItsCollidersStatic) {
    auto* rb = dynamicBox("Crate", {0, 5, 0});
    steps(10);
    // Copied now, because the body is about to be destroyed.
    const Vec3 at = rb->object().position();
    world.destroy(rb);
    steps(10);
    EXPECT_EQ(rb == nullptr, false);
    Object* crate = world.find("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->get<Rigidbody>(), nullptr);
    // The crate was already moving when its body went. Still falling, it would drop about 0.6 in
    // these ten steps, twice the tolerance.
    EXPECT_NEAR(crate->position().y, at.y, 0.3f);
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast({0, 20, 0}, {0, -1, 0}, 40, hit));
    EXPECT_EQ(hit.object, crate);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(physicsRigidbody, WithoutPhysicsItKeepsWhatItIsTold) {
    // A world of its own, because the fixture's world has a physics system. Here the body only
    // stores the velocity, and the force has no effect on it.
    World bare;
    auto* rb = bare.create("Crate")->add<Rigidbody>();
    rb->setVelocity({1, 2, 3});
    rb->addForce({1, 0, 0});
    EXPECT_EQ(rb->velocity(), Vec3(1, 2, 3));
    EXPECT_FALSE(rb->isSleeping());
}

TEST_F(physicsRigidbody, HingedPlankSwingsDownAndFallsWhenTheHingeGoes) {
    // Low enough for the plank to swing freely: hanging straight down, its tip reaches y = -1.
    floor(-3);
    // A plank nailed across a door: kinematic, on a hinge at its left end.
    auto* plank = dynamicBox("Plank", {0, 1, 0}, {2, 0.2f, 0.1f});
    plank->isKinematic = true;
    auto* hinge = plank->object().add<HingeJoint>();
    hinge->anchor = {-1, 0, 0};
    hinge->axis = {0, 0, 1};
    steps(30);
    EXPECT_NEAR(plank->object().position().y, 1, 1e-4f);

    plank->isKinematic = false;  // the first blow frees one end: it swings on the hinge
    float lowest = 1, widest = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        const Vec3 p = plank->object().position();
        lowest = std::min(lowest, p.y);
        // The hinge is at (-1, 1, 0), one unit from the plank's centre. The largest deviation over
        // all the steps is kept, so a brief stretch is caught as well.
        widest = std::max(widest, std::abs(glm::distance(p, Vec3(-1, 1, 0)) - 1));
    }
    EXPECT_LT(lowest, 0.1f);     // all the way down below the hinge
    EXPECT_LT(widest, 0.02f);    // and always one half-length from it
    EXPECT_GT(std::abs(hinge->angle()), 1);

    world.destroy(hinge);  // the second blow takes the hinge off
    steps(150);
    // Lying flat on the floor at -3, the plank has its centre near -2.9.
    EXPECT_LT(plank->object().position().y, -2.5f);
}

constexpr const char* kVaseScene = R"(
template Vase
  component BoxCollider
    size 0.4 0.6 0.4
  component Rigidbody
    mass 2
  object Sensor
    pos 0 -0.3 0
    component SphereCollider
      radius 0.1
      isTrigger true
object Floor
  pos 0 -0.5 0
  component BoxCollider
    size 20 1 20
)";

TEST_F(physicsRigidbody, TemplatesComeAndGoWithoutLeavingBulletObjects) {
    SceneFile scene;
    std::vector<LoadError> errors;
    parseSceneText(kVaseScene, "test.scene", scene, errors);
    // The message is built only when the check fails, so errors[0] is not read from an empty list.
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    ASSERT_TRUE(buildScene(world, scene).empty());
    const std::size_t base = physics->bulletObjectCount();
    // Only the floor counts: a template puts nothing in the world until it is instantiated.
    EXPECT_EQ(base, 1u);

    const Template& vase = *scene.templates[0];
    std::vector<Object*> copies;
    for (int i = 0; i < 5; ++i) copies.push_back(world.instantiate(vase, {float(i), 2, 0}, Quat(1, 0, 0, 0)));
    EXPECT_EQ(physics->bulletObjectCount(), base + 10);  // a body and a sensor each
    EXPECT_FLOAT_EQ(copies[0]->get<Rigidbody>()->mass, 2);
    steps(100);
    // Half the vase's height. The sensor reaches 0.1 below the base, so a solid one would hold the
    // vase up at 0.4.
    EXPECT_NEAR(copies[2]->position().y, 0.3f, 0.02f);

    for (auto* c : copies) c->destroy();
    // This copy is already marked for destruction, so its colliders are switched off before the
    // object is removed. The count below shows that both ways out together release each Bullet
    // object once.
    copies[1]->setActive(false);  // and one switched off on its way out
    steps(1);
    EXPECT_EQ(physics->bulletObjectCount(), base);
    steps(5);
}

}  // namespace
}  // namespace vt::test
