// The navigation system in a running world: the mesh from static colliders,
// agents walking in real frames, obstacles carving doorways shut.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Collider.h"

using namespace vt;

namespace {

// Length of an ordinary frame. Checks that expect a navigation update after a single call pass the
// slightly longer 0.02 instead.
constexpr float kFrame = 1.0f / 60;

struct NavWorld : ::testing::Test {
    World world;
    // Initialised from world, so it has to stay declared after it. Installing the system builds
    // nothing yet: the mesh comes from rebuild().
    NavigationSystem* nav = world.addSystem<NavigationSystem>();
    // Refilled by each pathAcross() call, so it holds the latest path only.
    std::vector<Vec3> corners;

    // The collider is centred on the object, hence the midpoint as position and the difference as
    // full size. The object is returned so that a test can switch off or destroy it.
    Object* box(const std::string& name, Vec3 min, Vec3 max, bool isStatic = true) {
        Object* o = world.create(name);
        o->setStatic(isStatic);
        o->setPosition((min + max) * 0.5f);
        o->add<BoxCollider>()->size = max - min;
        return o;
    }

    // Two 5 x 10 rooms split by a wall at x = 5; the near doorway spans
    // z 4.5..5.5 and the far one z 8.5..9.5.
    void twoRooms(bool nearDoorway = true) {
        box("Floor", {0, -0.2f, 0}, {10, 0, 10});
        if (nearDoorway) {
            box("WallA", {4.9f, 0, 0}, {5.1f, 2.5f, 4.5f});
            box("WallB", {4.9f, 0, 5.5f}, {5.1f, 2.5f, 8.5f});
        } else {
            // One wall from z = 0 to 8.5 replaces the two pieces, so the far doorway is the only
            // way through.
            box("WallA", {4.9f, 0, 0}, {5.1f, 2.5f, 8.5f});
        }
        box("WallC", {4.9f, 0, 9.5f}, {5.1f, 2.5f, 10});
        // Colliders added after this call need another rebuild() to count. A failed assertion here
        // leaves the helper only; the calling test carries on.
        ASSERT_TRUE(nav->rebuild());
    }

    // A closed door leaf standing in the near doorway.
    NavMeshObstacle* nearDoor() {
        // No collider is added, so the leaf closes the doorway by carving alone, without a
        // rebuild(). At z = 5 with a depth of 1 it spans 4.5 to 5.5, the whole gap.
        Object* door = world.create("Door");
        door->setPosition({5, 1, 5});
        auto* ob = door->add<NavMeshObstacle>();
        ob->size = {0.1f, 2, 1};
        return ob;
    }

    NavMeshAgent* agentAt(Vec3 p) {
        Object* o = world.create("Walker");
        o->setPosition(p);
        return o->add<NavMeshAgent>();
    }

    float pathAcross() {
        // The status is dropped because the length tells the routes apart. Straight through the
        // near doorway is 6 m; by the corner of the far one it is at least 2 * sqrt(2.9^2 + 3.5^2)
        // + 0.2, about 9.3 m. That is why the tests compare with 9.
        nav->calculatePath({2, 0, 5}, {8, 0, 5}, corners);
        return pathLength(corners);
    }

    // Runs frames until the agent has stood still for a while (or time is up).
    void walk(NavMeshAgent& a, float seconds, const std::function<void()>& eachFrame = {}) {
        int still = 0;
        // Thirty frames in a row at exactly zero velocity, half a second, end the walk. Any
        // movement resets the count, so a short pause while replanning does not. The count also
        // runs from the first frame, so the agent has to set off within that half second.
        for (float t = 0; t < seconds && still < 30; t += kFrame) {
            world.frame(kFrame);
            if (eachFrame) eachFrame();
            still = a.velocity() == Vec3(0) ? still + 1 : 0;
        }
    }
};

// Leaves out height, since a target may lie above or below the surface the agent stands on.
float flatDistance(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }

}  // namespace

TEST_F(NavWorld, BuildsFromStaticCollidersAndLogsOneLine) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one has to be put back before this test
    // ends.
    auto old = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    twoRooms();
    setLogSink(old);
    // Also guards lines[0]: a silent rebuild() stops the test here.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("navmesh: "), std::string::npos);
    EXPECT_NE(lines[0].find("tiles"), std::string::npos);
    EXPECT_NE(lines[0].find("polygons"), std::string::npos);
    EXPECT_NE(lines[0].find(" ms"), std::string::npos);
    EXPECT_NEAR(pathAcross(), 6.0f, 0.3f);
}

// Only solid colliders of static, active objects make the mesh: a blocker of
// each other kind in the near doorway leaves the short way open.
TEST_F(NavWorld, OnlyStaticSolidActiveCollidersCount) {
    struct Case {
        const char* what;
        bool isStatic, trigger, active, colliderEnabled, blocks;
    };
    // The first row blocks; each other row changes just one property of it, so a wrong result
    // points to that property.
    const Case cases[] = {
        {"static solid", true, false, true, true, true},
        {"trigger", true, true, true, true, false},
        {"movable", false, false, true, true, false},
        {"inactive", true, false, false, true, false},
        {"disabled collider", true, false, true, false, false},
    };
    twoRooms();
    for (const Case& c : cases) {
        // Fills the near doorway exactly, from z = 4.5 to 5.5 and as thick as the wall. If it
        // counts, the path must take the far doorway.
        Object* plug = box("Plug", {4.9f, 0, 4.5f}, {5.1f, 2.5f, 5.5f}, c.isStatic);
        plug->get<BoxCollider>()->isTrigger = c.trigger;
        plug->get<BoxCollider>()->setEnabled(c.colliderEnabled);
        plug->setActive(c.active);
        ASSERT_TRUE(nav->rebuild());
        EXPECT_EQ(pathAcross() > 9.0f, c.blocks) << c.what;
        plug->destroy();
        // A frame runs after destroy() so that this row's plug is gone before the next row
        // rebuilds the mesh.
        world.frame(kFrame);
    }
}

TEST_F(NavWorld, AgentWalksRoundTheWallAndStopsAtItsStoppingDistance) {
    twoRooms(false);
    NavMeshAgent* a = agentAt({2, 0, 2});
    a->speed = 3;
    a->stoppingDistance = 0.5f;
    const Vec3 goal{8, 0, 2};
    ASSERT_TRUE(a->setDestination(goal));
    EXPECT_TRUE(a->hasPath());
    EXPECT_FALSE(a->pathPending());
    // Start and goal are 6 m apart in a straight line, but by the corner of the far doorway at z =
    // 8.5 the way is about 14.4 m, so anything over 12 means the wall was respected.
    EXPECT_GT(a->remainingDistance(), 12.0f);  // round by the far doorway

    Object& o = a->object();
    float fastest = 0, worstFacing = 1;
    bool crossedOnlyInTheDoorway = true;
    float lastX = o.position().x;
    walk(*a, 20, [&] {
        const Vec3 p = o.position(), v = a->velocity();
        fastest = std::max(fastest, glm::length(Vec2(v.x, v.z)));
        // The agent crossed the wall's plane if it was on one side of x = 5 last frame and is on
        // the other now; that may happen only between z = 8.5 and 9.5.
        if ((lastX < 5) != (p.x < 5) && (p.z < 8.5f || p.z > 9.5f)) crossedOnlyInTheDoorway = false;
        lastX = p.x;
        // On a long straight stretch the walker has long turned to face its way.
        if (p.z > 3.5f && p.z < 7.0f && p.x < 4) worstFacing = std::min(worstFacing, glm::dot(o.forward(), glm::normalize(v)));
    });
    const Vec3 p = o.position();
    EXPECT_TRUE(crossedOnlyInTheDoorway);
    EXPECT_LE(fastest, a->speed * 1.01f);
    // A dot product of 0.95 allows the facing to be about 18 degrees off the direction of travel,
    // judged at the worst frame.
    EXPECT_GT(worstFacing, 0.95f);
    EXPECT_NEAR(flatDistance(p, goal), 0.5f, 0.05f);
    // The remaining distance is measured to the goal itself, not to the stopping point, so it
    // rests at 0.5 and not at 0.
    EXPECT_NEAR(a->remainingDistance(), 0.5f, 0.05f);
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_NEAR(p.y, 0, 0.1f);  // on the floor's surface
    // Arriving does not clear the path or the destination.
    EXPECT_TRUE(a->hasPath());
    EXPECT_NEAR(flatDistance(a->destination(), goal), 0, 0.01f);
}

TEST_F(NavWorld, ObstacleCarvesWhileEnabledActiveAndCarving) {
    twoRooms();
    NavMeshObstacle* door = nearDoor();
    // Checks the component's own flag and the effect on the mesh separately, after one frame of
    // 0.02 s, so a change has to take hold within that frame.
    auto afterAStep = [&](bool carving, bool blocked, const char* what) {
        world.frame(0.02f);
        EXPECT_EQ(door->isCarving(), carving) << what;
        EXPECT_EQ(pathAcross() > 9.0f, blocked) << what;
    };
    afterAStep(true, true, "enabled");
    door->setEnabled(false);
    afterAStep(false, false, "component disabled");
    door->setEnabled(true);
    afterAStep(true, true, "enabled again");
    door->carve = false;
    afterAStep(false, false, "carve off");
    door->carve = true;
    door->object().setActive(false);
    afterAStep(false, false, "object inactive");
    door->object().setActive(true);
    afterAStep(true, true, "object active again");
    // Swung open about its hinge at the doorway's edge, it lies along the wall of the next room.
    door->object().setPosition({5.6f, 1, 5.45f});
    // Turned by 90 degrees, the 1 m side lies along x: the leaf covers x 5.1 to 6.1 and z 5.4 to
    // 5.5. It still carves, but the doorway stays passable, which is why the two flags differ in
    // the next check.
    door->object().setEulerAngles({0, 90, 0});
    afterAStep(true, false, "swung open");
    door->object().setPosition({5, 1, 5});
    door->object().setEulerAngles({0, 0, 0});
    afterAStep(true, true, "closed again");
    door->object().destroy();
    world.frame(0.02f);
    // Removal through destroy() is given two frames, where the switches above get one.
    world.frame(0.02f);
    EXPECT_NEAR(pathAcross(), 6.0f, 0.3f);
}

TEST_F(NavWorld, ObstacleSmallMovesKeepTheHole) {
    twoRooms();
    NavMeshObstacle* door = nearDoor();
    world.frame(0.02f);
    // The generation rises when carving changes the mesh, so an equal value after the 0.03 m move
    // shows that nothing was carved again.
    const auto generation = nav->mesh().generation();
    door->object().setPosition({5.03f, 1, 5});  // under the threshold
    world.frame(0.02f);
    EXPECT_EQ(nav->mesh().generation(), generation);
    // Now 0.2 m from where the hole was cut, which is past the threshold.
    door->object().setPosition({5.2f, 1, 5});
    world.frame(0.02f);
    EXPECT_GT(nav->mesh().generation(), generation);
}

TEST_F(NavWorld, AgentReplansWhenADoorClosesInFrontOfIt) {
    twoRooms();
    NavMeshAgent* a = agentAt({1, 0, 5});
    a->speed = 2;
    const Vec3 goal{8, 0, 5};
    ASSERT_TRUE(a->setDestination(goal));
    // The straight way is 7 m, so under 7.5 the plan must lead through the near doorway.
    EXPECT_LT(a->remainingDistance(), 7.5f);
    // Half a second at 2 m/s covers at most 1 m, so the agent is still near x = 2 when the door
    // appears at x = 5.
    for (int i = 0; i < 30; ++i) world.frame(kFrame);  // on its way to the near doorway
    NavMeshObstacle* door = nearDoor();
    bool wentThroughTheDoor = false;
    walk(*a, 30, [&] {
        const Vec3 p = a->object().position();
        // The zone is a little larger than the doorway. At 2 m/s a frame moves the agent about
        // 0.03 m, so it cannot jump the 0.4 m zone between two checks.
        if (p.x > 4.8f && p.x < 5.2f && p.z > 4.4f && p.z < 5.6f) wentThroughTheDoor = true;
    });
    EXPECT_FALSE(wentThroughTheDoor);
    EXPECT_LT(flatDistance(a->object().position(), goal), 0.05f);
    // Opening it again brings the short way back for the next trip.
    door->setEnabled(false);
    // The hole has to be filled in before setDestination(), since the new route's length is read
    // straight after that call.
    world.frame(0.02f);
    ASSERT_TRUE(a->setDestination({1, 0, 5}));
    EXPECT_LT(a->remainingDistance(), 7.5f);
}

TEST_F(NavWorld, DestinationOffTheMeshGoesToTheNearestReachablePoint) {
    twoRooms();
    // A platform nobody can climb onto, in the corner of the right-hand room.
    box("Platform", {7, 0, 0}, {10, 3, 2});
    // The platform is a collider added after the first build, so the mesh has to be built again to
    // know it.
    ASSERT_TRUE(nav->rebuild());
    struct Case {
        const char* what;
        Vec3 target, expected;
    };
    // Both expected points lie 0.35 m from an edge, about the agent's radius: 10 - 0.35 = 9.65 at
    // the floor's end and 2 + 0.35 = 2.35 beside the platform.
    const Case cases[] = {
        {"beyond the floor's edge", {14, 0, 5}, {9.65f, 0, 5}},
        {"on top of the platform", {9, 3, 1}, {9, 0, 2.35f}},
    };
    for (const Case& c : cases) {
        NavMeshAgent* a = agentAt({2, 0, 5});
        a->speed = 4;
        ASSERT_TRUE(a->setDestination(c.target)) << c.what;
        walk(*a, 20);
        EXPECT_LT(flatDistance(a->object().position(), c.expected), 0.2f) << c.what;
        // destination() reports the point actually reached for, not the one asked for: a request
        // for x = 14 reads back as about 9.65.
        EXPECT_LT(flatDistance(a->destination(), a->object().position()), 0.02f) << c.what;
        a->object().destroy();
        world.frame(kFrame);
    }
}

TEST_F(NavWorld, SpeedZeroHoldsAtOnceAndIsStoppedBrakes) {
    twoRooms();
    NavMeshAgent* a = agentAt({1, 0, 2});
    a->speed = 2;
    ASSERT_TRUE(a->setDestination({4, 0, 8}));
    for (int i = 0; i < 60; ++i) world.frame(kFrame);
    EXPECT_GT(glm::length(a->velocity()), 1.5f);

    a->speed = 0;
    // Speed 0 takes effect within one frame, with no braking, and the position must then stay
    // exactly the same for ten more.
    world.frame(0.02f);
    EXPECT_EQ(a->velocity(), Vec3(0));
    const Vec3 held = a->object().position();
    for (int i = 0; i < 10; ++i) world.frame(kFrame);
    EXPECT_EQ(a->object().position(), held);

    a->speed = 2;
    for (int i = 0; i < 60; ++i) world.frame(kFrame);
    a->stop();
    int steps = 0;
    // The cap of 100 ends the loop if the agent never stops. The accepted range is 4 to 19 steps
    // of 0.02 s, so braking takes about 0.08 to 0.38 s.
    while (a->velocity() != Vec3(0) && steps < 100) {
        world.frame(0.02f);
        ++steps;
    }
    EXPECT_GT(steps, 3);  // eased down at its acceleration
    EXPECT_LT(steps, 20);
    EXPECT_TRUE(a->hasPath());
    // stop() kept the path, so the walk goes on to the old goal without a new setDestination().
    a->resume();
    walk(*a, 20);
    EXPECT_LT(flatDistance(a->object().position(), {4, 0, 8}), 0.05f);
}

TEST_F(NavWorld, WarpAndOutsideMovesPutTheAgentWhereItWasSent) {
    twoRooms();
    NavMeshAgent* a = agentAt({1, 0, 1});
    a->baseOffset = 1;  // the object's origin sits a metre above its feet
    // One frame puts the agent on the mesh: the object starts at y = 0 and is lifted to 1, the
    // floor's height plus the offset.
    world.frame(0.02f);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_NEAR(a->object().position().y, 1, 0.1f);

    // The target's height is matched to the mesh: 0.5 drops to the floor at 0, and the object ends
    // at y = 1 because of the offset.
    ASSERT_TRUE(a->warp({8, 0.5f, 8}));
    EXPECT_NEAR(flatDistance(a->nextPosition(), {8, 0, 8}), 0, 0.01f);
    EXPECT_NEAR(a->object().position().y, 1, 0.1f);
    EXPECT_FALSE(a->warp({30, 0, 30}));  // nowhere near the mesh

    // Game code puts the object back at its start place; the walk starts there.
    ASSERT_TRUE(a->setDestination({8, 0, 2}));
    // Moves the object from outside while a path planned from (8, 8) is active. The agent has to
    // accept the new place and still reach the goal, not pull the object back.
    a->object().setPosition({6, 1, 2});
    walk(*a, 10);
    EXPECT_LT(flatDistance(a->object().position(), {8, 0, 2}), 0.05f);
}

// Without a navigation system, requests are refused with false, and frames neither move the object
// nor start carving.
TEST(NavWithoutSystem, ComponentsDoNothingHarmful) {
    World world;
    Object* o = world.create("Walker");
    auto* a = o->add<NavMeshAgent>();
    auto* ob = o->add<NavMeshObstacle>();
    EXPECT_FALSE(a->setDestination({1, 0, 1}));
    EXPECT_FALSE(a->warp({1, 0, 1}));
    EXPECT_FALSE(a->hasPath());
    for (int i = 0; i < 5; ++i) world.frame(kFrame);
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_EQ(o->position(), Vec3(0));
    EXPECT_FALSE(ob->isCarving());
    EXPECT_FALSE(a->isOnNavMesh());
}

// An agent and an obstacle made before the system was installed still join in.
TEST(NavLateSystem, AdoptsComponentsMadeBeforeIt) {
    World world;
    Object* floor = world.create("Floor");
    floor->setStatic(true);
    // Half of the 0.2 m thickness below zero, which puts the walking surface at y = 0, where the
    // walker stands.
    floor->setPosition({0, -0.1f, 0});
    floor->add<BoxCollider>()->size = {10, 0.2f, 10};
    Object* o = world.create("Walker");
    auto* a = o->add<NavMeshAgent>();
    // Installed after the walker exists, so the system has to pick up components already in the
    // world and not only those added later.
    auto* nav = world.addSystem<NavigationSystem>(world);
    ASSERT_TRUE(nav->rebuild());
    ASSERT_TRUE(a->setDestination({3, 0, 0}));
    // Five seconds for a 3 m walk at the agent's default speed.
    for (int i = 0; i < 300; ++i) world.frame(kFrame);
    EXPECT_NEAR(o->position().x, 3, 0.05f);
}
