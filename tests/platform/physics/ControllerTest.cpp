#include "PhysicsFixture.h"
#include "platform/physics/CharacterController.h"

namespace vt::test {
namespace {

// Records every hit the controller reports.
struct HitLog : Component {
    std::vector<ControllerHit> hits;
    void onControllerColliderHit(const ControllerHit& h) override { hits.push_back(h); }
};

// A floor at y = 0 and a walker standing on it at the origin (height 2, radius 0.5).
class physicsController : public PhysicsTest {
protected:
    Object* player = nullptr;
    CharacterController* cc = nullptr;

    void SetUp() override {
        world.time.inFixedStep = true;  // moves are made as fixedUpdate would make them
        floor();
        player = world.create("Player");
        player->setPosition({0, 1.2f, 0});
        cc = player->add<CharacterController>();
        settle();
    }
    void settle() {
        for (int i = 0; i < 5; ++i) cc->move({0, -0.2f, 0});
    }
    // Walks `steps` physics steps at `speed` units per second along dir, pressed to the floor.
    void walk(Vec3 dir, int n, float speed = 4) {
        for (int i = 0; i < n; ++i) cc->move(glm::normalize(dir) * speed * Time::kFixedStep + Vec3(0, -0.2f, 0));
    }
    float feet() const { return player->position().y - 1; }
};

TEST_F(physicsController, StandsOnTheFloorAGapOfSkinAbove) {
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feet(), cc->skinWidth, 0.01f);
    EXPECT_EQ(cc->collisionFlags() & CollisionFlags::Below, CollisionFlags::Below);
}

TEST_F(physicsController, StopsAtAWallAndSlidesAlongIt) {
    box("Wall", {3, 1, 0}, {1, 2, 10});  // face at x = 2.5
    walk({1, 0, 0}, 60);
    EXPECT_NEAR(player->position().x, 2.5f - 0.5f - cc->skinWidth, 0.02f);
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->velocity().x, 0, 0.05f);

    const float x = player->position().x;
    walk({1, 0, 1}, 25);  // 25 steps at 4 m/s, half of it along the wall
    EXPECT_NEAR(player->position().x, x, 0.02f);
    EXPECT_NEAR(player->position().z, 25 * 4 * Time::kFixedStep * std::sqrt(0.5f), 0.05f);
}

TEST_F(physicsController, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float height;
        float speed;
        bool climbs;
    };
    const Case cases[] = {{0.25f, 4, true}, {0.25f, 1, true}, {0.25f, 8, true}, {0.45f, 4, false}, {0.6f, 4, false}};
    float lane = -9;
    for (const Case& c : cases) {
        lane += 3;
        box("Step", {3, c.height / 2, lane}, {2, c.height, 2});
        player->setPosition({0, 1.1f, lane});
        settle();
        walk({1, 0, 0}, int(3.2f / c.speed / Time::kFixedStep), c.speed);
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.speed);
        EXPECT_TRUE(cc->isGrounded());
        if (c.climbs) {
            EXPECT_GT(player->position().x, 3);
            EXPECT_NEAR(feet(), c.height + cc->skinWidth, 0.02f);
        } else {
            // Stopped in front of it (the round foot keeps a little further off than the skin).
            EXPECT_NEAR(player->position().x, 2 - 0.5f - cc->skinWidth, 0.1f);
            EXPECT_NEAR(feet(), cc->skinWidth, 0.02f);
        }
    }
}

TEST_F(physicsController, WalksUpSlopesWithinTheLimitOnly) {
    const auto ramp = [&](const char* name, float z, float degrees) {
        Object* o = world.create(name);
        const float rise = 2, run = rise / std::tan(glm::radians(degrees));
        o->setPosition({2 + run / 2, rise / 2, z});
        o->setEulerAngles({0, 90, 0});  // the ramp climbs towards +x
        auto* m = o->add<MeshCollider>();
        m->shape = "wedge";
        m->size = {2, rise, run};
        physics->syncTransforms();
    };
    ramp("Gentle", -3, 30);
    ramp("Steep", 3, 60);
    player->setPosition({0, 1.1f, -3});
    settle();
    walk({1, 0, 0}, 60);
    EXPECT_GT(feet(), 1.0f);
    EXPECT_TRUE(cc->isGrounded());

    player->setPosition({0, 1.1f, 3});
    settle();
    walk({1, 0, 0}, 60);
    EXPECT_LT(feet(), 0.35f);
    EXPECT_LT(player->position().x, 2.0f);
}

TEST_F(physicsController, ClimbsAndDescendsStairs) {
    Object* stairs = world.create("Stairs");
    stairs->setStatic(true);
    stairs->setPosition({4, 1, 0});
    stairs->setEulerAngles({0, 90, 0});  // climbing towards +x, from x = 2 to 6
    auto* m = stairs->add<MeshCollider>();
    m->shape = "stairs";
    m->size = {3, 2, 4};
    m->steps = 10;  // 0.2 rise, 0.4 tread
    box("Landing", {8, 1, 0}, {4, 2, 3});
    physics->syncTransforms();
    walk({1, 0, 0}, 85);  // 6.8 units at full speed: every step is taken at once
    EXPECT_GT(player->position().x, 6.5f);
    EXPECT_NEAR(feet(), 2 + cc->skinWidth, 0.03f);
    EXPECT_TRUE(cc->isGrounded());

    int airborne = 0;
    for (int i = 0; i < 85; ++i) {
        walk({-1, 0, 0}, 1);
        airborne += !cc->isGrounded();
    }
    EXPECT_LT(player->position().x, 1.5f);
    EXPECT_NEAR(feet(), cc->skinWidth, 0.03f);
    EXPECT_EQ(airborne, 0);  // it walks down, step by step, never falling
}

TEST_F(physicsController, FallsAndLands) {
    player->setPosition({0, 5, 0});
    Vec3 v(0);
    int airborne = 0;
    for (int i = 0; i < 100; ++i) {
        v += physics->gravity() * Time::kFixedStep;
        cc->move(v * Time::kFixedStep);
        if (cc->isGrounded()) break;
        ++airborne;
    }
    EXPECT_GT(airborne, 30);  // four units take about 0.9 s
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feet(), cc->skinWidth, 0.02f);
    EXPECT_LT(cc->velocity().y, 0);
}

TEST_F(physicsController, JumpingHitsTheCeiling) {
    box("Ceiling", {0, 2.6f, 0}, {4, 0.2f, 4});  // underside at 2.5: room for half a unit
    const int flags = cc->move({0, 1, 0});
    EXPECT_TRUE(flags & CollisionFlags::Above);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(player->position().y + 1, 2.5f - cc->skinWidth, 0.02f);
}

TEST_F(physicsController, CrouchedItPassesUnderABeam) {
    box("Beam", {3, 2.05f, 0}, {1, 0.5f, 4});  // underside at 1.8
    walk({1, 0, 0}, 40);
    EXPECT_LT(player->position().x, 2.5f);

    cc->height = 1.4f;  // crouch: the head drops, the feet stay
    cc->center = {0, -0.3f, 0};
    walk({1, 0, 0}, 40);
    EXPECT_GT(player->position().x, 3.5f);
}

TEST_F(physicsController, ReportsWhatItTouchesAndIgnoresTriggers) {
    auto* log = player->add<HitLog>();
    box("Zone", {1.5f, 1, 0}, Vec3(1), 0, true);
    Object* wall = box("Wall", {3, 1, 0}, {1, 2, 4});
    walk({1, 0, 0}, 40);
    const ControllerHit* wallHit = nullptr;
    for (const auto& h : log->hits) {
        EXPECT_NE(h.object->name(), "Zone");
        if (h.object == wall) wallHit = &h;
    }
    ASSERT_NE(wallHit, nullptr);
    EXPECT_EQ(wallHit->controller, cc);
    EXPECT_NEAR(wallHit->normal.x, -1, 0.01f);
    EXPECT_NEAR(wallHit->point.x, 2.5f, 0.02f);
    EXPECT_NEAR(glm::distance(wallHit->moveDirection, glm::normalize(Vec3(4 * Time::kFixedStep, -0.2f, 0))), 0, 1e-4f);
    EXPECT_EQ(wallHit->rigidbody, nullptr);
}

TEST_F(physicsController, PushesAndReportsLooseBodies) {
    auto* crate = dynamicBox("Crate", {2, 0.3f, 0});
    steps(20);  // settled on the floor
    auto* log = player->add<HitLog>();
    walk({1, 0, 0}, 40, 3);
    bool touched = false;
    for (const auto& h : log->hits) touched = touched || h.rigidbody == crate;
    EXPECT_TRUE(touched);
    EXPECT_LT(player->position().x, 2);  // the crate is in the way, as a crate is
}

TEST_F(physicsController, TeleportIsFollowedAndIgnoredPairsPassThrough) {
    Object* wall = box("Wall", {3, 1, 0}, {1, 2, 4});
    physics->ignoreCollision(*cc, *wall->get<BoxCollider>());
    walk({1, 0, 0}, 60);
    EXPECT_GT(player->position().x, 4);

    player->setPosition({0, 1.1f, 10});  // the console's tp
    cc->move({0, -0.2f, 0});
    EXPECT_NEAR(player->position().z, 10, 1e-4f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST(physicsControllerWithoutSystem, JustMovesTheObject) {
    World world;
    Object* o = world.create("Player");
    auto* cc = o->add<CharacterController>();
    EXPECT_EQ(cc->move({1, -1, 0}), CollisionFlags::None);
    EXPECT_EQ(o->position(), Vec3(1, -1, 0));
    EXPECT_FALSE(cc->isGrounded());
}

}  // namespace
}  // namespace vt::test
