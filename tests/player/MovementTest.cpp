// Walking: the stick's deflection decides the speed and the head-bob rate;
// the ground under the feet decides the footstep sounds.
#include <cmath>

#include "PlayerFixture.h"
#include "platform/audio/AudioSource.h"

namespace vt::test {
namespace {

// Checks how the movement axes become velocity and head-bob speed, which head-bob clip plays, when
// footsteps sound, and how the ground's tag picks the kind of step. Most tests hold an axis, run
// some fixed steps and read the controller's flat velocity or the animation state; one goes
// through the on-screen stick instead. Held axes and controller fields persist between runs, so a
// test that tries several inputs sets them anew each time. Ground and Spawn replace the plain
// floor with their own scene before the player rig exists.
class Walking : public PlayerTest {
protected:
    void beforeRig() override { floorAt(0); }
    void SetUp() override {
        PlayerTest::SetUp();
        run(10);  // stand on the floor
    }
    // Asks for the clip that the controller's day flags select. The deflection test resets
    // "HeadBobAnimation" by name, so it depends on both flags being off.
    float bobSpeed() { return headBob->state(Footsteps::headBobClip(fps->day2, fps->day3)).speed; }
};

TEST_F(Walking, StickDeflectionDecidesSpeedAndHeadBob) {
    // The value differs from the 0.6, 0.7 and 1.0 that the step can write, so finding it
    // afterwards proves that nothing was written.
    constexpr float kUnchanged = 0.123f;
    struct Case {
        float h, v;
        bool crouched;
        Vec3 velocity;  // metres per second, facing +z
        float bob;      // kUnchanged: the step leaves the clip's speed alone
    };
    // Gives a velocity of the wanted speed in the stick's direction, as a diagonal push must not
    // be faster than a straight one.
    const auto along = [](float x, float z, float speed) { return glm::normalize(Vec3(x, 0, z)) * speed; };
    // The larger axis picks the speed and its deflection scales it: v = 0.5 gives 0.5 * 5 = 2.5,
    // and v = -0.31 gives 0.31 * 4 = 1.24 backward. For (-0.5, 0.2) the sideways part wins, so the
    // speed is 0.5 * 5 = 2.5 along the diagonal. At exactly -0.3, or on a tie, no speed is applied
    // and the bare unit direction remains, which is why -0.3 moves at 1 and not at 1.2.
    const Case cases[] = {
        {0, 1, false, {0, 0, 5}, 1.0f},                      // fully forward
        {0, 0.5f, false, {0, 0, 2.5f}, 0.7f},                // half forward
        {0, 0.2f, false, {0, 0, 1}, 0.6f},                   // creeping
        {0, -0.3f, false, {0, 0, -1}, kUnchanged},           // exactly -0.3: unscaled
        {0.1f, -0.3f, false, {0.3162f, 0, -0.9487f}, kUnchanged},
        {0, -0.31f, false, {0, 0, -4 * 0.31f}, 0.6f},        // backward speed
        {0, -1, false, {0, 0, -4}, 0.6f},
        {1, 0, false, {5, 0, 0}, 0.7f},                      // sidestep
        {-0.5f, 0.2f, false, along(-0.5f, 0.2f, 2.5f), 0.7f},  // sideways dominates
        {0.7f, 0.7f, false, along(1, 1, 1), kUnchanged},     // a tie: unit speed
        {0, 1, true, {0, 0, 1}, 0.6f},                       // crouched
        {0, 0.5f, true, {0, 0, 0.5f}, 0.6f},
        {1, 0, true, {1, 0, 0}, 0.6f},
    };
    for (const Case& c : cases) {
        const std::string name = "h=" + std::to_string(c.h) + " v=" + std::to_string(c.v) + (c.crouched ? " crouched" : "");
        // Speeds and the crouch flag are set by hand for every case, because the previous case's
        // values would otherwise carry over.
        fps->forwardSpeed = c.crouched ? 1 : 5;
        fps->backwardSpeed = c.crouched ? 1 : 4;
        fps->sidestepSpeed = c.crouched ? 1 : 5;
        fps->playerCrouch = c.crouched;
        // Put back before every case, or a speed written by the case before would hide that this
        // one writes none.
        headBob->state("HeadBobAnimation").speed = kUnchanged;
        hold("Horizontal", c.h);
        hold("Vertical", c.v);
        run(5);
        const Vec3 got = flatVelocity();
        EXPECT_NEAR(got.x, c.velocity.x, 0.01f) << name;
        EXPECT_NEAR(got.z, c.velocity.z, 0.01f) << name;
        EXPECT_NEAR(bobSpeed(), c.bob, 1e-6f) << name;
        EXPECT_TRUE(cc->isGrounded()) << name;
    }
}

TEST_F(Walking, MovesAlongTheWayThePlayerFacesAndStaysUpright) {
    // Yaw 90 turns forward to +x. The tilt and roll have to be removed by the step while the yaw
    // stays.
    player->setEulerAngles({20, 90, -10});  // knocked askew
    hold("Vertical", 1);
    run(5);
    EXPECT_NEAR(flatVelocity().x, 5, 0.01f);
    EXPECT_NEAR(flatVelocity().z, 0, 0.01f);
    const Vec3 e = player->eulerAngles();
    // Adding 360 before the remainder folds an angle of 360 onto 0, so either form counts as
    // upright.
    EXPECT_NEAR(std::fmod(e.x + 360, 360), 0, 0.01f);
    EXPECT_NEAR(std::fmod(e.z + 360, 360), 0, 0.01f);
}

TEST_F(Walking, TheOnScreenStickWalksAtFullSpeedWhenPushedToTheRingsEdge) {
    const Rect ring = world.find("JoystickParent/JoystickRing")->get<GuiElement>()->screenRect();
    const int finger = input->beginTouch(ring.center());
    run(1);
    // Twenty pixels beyond the ring's top edge, so the deflection has to be limited to 1 and not
    // grow with the distance.
    input->moveTouch(finger, {ring.center().x, ring.yMax() + 20});
    run(6);
    EXPECT_NEAR(Input::getAxis("Vertical"), 1, 1e-5f);
    EXPECT_NEAR(flatVelocity().z, fps->forwardSpeed, 0.01f);
    input->endTouch(finger);
    run(3);
    EXPECT_NEAR(glm::length(flatVelocity()), 0, 1e-4f);
}

TEST_F(Walking, HeadBobRunsWhileWalkingAndItsFootfallsPlaySteps) {
    auto* audio = camera->get<AudioSource>();
    hold("Vertical", 1);
    run(30);
    EXPECT_TRUE(steps->isWalking);
    EXPECT_TRUE(headBob->isPlaying("HeadBobAnimation"));
    EXPECT_TRUE(audio->isPlaying()) << "the clip's footfall events play steps";

    releaseAxes();
    run(2);
    EXPECT_FALSE(steps->isWalking);
    EXPECT_FALSE(headBob->isPlaying("HeadBobAnimation"));
    EXPECT_FALSE(audio->isPlaying());
    // Called directly, as a late footfall event would, to show that step() itself checks for
    // walking.
    steps->step();
    EXPECT_FALSE(audio->isPlaying()) << "standing still makes no footstep";
}

TEST_F(Walking, HeadBobClipFollowsTheDayAndWaitsForTheHurtClip) {
    steps->day2 = true;
    hold("Vertical", 1);
    run(3);
    EXPECT_TRUE(headBob->isPlaying("HeadBobAnimation2"));
    steps->day2 = false;
    steps->day3 = true;
    run(1);
    EXPECT_TRUE(headBob->isPlaying("HeadBobAnimation3"));

    headBob->play("playerHurt");
    // Clearing the flag would normally switch back to the first clip, which makes this the moment
    // the hurt clip could be cut off.
    steps->day3 = false;
    run(1);
    EXPECT_TRUE(headBob->isPlaying("playerHurt"));
    EXPECT_FALSE(headBob->isPlaying("HeadBobAnimation"));
}

class Ground : public PlayerTest {
protected:
    // Indoor boards, then gravel, then an untagged patch, along +z.
    void beforeRig() override {
        floorAt(0, -20, 4, "golv");
        floorAt(0, 4, 8, "grus");
        floorAt(0, 8, 20, "Untagged");
    }
};

TEST_F(Ground, TheFloorsTagDecidesTheFootsteps) {
    run(5);
    // Set first so that the boards have something to clear; a flag that was already false would
    // prove nothing.
    steps->walkGrus = true;
    run(1);
    EXPECT_FALSE(steps->walkGrus) << "boards";
    // The gravel sets the flag again on the way, so the untagged patch is entered with it true and
    // has to leave it so.
    hold("Vertical", 1);
    while (player->position().z < 6) run(1);
    EXPECT_TRUE(steps->walkGrus) << "gravel";
    while (player->position().z < 10) run(1);
    EXPECT_TRUE(steps->walkGrus) << "an untagged floor leaves it as it was";
}

TEST_F(Ground, NoGroundUnderTheProbeLeavesTheFootstepsAlone) {
    steps->walkGrus = true;
    // The first floor begins at z = -20, so ten metres short of it there is nothing below at any
    // height.
    player->setPosition({0, 30, -30});  // far beyond any floor
    run(3);
    EXPECT_TRUE(steps->walkGrus);
}

class Spawn : public PlayerTest {
protected:
    void beforeRig() override {
        floorAt(0);
        // The marker is created before the rig so that it is already there when the player is
        // placed.
        world.create("PlayerSpawn")->setPosition({3, 1.5f, -2});
    }
};

TEST_F(Spawn, ThePlayerStartsAtPlayerSpawn) {
    run(1);
    // Height is left unchecked, since the player may settle onto the floor during the step.
    EXPECT_NEAR(player->position().x, 3, 0.01f);
    EXPECT_NEAR(player->position().z, -2, 0.01f);
}

}  // namespace
}  // namespace vt::test
