// The navmesh itself, fed boxes directly: build, paths, carving, sampling.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/nav/NavMesh.h"

using namespace vt;

namespace {

// Two 5 x 10 rooms side by side, split by a wall at x = 5 with a near doorway
// (z 4.5..5.5) and a far one (z 8.5..9.5).
NavMeshBuildInput twoRooms() {
    NavMeshBuildInput in;
    in.addBox({0, -0.2f, 0}, {10, 0, 10});
    in.addBox({4.9f, 0, 0}, {5.1f, 2.5f, 4.5f});
    in.addBox({4.9f, 0, 5.5f}, {5.1f, 2.5f, 8.5f});
    in.addBox({4.9f, 0, 9.5f}, {5.1f, 2.5f, 10});
    return in;
}

struct NavMeshFixture : ::testing::Test {
    NavMesh mesh;
    std::vector<Vec3> corners;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(mesh.build(twoRooms(), NavMeshSettings{}, error)) << error;
    }
    PathStatus pathAcross() { return mesh.calculatePath({2, 0, 5}, {8, 0, 5}, corners); }
};

CarveBox doorLeaf(float z) { return {{5, 1, z}, {0.1f, 1, 0.5f}, 0}; }

}  // namespace

TEST_F(NavMeshFixture, BuildsTilesAndPolygons) {
    EXPECT_GT(mesh.stats().tiles, 0);
    EXPECT_GT(mesh.stats().polygons, 0);
    EXPECT_GT(mesh.stats().buildMilliseconds, 0);
}

TEST_F(NavMeshFixture, ShortestPathGoesThroughTheNearDoorway) {
    ASSERT_EQ(pathAcross(), PathStatus::Complete);
    EXPECT_NEAR(pathLength(corners), 6.0f, 0.3f);
    EXPECT_NEAR(corners.front().x, 2, 0.01f);
    EXPECT_NEAR(corners.back().x, 8, 0.01f);
}

TEST_F(NavMeshFixture, CarvingTheNearDoorwayDetoursAndRemovingRestores) {
    auto near = mesh.addObstacle(doorLeaf(5));
    ASSERT_NE(near, 0u);
    const auto before = mesh.generation();
    EXPECT_TRUE(mesh.updateObstacles());
    EXPECT_GT(mesh.generation(), before);
    ASSERT_EQ(pathAcross(), PathStatus::Complete);
    EXPECT_GT(pathLength(corners), 9.0f);  // round by the far doorway

    auto far = mesh.addObstacle(doorLeaf(9));
    mesh.updateObstacles();
    EXPECT_EQ(pathAcross(), PathStatus::Partial);
    EXPECT_LT(corners.back().x, 5.0f);  // as close as this side of the wall gets

    mesh.removeObstacle(near);
    mesh.removeObstacle(far);
    EXPECT_TRUE(mesh.updateObstacles());
    ASSERT_EQ(pathAcross(), PathStatus::Complete);
    EXPECT_NEAR(pathLength(corners), 6.0f, 0.3f);
    EXPECT_FALSE(mesh.updateObstacles());  // nothing left to do
}

// A thin leaf that closes the doorway only when it stands across it: checks the
// turn of carved boxes goes the way the obstacle's transform says.
TEST_F(NavMeshFixture, CarvedBoxFollowsItsYaw) {
    const float quarter = std::numbers::pi_v<float> / 2;
    // Lying along x it pokes through the wall without closing the gap.
    auto along = mesh.addObstacle({{5, 1, 5}, {1.0f, 1, 0.05f}, 0});
    mesh.updateObstacles();
    EXPECT_NEAR((pathAcross(), pathLength(corners)), 6.0f, 0.5f);
    mesh.removeObstacle(along);
    // Turned a quarter it spans the doorway along z.
    mesh.addObstacle({{5, 1, 5}, {1.0f, 1, 0.05f}, quarter});
    mesh.updateObstacles();
    pathAcross();
    EXPECT_GT(pathLength(corners), 9.0f);
}

TEST_F(NavMeshFixture, ManyObstaclesAtOnceAreAllCarved) {
    // More than the tile cache queues per update.
    for (int i = 0; i < 100; ++i) ASSERT_NE(mesh.addObstacle({{1.0f + 0.05f * float(i), 1, 1}, {0.1f, 1, 0.1f}, 0}), 0u);
    mesh.addObstacle(doorLeaf(5));
    mesh.updateObstacles();
    pathAcross();
    EXPECT_GT(pathLength(corners), 9.0f);
}

TEST_F(NavMeshFixture, SamplePositionFindsTheFloorWithinReach) {
    Vec3 out;
    ASSERT_TRUE(mesh.samplePosition({2, 1, 2}, 1.5f, out));
    EXPECT_NEAR(out.y, 0, 0.15f);
    EXPECT_NEAR(out.x, 2, 0.01f);
    EXPECT_FALSE(mesh.samplePosition({2, 5, 2}, 1.0f, out));
    EXPECT_FALSE(mesh.samplePosition({-5, 0, 2}, 2.0f, out));
    ASSERT_TRUE(mesh.samplePosition({5, 0, 2}, 1.0f, out));  // inside the wall: the floor beside it
    EXPECT_GT(std::abs(out.x - 5), 0.3f);
}

TEST_F(NavMeshFixture, PathToAPointOffTheMeshEndsAtTheNearestReachablePoint) {
    ASSERT_EQ(mesh.calculatePath({2, 0, 5}, {14, 0, 5}, corners), PathStatus::Complete);
    EXPECT_NEAR(corners.back().x, 9.7f, 0.15f);  // the floor's edge less the agent radius
    EXPECT_NEAR(corners.back().z, 5, 0.15f);
}

// A tall solid block in the corner of the right-hand room: its top is an island
// nobody reaches, and the floor inside it is no floor at all.
struct BlockFixture : ::testing::Test {
    NavMesh mesh;
    std::vector<Vec3> corners;
    void SetUp() override {
        NavMeshBuildInput in = twoRooms();
        in.addBox({7, 0, 0}, {10, 3, 2});
        std::string error;
        ASSERT_TRUE(mesh.build(in, NavMeshSettings{}, error)) << error;
    }
};

TEST_F(BlockFixture, InsideOfASolidBoxIsNotWalkable) {
    Vec3 out;
    EXPECT_FALSE(mesh.samplePosition({8.5f, 0, 1}, 0.5f, out));
    ASSERT_TRUE(mesh.samplePosition({8.5f, 3, 1}, 0.5f, out));  // its top is
    EXPECT_NEAR(out.y, 3, 0.1f);
}

TEST_F(BlockFixture, UnreachableTargetGivesTheTrulyNearestReachablePoint) {
    // Of the block's two open sides, the one along z = 2 is nearer to this point.
    ASSERT_EQ(mesh.calculatePath({2, 0, 5}, {9, 3, 1}, corners), PathStatus::Partial);
    EXPECT_NEAR(corners.back().x, 9, 0.05f);
    EXPECT_NEAR(corners.back().z, 2.35f, 0.1f);
    EXPECT_NEAR(corners.back().y, 0, 0.1f);
}

TEST(NavMeshBuild, RejectsEmptyAndUnwalkableInput) {
    NavMesh mesh;
    std::string error;
    EXPECT_FALSE(mesh.build({}, {}, error));
    EXPECT_FALSE(error.empty());
    NavMeshBuildInput wall;
    wall.addBox({0, 0, 0}, {0.2f, 3, 5});  // too thin to stand on
    error.clear();
    EXPECT_FALSE(mesh.build(wall, {}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(mesh.built());
    std::vector<Vec3> corners;
    EXPECT_EQ(mesh.calculatePath({0, 0, 0}, {1, 0, 1}, corners), PathStatus::Invalid);
    Vec3 out;
    EXPECT_FALSE(mesh.samplePosition({0, 0, 0}, 5, out));
}

TEST(NavMeshBuild, TwoStoreysKeepTheirOwnLayers) {
    NavMeshBuildInput in;
    in.addBox({0, -0.2f, 0}, {10, 0, 10});
    in.addBox({0, 2.8f, 0}, {10, 3.0f, 10});
    NavMesh mesh;
    std::string error;
    ASSERT_TRUE(mesh.build(in, {}, error)) << error;
    Vec3 out;
    ASSERT_TRUE(mesh.samplePosition({5, 3.2f, 5}, 0.5f, out));
    EXPECT_NEAR(out.y, 3.0f, 0.15f);
    ASSERT_TRUE(mesh.samplePosition({5, 0.2f, 5}, 0.5f, out));
    EXPECT_NEAR(out.y, 0.0f, 0.15f);
}
