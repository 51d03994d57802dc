// Vettra's decision cycle in the corridor: patrol, doors, noises and searches,
// the chase, the catch and the hiding places.
#include <gtest/gtest.h>

#include "BrainFixture.h"
#include "enemy/VettraRules.h"
#include "enemy/VettraVoice.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"

namespace vt::test {
namespace {

using namespace vettra;

// Drives her brain through whole decisions and checks what she makes of them. A test gives the
// cause by hand (a target, a door tag, a noise marker, seePlayer or a hiding flag), then lets the
// real systems run and reads mode, target, agent speed and clips. The door, noise and chase
// fixtures switch the eye off, so that sight stays as the test set it; the patrol tests leave it
// on. Times are counted from the call of runUntil, so a test first waits for the state that starts
// a timer and then measures the timer itself.
class BrainPatrol : public Corridor {};

TEST_F(BrainPatrol, WaitsTenSecondsAtAPointThenWalksToTheNextDraw) {
    // She is already within reach of Nav1, so arrival and the start of the wait take a couple of
    // frames and no walk.
    goTo("Nav1");  // where she stands
    frames(2);
    ASSERT_TRUE(brain->waypointStop);
    EXPECT_FALSE(brain->waypointStart);
    EXPECT_EQ(brain->mode, VettraMode::wait);
    const float waited = runUntil([&] { return !brain->waypointStop; }, 11);
    EXPECT_NEAR(waited, kWaypointWait, 0.05f);
    EXPECT_TRUE(brain->waypointStart);
    EXPECT_EQ(brain->mode, VettraMode::patrol);
    // The draw is kept in number and the target must belong to it, so the check holds whichever
    // point comes up.
    EXPECT_EQ(brain->target.get(), brain->patrolPoint(int(brain->number)));
    EXPECT_FLOAT_EQ(agent->speed, kWalkSpeed);
}

TEST_F(BrainPatrol, CreationDrawsAPatrolPointAndTheChaseOfTheDifficulty) {
    EXPECT_GE(brain->number, 1);
    EXPECT_LE(brain->number, 32);
    // No difficulty was set for this fixture, so these are the rates of normal, the row for 0 in
    // the rules test.
    EXPECT_FLOAT_EQ(brain->vettrasVarSpeed, 4.3f);
    EXPECT_FLOAT_EQ(brain->vettrasAnimSpeed, 2.0f);
    EXPECT_EQ(brain->nav16.get(), at("Nav16"));
    EXPECT_EQ(brain->playerPos.get(), at("Main Camera"));
}

TEST_F(BrainPatrol, ATargetNeverReachedIsGivenUpAfterAMinute) {
    // Set a tenth of a second short of the limit so that the minute need not be played; the 0.2 s
    // below carry the timer over it.
    brain->safeTimer = kSafeRetarget - 0.1f;
    brain->vettraHearObject = true;
    brain->target.reset(at("Nav16"));
    const float number = brain->number;
    run(0.2f);
    EXPECT_FALSE(brain->vettraHearObject);
    EXPECT_LT(brain->safeTimer, 1);
    // A new draw may repeat the old number, so an unchanged number also passes, provided the
    // target is that number's point.
    EXPECT_TRUE(brain->number != number || brain->target.get() == brain->patrolPoint(int(number)));
}

// ---------------------------------------------------------------- doors

class BrainDoors : public Corridor {
protected:
    void SetUp() override {
        Corridor::SetUp();
        blindfold();
        goTo("Nav2");  // east, through the door
    }
    Object* door() { return at("Door"); }
    // Either kind of door ends the wait, so a test must still check which flag was set. Gives -1
    // if no door has held her within 20 s.
    float untilHeld() {
        return runUntil([&] { return brain->vettraSeeDoor || brain->vettraSeeLockedDoor; }, 20);
    }
};

TEST_F(BrainDoors, AClosedDoorOnHerWayIsOpenedAfterTwoSeconds) {
    ASSERT_GE(untilHeld(), 0) << "she walks up to the door";
    EXPECT_FLOAT_EQ(agent->speed, 0);
    const float waited = runUntil([&] { return playing("Door", "InnerdoorOpen"); }, 5);
    EXPECT_NEAR(waited, kDoorOpenAfter, 0.05f);
    EXPECT_FLOAT_EQ(agent->speed, kWalkSpeed) << "she walks on";
    EXPECT_GE(runUntil([&] { return brain->distanceWaypoint < kArrived; }, 30), 0) << "and through to Nav2";
    // Read only after the walk to Nav2: a swinging door is untagged while it moves and takes the
    // tag of its new state after a pause.
    EXPECT_EQ(door()->tag(), "innerdoorOpen");
}

TEST_F(BrainDoors, ALockedDoorIsRattledThenOpenedAtFourSeconds) {
    // The tag is the door's state for her, so changing it is enough to lock the door.
    door()->setTag("innerdoorLocked");
    ASSERT_GE(untilHeld(), 0);
    EXPECT_TRUE(brain->vettraSeeLockedDoor);
    frames(2);
    EXPECT_TRUE(playing("Door", "InnerdoorLocked")) << "she rattles it";
    const float opened = runUntil([&] { return playing("Door", "InnerdoorOpen"); }, 6);
    // Two frames were played since she was held, so they come off the expected time.
    EXPECT_NEAR(opened, kLockedOpenAfter - 2 * kFrame, 0.06f);
    EXPECT_GE(runUntil([&] { return brain->distanceWaypoint < kArrived; }, 30), 0);
}

TEST_F(BrainDoors, ADoorThatStaysLockedIsGivenUpAtTenSeconds) {
    door()->setTag("innerdoorLocked");
    // A door that does not give: its clips neither move it nor change its tag.
    door()->get<Animation>()->setEnabled(false);
    for (auto& c : door()->components())
        if (c->typeName() == "OpenCloseDoors") c->setEnabled(false);
    ASSERT_GE(untilHeld(), 0);
    // Stopped only now, because she had to walk up to the door before it could hold her.
    agent->isStopped = true;  // and she cannot pass it

    const float gaveUp = runUntil([&] { return brain->stopSeeLockedDoor; }, 12);
    EXPECT_NEAR(gaveUp, kDoorGiveUp, 0.05f);
    EXPECT_FALSE(brain->vettraSeeLockedDoor);
    EXPECT_NE(brain->target.get(), at("Nav2")) << "a new patrol point";
    frames(1);
    // The held flag is gone but her ray still meets the same door. Without this second flag that
    // door would hold her again at once and she would never get away.
    EXPECT_TRUE(brain->stopSeeLockedDoor) << "she ignores it while her ray still meets it";
}

// ---------------------------------------------------------------- noises and searches

class BrainNoise : public Corridor {
protected:
    void settings() override { prefs().setString("Language", "english"); }
    Object* marker = nullptr;
    // vettraHearObject says only that there was a noise; the marker gives the place, and she must
    // take it as her target. Both are needed for the walk these tests measure.
    void SetUp() override {
        Corridor::SetUp();
        blindfold();
        marker = world.create("TempNavObjects(Clone)");
        marker->setTag("noiseobject");
        marker->setPosition({-5, 0, 3});
        brain->vettraHearObject = true;
    }
};

TEST_F(BrainNoise, SheHurriesToTheMarkerAndSearchesThereEightSeconds) {
    frames(2);
    EXPECT_EQ(brain->mode, VettraMode::investigate);
    EXPECT_EQ(brain->target.get(), marker);
    EXPECT_FLOAT_EQ(agent->speed, brain->vettrasVarSpeed);
    EXPECT_FLOAT_EQ(brain->animationHolder->get<Animation>()->state("Walk").speed, brain->vettrasAnimSpeed);
    ASSERT_GE(runUntil([&] { return brain->VettraSearching; }, 10), 0);
    EXPECT_TRUE(brain->startTimerSearch);
    EXPECT_EQ(brain->mode, VettraMode::search);
    EXPECT_LT(glm::distance(vettra->position(), marker->position()), kArrived);
    run(2);
    EXPECT_EQ(agent->velocity(), Vec3(0)) << "she stands at the marker while she searches";
    EXPECT_TRUE(playing("Vettra/VettraBody", "Look"));
    const float searched = runUntil([&] { return !brain->startTimerSearch; }, 9);
    // Two seconds of the search were already played above, so of the eight about six are left.
    EXPECT_NEAR(searched, kSearchTime - 2, 0.05f);
    EXPECT_FALSE(brain->vettraHearObject);
    EXPECT_EQ(brain->mode, VettraMode::patrol);
    EXPECT_FLOAT_EQ(agent->speed, kWalkSpeed);
    EXPECT_TRUE(at("Vettra/VettraSounds")->get<AudioSource>()->isPlaying()) << "she speaks a line";
    // The markers may stay through the search; the first frame of patrol after it has to remove
    // them.
    frames(1);
    EXPECT_FALSE(world.find("TempNavObjects(Clone)")) << "the patrol clears the markers";
}

TEST_F(BrainNoise, ASearchEndsWithABearTrapTenSecondsLater) {
    ASSERT_GE(runUntil([&] { return brain->VettraSearching; }, 10), 0);
    ASSERT_GE(runUntil([&] { return !brain->startTimerSearch; }, 9), 0);
    // Half a second past the delay, so the drop has begun but is not over. The trap must lie there
    // a second later, and after one more second she must be walking again.
    run(kTrapAfterSearch + 0.5f);
    EXPECT_TRUE(brain->droppingBeartrap);
    EXPECT_FLOAT_EQ(agent->speed, 0);
    run(1);
    Object* trap = world.find("BearTrap(Clone)");
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->tag(), "beartrap");
    run(1);
    EXPECT_FALSE(brain->droppingBeartrap);
    EXPECT_FLOAT_EQ(agent->speed, kWalkSpeed);
}

TEST_F(BrainNoise, SightMakesHerForgetTheNoise) {
    frames(2);
    brain->seePlayer = true;
    frames(2);
    EXPECT_FALSE(brain->vettraHearObject);
    EXPECT_TRUE(brain->vettraIsFollow);
    EXPECT_EQ(brain->target.get(), player);
}

// ---------------------------------------------------------------- the chase

class BrainChase : public Corridor {
protected:
    void SetUp() override {
        Corridor::SetUp();
        blindfold();
    }
};

TEST_F(BrainChase, SightStartsTheChaseAndFiveSecondsWithoutItEndInASearch) {
    brain->seePlayer = true;
    frames(2);
    EXPECT_TRUE(brain->huntPlayer);
    EXPECT_TRUE(brain->vettraIsFollow);
    EXPECT_EQ(brain->mode, VettraMode::chase);
    EXPECT_EQ(brain->target.get(), player);
    EXPECT_FLOAT_EQ(agent->speed, brain->vettrasVarSpeed);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, kChaseStopping);
    // Losing sight does not end the chase at once. She keeps following for kLoseSight, and only
    // then do the flags change over to a search.
    brain->seePlayer = false;
    const float lost = runUntil([&] { return !brain->vettraIsFollow; }, 6);
    EXPECT_NEAR(lost, kLoseSight, 0.05f);
    EXPECT_FALSE(brain->huntPlayer);
    EXPECT_TRUE(brain->startTimerSearch);
    EXPECT_TRUE(brain->VettraSearching);
    EXPECT_EQ(brain->mode, VettraMode::search);
}

TEST_F(BrainChase, TheTeddyTurnsHerEyesRedAndDrawsHerWithoutSight) {
    // Reads the colour anew at each call, so the same lambda serves for the checks and for the
    // wait below.
    auto eyes = [&] { return at("VettraEyeColor")->get<MeshRenderer>()->color; };
    brain->playerHaveTeddy = true;
    frames(2);
    EXPECT_EQ(eyes(), kEyeRed);
    EXPECT_TRUE(brain->vettraIsFollow);
    run(2);
    EXPECT_TRUE(brain->vettraIsFollow) << "no sight needed while he holds it";
    brain->playerHaveTeddy = false;
    // Giving up the teddy starts the same count as losing sight, since it was all that kept the
    // chase going.
    const float chase = runUntil([&] { return !brain->vettraIsFollow; }, 8);
    EXPECT_NEAR(chase, kLoseSight, 0.05f);
    EXPECT_EQ(eyes(), kEyeRed) << "the eyes glow on";
    const float glow = runUntil([&] { return eyes() == kEyeGrey; }, 3);
    // Both the chase and the glow count from the moment the teddy is gone. The second runUntil
    // began at zero when the first ended, so only their sum can be compared with kEyeGlow.
    EXPECT_NEAR(chase + glow, kEyeGlow, 0.05f);
}

TEST_F(BrainChase, CloseAndSeenSheStrikes) {
    placePlayer(vettra->position() + Vec3(2.5f, 1.4f, 0));
    auto* crawl = at("PlayerHukarSigButton");
    brain->seePlayer = true;
    frames(2);
    EXPECT_TRUE(brain->playerGetCaught);
    EXPECT_TRUE(brain->attackingPlayer);
    EXPECT_EQ(brain->mode, VettraMode::catching);
    EXPECT_FLOAT_EQ(agent->speed, 0);
    EXPECT_FALSE(at("CrouchButtonParent")->activeSelf()) << "the crouch button goes";
    EXPECT_TRUE(crawl->activeSelf());
    // The height is left out because she turns level. With the player 2.5 away and 1.4 up, the
    // full direction would give a dot product of about 0.87 even when she faces him squarely; 0.99
    // allows about 8 degrees.
    const Vec3 toPlayer = player->position() - vettra->position();
    EXPECT_GT(glm::dot(vettra->forward(), glm::normalize(Vec3(toPlayer.x, 0, toPlayer.z))), 0.99f)
        << "she turns to him at once";
}

TEST_F(BrainChase, NoStrikeAtAPlayerInACoffinTheCarOrACrawlHole) {
    placePlayer(vettra->position() + Vec3(2.5f, 1.4f, 0));
    // He stands just where the test above has him caught, so the hiding flag alone can hold her
    // back. Each flag is cleared before the next is tried, so that each is tested by itself.
    bool* flags[] = {&brain->playerHidingInCoffin, &brain->playerHidingInCoffinBackyard, &brain->playerHidingInCar,
                     &brain->playerInHole};
    for (bool* f : flags) {
        *f = true;
        // Set again in each round, as going into hiding may take her sight away.
        brain->seePlayer = true;
        frames(2);
        EXPECT_FALSE(brain->playerGetCaught);
        *f = false;
    }
}

TEST_F(BrainChase, SeenGoingIntoACoffinSheTakesHimOutAfterThreeSecondsThere) {
    Object* place = world.create("coffintargetTemp4");
    place->setPosition(vettra->position() + Vec3(3, 0, 0));
    brain->coffintargetTemp4.reset(place);
    brain->seePlayer = true;
    frames(2);
    // Sight comes first and hiding after it, because she must have seen him go in. One flag says
    // that he is in a coffin, the other which one, and that picks the place she walks to.
    brain->playerHidingInCoffin = brain->hidingInCoffin4 = true;
    frames(1);
    EXPECT_EQ(brain->target.get(), place);
    // The timer runs only once she has arrived, so waiting for it keeps the walk out of the three
    // seconds measured below.
    ASSERT_GE(runUntil([&] { return brain->timerBed > 0; }, 5), 0) << "she stands at the coffin";
    EXPECT_EQ(brain->mode, VettraMode::checkHiding);
    const float checked = runUntil([&] { return !at("OptionButton")->activeSelf(); }, 4);
    EXPECT_NEAR(checked, kHidingCheck, 0.05f);
    EXPECT_FALSE(at("AllBedButtons")->activeSelf());
    EXPECT_FALSE(brain->playerGetCaught) << "taken by the check, not by the catch test";
}

TEST_F(BrainChase, SeenGoingUnderABedSheLooksUnderItAfterThreeSecondsThere) {
    Object* place = world.create("bedtargetTemp2");
    place->setPosition(vettra->position() + Vec3(4, 0, 0));
    brain->bedtargetTemp2.reset(place);
    brain->seePlayer = true;
    frames(2);
    brain->playerHidingUnderBed = brain->hidingUnderBed2 = true;
    frames(1);
    EXPECT_EQ(brain->target.get(), place);
    // She loses sight of him here and yet keeps the bed as her target; the check must not depend
    // on seePlayer staying true.
    EXPECT_FALSE(brain->seePlayer) << "under the bed he is out of her sight";
    ASSERT_GE(runUntil([&] { return brain->timerBed > 0; }, 5), 0);
    const float looked = runUntil([&] { return brain->vettraLookUnderBed; }, 4);
    EXPECT_NEAR(looked, kHidingCheck, 0.05f);
    EXPECT_TRUE(playing("Vettra/VettraBody", "lookBed"));
    EXPECT_EQ(brain->mode, VettraMode::checkHiding);
    EXPECT_FALSE(at("OptionButton")->activeSelf());
    EXPECT_FALSE(at("AllBedButtons")->activeSelf());
    const Vec3 where = vettra->position();
    // Two seconds without a step show that the look under the bed holds her in place and that no
    // patrol or search takes over meanwhile.
    run(2);
    EXPECT_LT(glm::distance(vettra->position(), where), 0.01f) << "looking under the bed holds her";
    EXPECT_FALSE(brain->playerGetCaught) << "the under-bed day end takes it from here";
}

TEST_F(BrainChase, OnStairsSheStrikesFromFartherAndOnGravelHerStepsChange) {
    // A reference, so each check below reads the distance as it is at that moment.
    const float& steps = brain->attackDistance;
    placeVettra({-24, 0.1f, -4});
    frames(2);
    EXPECT_TRUE(brain->seeStairs);
    EXPECT_FLOAT_EQ(steps, kAttackOnStairs);
    // Back on plain floor between the stairs and the gravel, to show that the longer reach is
    // taken away again and does not stay with her.
    placeVettra({-15, 0, 0});
    frames(2);
    EXPECT_FALSE(brain->seeStairs);
    EXPECT_FLOAT_EQ(steps, kAttackOnFloor);
    placeVettra({-24, 0.1f, 4});
    frames(2);
    EXPECT_TRUE(at("Vettra/VettraBody")->get<VettraFootstep>()->walkGrus);
}

}  // namespace
}  // namespace vt::test
