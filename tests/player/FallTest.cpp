// Falling: airborne time counts only after a fall-start volume, and the first
// landing with more than half a second counted is deadly.
#include "PlayerFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/console/Console.h"
#include "player/playerFallingSound.h"

namespace vt::test {
namespace {

class Falling : public PlayerTest {
protected:
    Object* holder = nullptr;  // soundEffects, EnemyAIVettra and playerCaught stand-ins

    void SetUp() override {
        PlayerTest::SetUp();
        holder = world.create("Holders");
        holder->add<soundEffects>();
        holder->add<EnemyAIVettra>();
        holder->add<playerCaught>();
        fps->soundHolder = holder;
        fps->vettra = holder;
        fps->Player = holder;
    }
    // A platform with its top at y and its edge at z = edge, reaching back 10 m.
    void platform(float y, float edge, float back = 10) {
        box("Platform", {0, y / 2, edge - back / 2}, {40, y, back}, "golv");
    }
    void fallStartVolume(Vec3 centre) {
        Object* v = box("FallStart", centre, {6, 3, 1}, "Untagged", true);
        v->add<stratFallTimer>()->player = player;
    }
    void startOn(float y, float z) {
        player->setPosition({0, y + 1.4f, z});
        physics->syncTransforms();
        run(5);
    }
    // Walks forward until the player has stood on the floor at y = 0 for a while.
    void walkOffAndLand() {
        hold("Vertical", 1);
        int grounded = 0;
        for (int i = 0; i < 600 && grounded < 10; ++i) {
            run(1);
            grounded = cc->isGrounded() && feet() < 0.2f ? grounded + 1 : 0;
        }
        ASSERT_GE(grounded, 10) << "never landed on the floor";
    }
    bool died() const { return holder->get<playerCaught>()->fallingDeadCalls > 0; }
};

struct FallCase {
    const char* name;
    float height;
    bool volume;
    bool deadly;
};

class FallCases : public Falling, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallCases, OnlyALongCountedFallIsDeadly) {
    const FallCase& c = GetParam();
    floorAt(0, 0, 30);
    platform(c.height, 0);
    if (c.volume) fallStartVolume({0, c.height + 1.5f, -1});
    startOn(c.height, -4);
    walkOffAndLand();
    EXPECT_EQ(died(), c.deadly);
    EXPECT_EQ(fps->forwardSpeed, c.deadly ? 0 : 5);
    EXPECT_EQ(fps->backwardSpeed, c.deadly ? 0 : 4);
    EXPECT_EQ(fps->sidestepSpeed, c.deadly ? 0 : 5);
    EXPECT_EQ(fps->fallTimerStarted, c.volume && !c.deadly);
    auto* vettra = holder->get<EnemyAIVettra>();
    EXPECT_EQ(vettra->playerGetCaught, c.deadly);
    EXPECT_EQ(vettra->playerFallDeath, c.deadly);
    EXPECT_EQ(holder->get<soundEffects>()->calls.size(), c.deadly ? 1u : 0u);
    if (c.volume && !c.deadly) EXPECT_GT(fps->timeInAir, 0);
    else EXPECT_EQ(fps->timeInAir, 0);
    EXPECT_TRUE(fps->PlayerIsGrounded);
}

INSTANTIATE_TEST_SUITE_P(Heights, FallCases,
                         ::testing::Values(FallCase{"HighLedgeWithoutVolume", 14, false, false},
                                           FallCase{"LowDropAfterVolume", 3, true, false},
                                           FallCase{"HighDropAfterVolume", 14, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Falling, AirborneTimeAddsUpOverEveryLaterFall) {
    floorAt(0, 8, 30);
    platform(4, 8, 8);   // the middle step: top at 4, z 0..8
    platform(8, 0);      // the first: top at 8, z < 0
    fallStartVolume({0, 9.5f, -1});
    startOn(8, -4);

    hold("Vertical", 1);
    while (!(cc->isGrounded() && feet() < 4.2f)) run(1);
    EXPECT_FALSE(died()) << "the first drop is short";
    const float first = fps->timeInAir;
    EXPECT_GT(first, 0.1f);
    EXPECT_LE(first, FPSControllerNEW::kDeadlyFall);

    walkOffAndLand();
    EXPECT_TRUE(died()) << "the two drops together count more than half a second";
    EXPECT_EQ(fps->timeInAir, 0);
}

TEST_F(Falling, TheWindBlowsOnlyWhileACountedFallLasts) {
    floorAt(0, 0, 30);
    platform(14, 0);
    fallStartVolume({0, 15.5f, -1});
    startOn(14, -4);
    auto* wind = world.find("Player/FallSound")->get<playerFallingSound>();
    auto* source = world.find("Player/FallSound")->get<AudioSource>();
    EXPECT_FALSE(wind->soundPlaying);

    hold("Vertical", 1);
    while (cc->isGrounded()) run(1);
    run(10);
    EXPECT_TRUE(wind->soundPlaying);
    EXPECT_GT(source->volume, 0.3f) << "fading in at 2.2 per second";

    walkOffAndLand();
    EXPECT_FALSE(wind->soundPlaying);
    run(60);
    EXPECT_EQ(float(source->volume), 0) << "faded out at 2 per second";
}

TEST_F(Falling, AJumpNeedsADoubleTapAndNoSecondWhileHeld) {
    floorAt(0);
    startOn(0, 0);
    // Gravity is added in full every step, so only a jump speed above 9.81 leaves the floor.
    fps->jumpSpeed = 14;
    const Vec2 stick = centreOf("JoystickParent/Joystick");
    const auto peak = [&] {
        float top = feet();
        for (int i = 0; i < 100; ++i) {
            run(1);
            top = std::max(top, feet());
        }
        return top;
    };

    tap(stick);
    EXPECT_LT(peak(), 0.2f) << "a single tap does not jump";

    tap(stick);
    const int finger = input->beginTouch(stick);  // the second tap, held down
    run(1);
    EXPECT_GT(peak(), 0.5f);
    EXPECT_FALSE(fps->canJump);

    EXPECT_LT(peak(), 0.2f) << "still held: no second jump";
    input->endTouch(finger);
}

TEST_F(Falling, TheSceneJumpSpeedDoesNotLeaveTheFloor) {
    floorAt(0);
    startOn(0, 0);
    const Vec2 stick = centreOf("JoystickParent/Joystick");
    tap(stick);
    input->beginTouch(stick);
    run(30);
    EXPECT_FALSE(fps->canJump) << "the jump was taken";
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_LT(feet(), 0.2f);
}

}  // namespace
}  // namespace vt::test

namespace vt::test {
namespace {

TEST_F(Falling, OutOfRangeValuesAreClampedAndPushedBodiesStayFinite) {
    // The checker names each value out of its range.
    int outOfRange = 0;
    for (const auto& e : checkSceneFile(VETTRA_SOURCE_DIR "/tests/player/fixtures/out-of-range.scene",
                                        VETTRA_SOURCE_DIR "/assets"))
        outOfRange += e.message.find("out of range") != std::string::npos;
    EXPECT_EQ(outOfRange, 2);

    // The console is refused and the field keeps a value in range.
    std::string error;
    const std::string huge[] = {"1e38"};
    EXPECT_FALSE(setPath(world, "FPSControllerNEW.inAirMultiplier", huge, error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    EXPECT_LE(fps->inAirMultiplier, 1.0f);

    // Pushed from code past any sense, the player moves a bounded way each step.
    platform(0, 5);
    startOn(0, 0);
    fps->velocity = {1e30f, 0, 0};
    run(5);
    const Vec3 p = player->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    cc->move({NAN, 0, INFINITY});
    EXPECT_EQ(player->position(), player->position());
    EXPECT_TRUE(std::isfinite(player->position().x));
}

}  // namespace
}  // namespace vt::test
