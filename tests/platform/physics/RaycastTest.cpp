/*
 * Casts rays and overlap volumes into small worlds and checks which collider answers, where, and
 * with what normal. Queries see the physics world's copy of the objects, so a test that moves or
 * reshapes something after box() calls syncTransforms() or runs a frame before it asks again.
 * Layers and masks tell colliders apart when several lie on one ray. The last two tests leave out
 * the fixture, to cover a world with no physics system and one that gets it late.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

namespace vt::test {
namespace {

using physicsRaycast = PhysicsTest;

// Along +x from the origin: a trigger at 2, a box on layer 5 at 4, a box on layer 0 at 6.
class physicsRayLine : public PhysicsTest {
protected:
    // Unit boxes, so the faces towards the origin are at x = 1.5, 3.5 and 5.5.
    void SetUp() override {
        box("Trigger", {2, 0, 0}, Vec3(1), 0, true);
        box("Masked", {4, 0, 0}, Vec3(1), 5);
        box("Wall", {6, 0, 0}, Vec3(1), 0);
    }
    // Returns a name instead of a hit, so one comparison covers both which box was struck and
    // whether there was one.
    std::string firstHit(int mask, bool triggers = false) {
        RaycastHit hit;
        if (!physics->raycast({0, 0, 0}, {1, 0, 0}, 20, hit, mask, triggers)) return "none";
        return hit.object->name();
    }
};

TEST_F(physicsRayLine, PassesTriggersAndMaskedLayers) {
    EXPECT_EQ(firstHit(layers::kAll), "Masked");
    EXPECT_EQ(firstHit(~(1 << 5)), "Wall");
    EXPECT_EQ(firstHit(layers::kAll, true), "Trigger");
    EXPECT_EQ(firstHit(1 << 7), "none");

    RaycastHit hit;
    ASSERT_TRUE(physics->raycast({0, 0, 0}, {2, 0, 0}, 20, hit, ~(1 << 5)));  // direction need not be unit
    // The distance is in world units, not multiples of the direction: the vector of length 2 gives
    // 5.5, not 2.75.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_FALSE(physics->raycast({0, 0, 0}, {1, 0, 0}, 5, hit, ~(1 << 5)));  // too short
}

TEST_F(physicsRayLine, RaycastAllIsSortedAndSeesEachColliderOnce) {
    auto hits = physics->raycastAll({0, 0, 0}, {1, 0, 0}, 20, layers::kAll, true);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->name(), "Trigger");
    EXPECT_EQ(hits[1].object->name(), "Masked");
    EXPECT_EQ(hits[2].object->name(), "Wall");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    // The mask drops layer 5 and triggers are off by default, which leaves the wall alone.
    EXPECT_EQ(physics->raycastAll({0, 0, 0}, {1, 0, 0}, 20, ~(1 << 5)).size(), 1u);
}

TEST_F(physicsRaycast, DoesNotSeeTheColliderItStartsIn) {
    // Spans -1 to 1 around the ray's start. Were its far side counted, it would answer at 1, well
    // before the box ahead at 4.5.
    box("Around", {0, 0, 0}, Vec3(2));
    box("Ahead", {5, 0, 0}, Vec3(1));
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast({0, 0, 0}, {1, 0, 0}, 10, hit));
    EXPECT_EQ(hit.object->name(), "Ahead");
}

TEST_F(physicsRaycast, BadArgumentsMissQuietly) {
    box("Wall", {3, 0, 0}, Vec3(1));
    RaycastHit hit;
    // A zero direction cannot be normalised, and a length of zero or less reaches nothing. An
    // infinite length is valid and still finds the wall.
    EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 0}, 10, hit));
    EXPECT_FALSE(physics->raycast({0, 0, 0}, {1, 0, 0}, 0, hit));
    EXPECT_FALSE(physics->raycast({0, 0, 0}, {1, 0, 0}, -3, hit));
    EXPECT_TRUE(physics->raycast({0, 0, 0}, {1, 0, 0}, std::numeric_limits<float>::infinity(), hit));
}

TEST_F(physicsRaycast, AnimatedStaticColliderIsSeenAtItsNewPlace) {
    Object* door = box("Door", {3, 0, 0}, {0.2f, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast({0, 0, 0}, {1, 0, 0}, 10, hit));
    EXPECT_NEAR(hit.distance, 2.9f, 1e-3f);

    door->setPosition({0, 0, 3});  // swung out of the way, as a clip would
    world.frame(0.001f);           // a short frame: no physics step, the frame start catches up
    // The door now spans z from 2.5 to 3.5, clear of this ray. A hit would mean the old placement
    // was still in use.
    EXPECT_FALSE(physics->raycast({0, 0, 0}, {1, 0, 0}, 10, hit));
    ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    EXPECT_EQ(hit.object, door);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(physicsRaycast, StaticObjectsArePlacedOnceAndTakenAtTheirWord) {
    Object* wall = world.create("Wall");
    wall->setStatic(true);
    wall->setPosition({5, 0, 0});
    wall->add<BoxCollider>()->size = {4, 4, 4};  // sized just after it was added
    // No syncTransforms() here: the frame itself has to pick up the size set after add(). The near
    // face is then at 5 - 2 = 3.
    world.frame(0.001f);
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast({0, 0, 0}, {1, 0, 0}, 10, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    wall->setPosition({50, 0, 0});  // static things do not move: this one is not followed
    world.frame(0.02f);
    // At x = 50 the wall would be out of reach of a ray of length 10, so this hit comes from its
    // first placement.
    EXPECT_TRUE(physics->raycast({0, 0, 0}, {1, 0, 0}, 10, hit));
}

TEST_F(physicsRaycast, ChildColliderFollowsRotatedAndScaledParent) {
    Object* hinge = world.create("Hinge");
    // Placed while the hinge is still untransformed, so world (1, 0, 0) is also the local
    // position. The later turn carries it to (0, 0, 1), where it spans z from 0 to 2 and its near
    // face is at x = -0.2.
    Object* panel = box("Panel", {1, 0, 0}, {2, 2, 0.2f}, 0, false, hinge);
    hinge->setLocalScale({1, 1, 2});  // the panel doubles in thickness: 0.4
    hinge->setEulerAngles({0, -90, 0});  // the panel now stands along +z... and faces x
    physics->syncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast({-3, 0, 1}, {1, 0, 0}, 10, hit));
    EXPECT_EQ(hit.object, panel);
    EXPECT_NEAR(hit.point.x, -0.2f, 1e-3f);
}

TEST_F(physicsRaycast, FindsTheChildColliderOfABody) {
    Object* cart = world.create("Cart");
    cart->setPosition({0, 5, 0});
    auto* rb = cart->add<Rigidbody>();
    rb->isKinematic = true;
    box("Left", {-2, 5, 0}, Vec3(1), 0, false, cart);
    box("Right", {2, 5, 0}, Vec3(1), 3, false, cart);
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast({2, 10, 0}, {0, -1, 0}, 10, hit));
    EXPECT_EQ(hit.object->name(), "Right");
    EXPECT_EQ(hit.rigidbody, rb);
    // The top of the box is at 5.5, and the ray starts at 10.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The layer of each part counts on its own.
    EXPECT_FALSE(physics->raycast({2, 10, 0}, {0, -1, 0}, 10, hit, ~(1 << 3)));
    ASSERT_TRUE(physics->raycast({-2, 10, 0}, {0, -1, 0}, 10, hit, ~(1 << 3)));
    EXPECT_EQ(hit.object->name(), "Left");
}

// Boxes are answered by a quick exact test; the same box as a triangle mesh goes
// through Bullet's own: both must agree.
TEST_F(physicsRaycast, BoxesAndTheirMeshesAgree) {
    Object* parent = world.create("Tilted");
    parent->setPosition({0.3f, 0.2f, -0.1f});
    parent->setEulerAngles({20, 35, -10});
    parent->setLocalScale({1, 1.5f, 1});
    Object* solid = box("Box", {0, 0, 0}, {1, 0.6f, 2}, 0, false, parent);
    solid->setLocalEulerAngles({0, 0, 25});
    Object* twin = world.create("Mesh", parent);
    // box() places by world position, so under the moved parent the local position is not zero.
    // Copying it puts both shapes in the same place, and any difference then comes from the ray
    // tests.
    twin->setLocalPosition(solid->localPosition());
    twin->setLocalEulerAngles({0, 0, 25});
    twin->setLayer(1);
    solid->get<BoxCollider>()->localTriangles(twin->add<MeshCollider>()->triangles);
    // The mesh collider was added before its triangles were filled, so the physics world has to be
    // brought up to date before the first ray.
    physics->syncTransforms();

    int hits = 0;
    for (int i = 0; i < 200; ++i) {
        const float a = float(i) * 2.39996f, b = float(i % 17) / 17.0f * 3.0f - 1.5f;
        // The origins lie on a circle of radius 4, at heights from -1.5 to about 1.32. Each ray
        // aims close to the world origin, which is the box's centre, so it meets the box from many
        // sides.
        const Vec3 origin(4 * std::cos(a), b, 4 * std::sin(a));
        const Vec3 dir = glm::normalize(Vec3(0.2f * std::sin(float(i)), 0.1f * b, 0) - origin);
        RaycastHit viaBox, viaMesh;
        const bool hb = physics->raycast(origin, dir, 10, viaBox, 1 << 0);
        const bool hm = physics->raycast(origin, dir, 10, viaMesh, 1 << 1);
        ASSERT_EQ(hb, hm) << "ray " << i;
        // Both missed, so neither hit holds anything to compare.
        if (!hb) continue;
        ++hits;
        EXPECT_NEAR(viaBox.distance, viaMesh.distance, 1e-3f) << "ray " << i;
        EXPECT_NEAR(glm::dot(viaBox.normal, viaMesh.normal), 1, 1e-3f) << "ray " << i;
    }
    // Keeps the test from passing on agreement about misses alone.
    EXPECT_GT(hits, 100);
}

TEST_F(physicsRaycast, StaticStairsAreHitOnTheirTreads) {
    Object* stairs = world.create("Stairs");
    auto* mesh = stairs->add<MeshCollider>();
    mesh->shape = "stairs";
    // Four steps over 2 up and 4 along give a rise of 0.5 and a tread of 1, starting at z = -2.
    mesh->size = {2, 2, 4};
    mesh->steps = 4;
    mesh->center = {0, 1, 0};  // from the floor up
    physics->syncTransforms();
    RaycastHit hit;
    // Second step: z in -1..0, tread at 1.0.
    ASSERT_TRUE(physics->raycast({0, 5, -0.5f}, {0, -1, 0}, 10, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // From the front the first riser faces the ray.
    ASSERT_TRUE(physics->raycast({0, 0.2f, -5}, {0, 0, 1}, 10, hit));
    EXPECT_NEAR(hit.point.z, -2.0f, 1e-3f);
}

TEST_F(physicsRaycast, OverlapSphereFindsCollidersAroundAPoint) {
    box("Near", {1, 0, 0}, Vec3(1));
    box("Far", {5, 0, 0}, Vec3(1));
    box("Zone", {0, 0, 0}, Vec3(1), 0, true);
    box("Hidden", {-1, 0, 0}, Vec3(1), 4);
    const auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->object().name());
        // Sorted so that the comparisons do not depend on the order in which the overlap reports
        // colliders.
        std::sort(n.begin(), n.end());
        return n;
    };
    // Near and Hidden begin 0.5 from the centre, within the radius of 0.8. Far begins at 4.5, and
    // Zone is a trigger, which is left out by default.
    EXPECT_EQ(names(physics->overlapSphere({0, 0, 0}, 0.8f)), (std::vector<std::string>{"Hidden", "Near"}));
    EXPECT_EQ(names(physics->overlapSphere({0, 0, 0}, 0.8f, ~(1 << 4), true)),
              (std::vector<std::string>{"Near", "Zone"}));
    // The capsule reaches back only to x = -0.2, while Hidden ends at -0.5.
    EXPECT_EQ(names(physics->overlapCapsule({0, 0, 0}, {5, 0, 0}, 0.2f)), (std::vector<std::string>{"Far", "Near"}));
    EXPECT_EQ(names(physics->overlapCapsule({-1, 3, 0}, {-1, -3, 0}, 0.2f)), (std::vector<std::string>{"Hidden"}));
}

TEST(physicsWithoutSystem, FreeFunctionsAreHarmless) {
    World world;
    Object* o = world.create("Wall");
    o->add<BoxCollider>();
    RaycastHit hit;
    // The box stands squarely in the ray's path, so the miss comes from the absent system and not
    // from the geometry.
    EXPECT_FALSE(physics::raycast({-5, 0, 0}, {1, 0, 0}, 10, hit));
    EXPECT_TRUE(physics::raycastAll({-5, 0, 0}, {1, 0, 0}, 10).empty());
    EXPECT_EQ(physics::gravity(), physics::kDefaultGravity);
    EXPECT_FALSE(o->get<BoxCollider>()->simulated());
}

TEST(physicsLateSystem, ColliderMadeBeforeThePhysicsSystemJoinsIt) {
    World world;
    world.create("Wall")->add<BoxCollider>();
    // No sync or frame follows, so adding the system must itself take in the colliders that
    // already exist.
    world.addSystem<PhysicsSystem>(&world);
    RaycastHit hit;
    EXPECT_TRUE(physics::raycast({-5, 0, 0}, {1, 0, 0}, 10, hit));
}

}  // namespace
}  // namespace vt::test
