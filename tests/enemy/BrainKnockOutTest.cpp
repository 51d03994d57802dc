// Vettra put down by the gun, a dart or the sauna, and back again.
#include <gtest/gtest.h>

#include "BrainFixture.h"
#include "enemy/VettraRestart.h"
#include "enemy/VettraRules.h"
#include "game/Notices.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/Collider.h"

namespace vt::test {
namespace {

using namespace vettra;

// Plays Vettra's knock-outs in the corridor from the hit to the return. A test sets a flag on her
// brain, such as hitByGun or the sauna's, steps the world and reads the outcome from the scene:
// the ragdoll clone, the shown body, her tag, the sauna door. The stages follow one another (the
// body lies and fades, vettraRestart counts down, she returns), so a runUntil that begins where
// the last one ended measures one stage alone. It gives -1 once its limit has passed, which fails
// the EXPECT_NEAR and ASSERT_GE checks alike.
class BrainKnockOut : public Corridor {
protected:
    vettraRestart* restart() { return at("GameController")->get<vettraRestart>(); }
    bool bodyShown() { return at("Vettra/VettraBody")->activeSelf(); }
    // Any of the four places will do, within half a unit, so the test does not hang on which one
    // is chosen.
    bool atAStartPlace() {
        for (int i = 1; i <= 4; ++i)
            if (glm::distance(vettra->position(), at("VettraStartPos" + std::to_string(i))->position()) < 0.5f)
                return true;
        return false;
    }
    // Judged by the first collider that is not a trigger; without one she counts as not solid.
    bool solid() {
        for (auto* c : vettra->getAll<Collider>())
            if (!c->isTrigger) return c->enabled();
        return false;
    }
};

TEST_F(BrainKnockOut, TheGunThrowsHerDownAtOnceAndSheComesBackAtAStartPlace) {
    brain->hitByGun = true;
    frames(2);
    EXPECT_TRUE(brain->ragdollSpawn);
    EXPECT_FLOAT_EQ(agent->speed, 0);
    ASSERT_TRUE(world.find("VettraForceRagdoll(Clone)"));
    EXPECT_FALSE(bodyShown());
    EXPECT_FALSE(solid()) << "nothing invisible stands where she fell";
    EXPECT_TRUE(at("VettraGoneText1")->get<VettraGoneText>()->textOnOff) << "the notice of normal difficulty";
    EXPECT_FALSE(at("VettraGoneText2")->get<VettraGoneText>()->textOnOff);

    // The body lies for the fade start (10 s) and the fade (5 s); then the return delay (10 s).
    const float lying = runUntil([&] { return !world.find("VettraForceRagdoll(Clone)"); }, 20);
    // The count starts two frames after the hit, about 0.03 s late, which the tolerance of 0.1 s
    // takes up.
    EXPECT_NEAR(lying, 15, 0.1f);
    EXPECT_TRUE(restart()->startTimer);
    const float away = runUntil([&] { return bodyShown(); }, 12);
    EXPECT_NEAR(away, 10, 0.1f);
    EXPECT_TRUE(atAStartPlace());
    EXPECT_FALSE(brain->hitByGun);
    EXPECT_FALSE(brain->ragdollSpawn);
    EXPECT_TRUE(solid());
    EXPECT_FLOAT_EQ(restart()->timerCount, 30) << "the next knock-out keeps her away longer";
}

TEST_F(BrainKnockOut, BackFromTheGunSheWalksOnAtOnce) {
    brain->target.reset(at("Nav2"));
    run(1);
    ASSERT_EQ(brain->mode, VettraMode::patrol);
    brain->hitByGun = true;
    frames(2);
    EXPECT_EQ(brain->mode, VettraMode::knockedOut);
    // 15 s lying and 10 s away make about 25 s, so the limit of 30 leaves room.
    ASSERT_GE(runUntil([&] { return bodyShown(); }, 30), 0);
    frames(1);
    EXPECT_EQ(brain->mode, VettraMode::patrol);
    EXPECT_FLOAT_EQ(agent->speed, kWalkSpeed) << "not left standing until the safety re-target";
    const Vec3 back = vettra->position();
    run(2);
    EXPECT_GT(glm::distance(vettra->position(), back), 1.0f) << "she walks her rounds again";
}

TEST_F(BrainKnockOut, BackWhileHeHoldsTheTeddySheHurries) {
    brain->hitByGun = true;
    frames(2);
    // He takes the teddy once she is already down, so her speed on return has to follow the flag
    // as it stands then, not as it stood at the hit.
    brain->playerHaveTeddy = true;
    ASSERT_GE(runUntil([&] { return bodyShown(); }, 30), 0);
    EXPECT_FLOAT_EQ(agent->speed, brain->vettrasVarSpeed);
    EXPECT_FLOAT_EQ(at("Vettra/VettraBody")->get<Animation>()->state("Walk").speed, brain->vettrasAnimSpeed);
}

TEST_F(BrainKnockOut, ADartTakesThreeSecondsAndLeavesHerUntagged) {
    brain->hitByArrow = true;
    frames(2);
    EXPECT_EQ(vettra->tag(), "Untagged");
    EXPECT_TRUE(playing("Vettra/VettraBody", "arrowHit"));
    EXPECT_FLOAT_EQ(at("Vettra/VettraBody")->get<Animation>()->state("arrowHit").speed, 0.8f);
    const float fell = runUntil([&] { return world.find("VettraRagdoll(Clone)") != nullptr; }, 4);
    EXPECT_NEAR(fell, kArrowKnockOutDelay, 0.05f);
    EXPECT_FALSE(bodyShown());
}

TEST_F(BrainKnockOut, ADayThatEndsWhileSheLiesBringsHerBackAtOnce) {
    brain->hitByGun = true;
    frames(2);
    run(1);
    // About a second in, the usual course would still need 9 s until the fade, 5 s of fade and 10
    // s away, 24 s in all. The limit of 8 s keeps that course from passing.
    restart()->playerFallDead = true;
    const float back = runUntil([&] { return bodyShown(); }, 8);
    EXPECT_NEAR(back, 5, 0.1f) << "only the fade itself";
    EXPECT_FALSE(restart()->playerFallDead);
}

TEST_F(BrainKnockOut, WhileSheLiesNothingMovesHer) {
    brain->hitByGun = true;
    frames(2);
    const Vec3 where = vettra->position();
    brain->seePlayer = true;
    brain->vettraHearObject = true;
    run(3);
    EXPECT_LT(glm::distance(vettra->position(), where), 0.01f);
    EXPECT_FALSE(brain->vettraIsFollow);
}

class BrainKnockOutEasy : public BrainKnockOut {
    // Has to happen here and not in a test body: SetUp calls it before the scene is built, and
    // timerCount already holds the first delay when the test begins.
    void settings() override { prefs().setInt("DiffData", kEasy); }
};

TEST_F(BrainKnockOutEasy, EasyKeepsHerAwayTenSecondsFirstThenNinety) {
    EXPECT_FLOAT_EQ(restart()->timerCount, 10);
    brain->hitByGun = true;
    frames(2);
    EXPECT_TRUE(at("VettraGoneText2")->get<VettraGoneText>()->textOnOff);
    ASSERT_GE(runUntil([&] { return bodyShown(); }, 30), 0);
    EXPECT_FLOAT_EQ(restart()->timerCount, 90);
}

// ---------------------------------------------------------------- sauna

class BrainSauna : public Corridor {
protected:
    // The base goes first because it finds the brain. The two flags alone stand for her being shut
    // in with the bar down; she is not moved into the sauna.
    void SetUp() override {
        Corridor::SetUp();
        brain->vettraInBastu = true;
        brain->bastuBomNere = true;
    }
};

TEST_F(BrainSauna, HeatWithTheBarDownPutsHerOutAfterFifteenSeconds) {
    brain->bastuswitchOn = true;
    const float heat = runUntil([&] { return brain->bastuKilled; }, 16);
    EXPECT_NEAR(heat, kSaunaHeat, 0.05f);
    EXPECT_FALSE(brain->vettraInBastu);
    // Heat and door run against each other, and kSaunaHeat is the shorter time, so the door must
    // still have its first tag here.
    EXPECT_EQ(at("Bastu/BastuDoor")->tag(), "innerdoorClosed") << "the heat gets her before the door gives";
    const float fell = runUntil([&] { return world.find("VettraRagdoll(Clone)") != nullptr; }, 4);
    EXPECT_NEAR(fell, kArrowKnockOutDelay, 0.05f);
}

TEST_F(BrainSauna, WithTheHeatOffTheBarredDoorGivesWayAndLaterOpensByItself) {
    Object* door = at("Bastu/BastuDoor");
    const float gave = runUntil([&] { return door->tag() == "innerdoorLocked"; }, 21);
    EXPECT_NEAR(gave, kSaunaDoor, 0.05f);
    EXPECT_FALSE(at("Bastu/BastuDoorCarv")->get<NavMeshObstacle>()->carve);
    EXPECT_TRUE(brain->bastuTimeOff);
    // Counted from the moment the door gave way, not from when she was shut in.
    const float opened = runUntil([&] { return playing("Bastu/BastuDoor", "InnerdoorOpen"); }, 31);
    EXPECT_NEAR(opened, kSaunaSelfOpen, 0.05f);
}

TEST_F(BrainSauna, WithTheBarUpTheDoorTimeStartsOver) {
    run(5);
    EXPECT_LT(brain->bastuDoorTimer, kSaunaDoor);
    // The timer runs down from kSaunaDoor. Lifting the bar must put back the full time, not just
    // halt the count.
    brain->bastuBomNere = false;
    frames(2);
    EXPECT_FLOAT_EQ(brain->bastuDoorTimer, kSaunaDoor);
}

}  // namespace
}  // namespace vt::test
