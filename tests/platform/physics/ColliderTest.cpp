/*
 * Checks the triangles and world bounds that colliders derive from their fields and place in the
 * object hierarchy, and that scene text fills those fields. Nothing here adds a physics system, so
 * the geometry and the parsed values are tested without a simulation. The winding checks share one
 * helper, which needs a point strictly inside the shape.
 */
#include "PhysicsFixture.h"
#include "platform/core/SceneFile.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/detail/Geometry.h"

namespace vt::test {
namespace {

// Every triangle faces away from the inside point.
void expectOutward(const std::vector<Vec3>& tris, Vec3 inside) {
    ASSERT_EQ(tris.size() % 3, 0u);
    ASSERT_FALSE(tris.empty());
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        // The cross product keeps its length, because only the sign of the dot product below
        // matters. Its direction follows the vertex order, so a triangle with two corners swapped
        // gives a negative result.
        const Vec3 n = glm::cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i]);
        const Vec3 mid = (tris[i] + tris[i + 1] + tris[i + 2]) / 3.0f;
        EXPECT_GT(glm::dot(n, mid - inside), 0) << "triangle " << i / 3;
    }
}

TEST(physicsColliderGeometry, ShapesWindOutwards) {
    World world;
    Object* o = world.create("Shapes");
    auto* b = o->add<BoxCollider>();
    b->size = {2, 1, 3};
    b->center = {1, 0, 0};
    std::vector<Vec3> tris;
    b->localTriangles(tris);
    EXPECT_EQ(tris.size(), 36u);
    expectOutward(tris, b->center);

    auto* c = o->add<CapsuleCollider>();
    c->direction = 0;
    tris.clear();
    c->localTriangles(tris);
    expectOutward(tris, c->center);

    auto* s = o->add<SphereCollider>();
    tris.clear();
    s->localTriangles(tris);
    expectOutward(tris, s->center);

    // The stairs and the wedge are convex only piece by piece: check against the
    // low back corner, which every face of them looks away from... except the
    // faces that are on its own planes: bottom, back and sides.
    auto* m = o->add<MeshCollider>();
    m->shape = "wedge";
    m->size = {2, 1, 4};
    tris.clear();
    m->localTriangles(tris);
    // With y from -0.5 to 0.5 and z from -2 to 2, this point is 0.25 above the bottom and 1 in
    // from the back. A point on a face's own plane would give a dot product of 0 and fail.
    expectOutward(tris, {0, -0.25f, 1});
}

TEST(physicsColliderGeometry, WorldTrianglesAndBoundsFollowTheHierarchy) {
    World world;
    Object* parent = world.create("Room");
    parent->setPosition({10, 0, 0});
    parent->setLocalScale({2, 1, 1});
    Object* wall = world.create("Wall", parent);
    wall->setLocalPosition({1, 0, 0});
    auto* b = wall->add<BoxCollider>();
    b->size = {1, 3, 0.2f};
    // The parent's scale doubles both offset and width in x: the centre is at 10 + 2 * 1 = 12 and
    // the width is 2, hence 11 to 13.
    const Bounds bounds = b->worldBounds();
    EXPECT_NEAR(bounds.min.x, 11, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 13, 1e-4f);
    EXPECT_NEAR(bounds.size().y, 3, 1e-4f);
    EXPECT_NEAR(bounds.size().z, 0.2f, 1e-4f);
}

TEST(physicsColliderGeometry, StairsClimbToTheirFullHeight) {
    std::vector<Vec3> tris;
    physics_detail::stairsTriangles({-1, 0, -2}, {1, 2, 2}, 4, tris);
    float top = -1;
    int treads = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        // Normalised so that the 0.99 threshold measures the slope and not the triangle's area.
        const Vec3 n = glm::normalize(glm::cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i]));
        if (n.y > 0.99f) {
            ++treads;
            top = std::max(top, tris[i].y);
        }
    }
    EXPECT_EQ(treads, 8);  // two triangles per tread
    EXPECT_FLOAT_EQ(top, 2);
}

TEST(physicsColliderScene, ScenesDescribeColliders) {
    World world;
    SceneFile scene;
    std::vector<LoadError> errors;
    parseSceneText(R"(
object Door
  component BoxCollider
    size 2 3 0.2
    isTrigger true
    center 0 1.5 0
  component CapsuleCollider
    radius 0.3
    height 1.8
    direction 2
  component CharacterController
    height 2.76
    stepOffset 0.25
  component HingeJoint
    anchor -1 0 0
    axis 0 1 0
    useLimits true
)",
                   "door.scene", scene, errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_TRUE(buildScene(world, scene).empty());
    Object* door = world.find("Door");
    auto* box = door->get<BoxCollider>();
    EXPECT_EQ(box->size, Vec3(2, 3, 0.2f));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->center, Vec3(0, 1.5f, 0));
    EXPECT_EQ(door->get<CapsuleCollider>()->direction, 2);
    EXPECT_FLOAT_EQ(door->get<CharacterController>()->height, 2.76f);
    // The scene text never sets slopeLimit, so this is the component's default coming through.
    EXPECT_FLOAT_EQ(door->get<CharacterController>()->slopeLimit, 45);
    EXPECT_EQ(door->get<HingeJoint>()->axis, Vec3(0, 1, 0));
    EXPECT_TRUE(door->get<HingeJoint>()->useLimits);
}

}  // namespace
}  // namespace vt::test
