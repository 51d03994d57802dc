// The console's look, face and goto on a small room.
#include <cmath>

#include "PlayerFixture.h"
#include "platform/console/Console.h"
#include "platform/console/Script.h"

namespace vt::test {
namespace {

// Runs the look, face and goto console commands through their registered functions and checks
// where the player and the camera end up. The room is built in beforeRig, SetUp then runs five
// steps so the player has settled, and command() looks a command up and calls it on the world.
// BadUsage is expected for arguments that make no sense, Failed for a well-formed goto that finds
// no place to stand.
class Commands : public PlayerTest {
protected:
    Object* target = nullptr;

    // A floor, a wall along x = 4 (z -5..5) and a target box against the wall's far side.
    void beforeRig() override {
        floorAt(0);
        box("Wall", {4, 2, 0}, {0.4f, 4, 10});
        target = box("Target", {5, 0.5f, 0}, {1, 1, 1});
    }
    void SetUp() override {
        PlayerTest::SetUp();
        run(5);
    }
    CommandResult command(const std::string& name, std::vector<std::string> args) {
        const ConsoleCommandInfo* info = findConsoleCommand(name);
        if (!info) return CommandResult::usage("no command " + name);
        return info->fn(world, args);
    }
    float yaw() const { return player->eulerAngles().y; }
};

TEST_F(Commands, LookSetsYawAndPitchAndTheLookKeepsThem) {
    ASSERT_EQ(command("look", {"90", "20"}).status, CommandResult::Ok);
    // Ten steps without look input show that the look's own update does not overwrite the
    // commanded angles.
    run(10);
    EXPECT_NEAR(yaw(), 90, 0.01f);
    EXPECT_NEAR(look->rotationx, 20, 1e-4f);
    // Yaw 90 faces +x, so a pitch of 20 leaves cos 20, about 0.94, along x and sin 20, about 0.34,
    // upward.
    EXPECT_NEAR(camera->forward().x, std::cos(glm::radians(20.0f)), 1e-3f);
    EXPECT_NEAR(camera->forward().y, std::sin(glm::radians(20.0f)), 1e-3f);

    command("look", {"0", "95"});
    EXPECT_FLOAT_EQ(look->rotationx, 80) << "the pitch stops where the look stops it";
    EXPECT_EQ(command("look", {"up", "0"}).status, CommandResult::BadUsage);
}

TEST_F(Commands, FaceTurnsTheViewOntoTheTarget) {
    ASSERT_EQ(command("face", {"Target"}).status, CommandResult::Ok);
    run(2);
    const Vec3 to = glm::normalize(Vec3(5, 0.5f, 0) - camera->position());
    EXPECT_GT(glm::dot(camera->forward(), to), 0.999f);
    EXPECT_EQ(command("face", {"Nothing"}).status, CommandResult::BadUsage);
}

TEST_F(Commands, GotoPutsThePlayerOnTheFloorOnTheTargetsSideOfTheWall) {
    ASSERT_EQ(command("goto", {"Target", "2"}).status, CommandResult::Ok);
    // Read before any step runs, so the command alone must have placed the player and turned the
    // view.
    const Vec3 p = player->position();
    // Half the box's width, 0.5, plus the asked 2 gives 2.5 from its centre.
    EXPECT_NEAR(std::hypot(p.x - 5, p.z), 2.5f, 0.01f) << "2 from the target's side";
    EXPECT_GT(p.x, 4.2f) << "not behind the wall, where the player came from";
    EXPECT_NEAR(feet(), cc->skinWidth + 0.02f, 0.01f);
    const Vec3 to = glm::normalize(Vec3(5, 0.5f, 0) - camera->position());
    EXPECT_GT(glm::dot(camera->forward(), to), 0.999f);

    run(5);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(std::hypot(player->position().x - 5, player->position().z), 2.5f, 0.02f) << "the controller stays put";
}

TEST_F(Commands, GotoTakesTheSideThePlayerIsOnAndDefaultsToOneMetre) {
    box("Crate", {-3, 0.5f, 8}, {1, 1, 1});
    player->setPosition({-3, 1.4f, 2});
    physics->syncTransforms();
    run(2);
    ASSERT_EQ(command("goto", {"Crate"}).status, CommandResult::Ok);
    EXPECT_NEAR(player->position().x, -3, 0.01f);
    // The crate's near side is at z = 8 - 0.5 = 7.5, and the default distance of 1 leaves the
    // player at 6.5.
    EXPECT_NEAR(player->position().z, 6.5f, 0.01f);
    EXPECT_NEAR(yaw(), 0, 0.01f);
}

TEST_F(Commands, GotoRefusesWhereThereIsNoRoom) {
    EXPECT_EQ(command("goto", {"Target", "40"}).status, CommandResult::Failed) << "off the floor everywhere";
    EXPECT_EQ(command("goto", {"Target", "-1"}).status, CommandResult::BadUsage);
    EXPECT_EQ(command("goto", {"Nothing"}).status, CommandResult::BadUsage);
}

}  // namespace
}  // namespace vt::test
