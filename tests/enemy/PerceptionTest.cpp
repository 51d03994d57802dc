// How Vettra learns of the player: her eye, the close range around her, the
// creaking boards and the camera at the cell.
#include <gtest/gtest.h>

#include "BrainFixture.h"
#include "enemy/PrisonCell.h"
#include "player/playerCrawl.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"

namespace vt::test {
namespace {

// She stands still at the west end looking east along the room; the player
// stands at eye height so that the distance is the one asked for.
class PerceptionEye : public Corridor {
protected:
    Object* eye = nullptr;
    void SetUp() override {
        // The brain is switched off so that she stays as placed. The eye still writes seePlayer on
        // it, which is what these tests read.
        Corridor::SetUp();
        brain->setEnabled(false);
        placeVettra({-29.4f, 0, -2}, 90);
        eye = vettra->findChild("VettraEye");
        frames(1);
    }
    // Stands the player `d` units from her eye along her view, turned by `side` degrees.
    void standAt(float d, float side = 0) {
        // The player is put at the eye's own height, so the distance is purely horizontal:
        // standAt(25) gives e.x + 25 with y and z unchanged. A positive side turns him towards
        // negative z.
        const Vec3 e = eye->position();
        const float a = glm::radians(side);
        placePlayer({e.x + d * std::cos(a), e.y, e.z - d * std::sin(a)});
    }
    // Not a plain query: it first overwrites seePlayer with `before`, then gives the eye two
    // frames to set it, clear it or leave it alone. Calling it with both values tells "cleared"
    // from "left as it was".
    bool sees(bool before) {
        brain->seePlayer = before;
        frames(2);
        return brain->seePlayer;
    }
    void crouch(bool on) { at("PlayerHukarSigButton")->get<playerCrawl>()->PlayerHukarSig = on; }
};

// The range is compared with the squared distance, so each row brackets its limit: 9.8 squared is
// 96.04 and 10.2 squared is 104.04, either side of 100. Past the limit but in plain view the eye
// does not write the flag at all: false stays false and true stays true.
TEST_F(PerceptionEye, RangeByDifficultyAndPosture) {
    struct Row {
        int difficulty;
        bool crouched, hiding;
        float inside, outside;
    };
    const Row rows[] = {
        {0, false, false, 25, 27},   // 625 < 700 < 729
        {0, true, false, 22, 23},    // 500
        {0, true, true, 17, 18},     // 300
        {1, true, true, 9.8f, 10.2f},  // 100: ten units on easy
        {1, false, false, 14, 14.3f},  // 200
        {2, false, false, 28, 28.5f},  // 800
        {3, false, true, 24.4f, 24.6f},  // 600
    };
    // Difficulty, crouch and hiding are all written anew for each row, so no row inherits a
    // posture from the one before. They must be set before sees() runs its frames, since the range
    // is worked out again while those run.
    for (const Row& r : rows) {
        prefs().setInt("DiffData", r.difficulty);
        crouch(r.crouched);
        brain->playerHiding = r.hiding;
        standAt(r.inside);
        EXPECT_TRUE(sees(false)) << "difficulty " << r.difficulty << " at " << r.inside;
        standAt(r.outside);
        EXPECT_FALSE(sees(false)) << "difficulty " << r.difficulty << " at " << r.outside << ": kept";
        EXPECT_TRUE(sees(true)) << "difficulty " << r.difficulty << " at " << r.outside << ": kept";
    }
}

// Unlike mere distance, facing away or a wall between them clears a sight she already had, hence
// sees(true) giving false.
TEST_F(PerceptionEye, BehindHerOrBehindAWallSheLosesHimAtOnce) {
    standAt(8);
    ASSERT_TRUE(sees(false));
    placeVettra({-29.4f, 0, -2}, 270);  // turned away
    frames(1);
    EXPECT_FALSE(sees(true));
    placeVettra({-5, 0, -4}, 90);
    frames(1);
    // The eye moves with her, so its height is read after she is placed. He is about ten units
    // straight ahead, 100 against a range of 700, so only the wall can be what hides him.
    placePlayer({5, eye->position().y, -4});  // beyond the wall
    EXPECT_FALSE(sees(true));
}

// At 8 units, 64 squared, he would be seen at once in the open. With playerInPrison set the eye
// neither sets nor clears the flag, so both starting values come back unchanged.
TEST_F(PerceptionEye, ShutInTheCellOrInAHoleHeKeepsWhateverSheHad) {
    standAt(8);
    brain->playerInPrison = true;
    EXPECT_FALSE(sees(false));
    EXPECT_TRUE(sees(true));
    brain->playerInPrison = false;
    brain->playerInHole = true;
    EXPECT_FALSE(sees(false));
}

// Writing seeRange from outside has no lasting effect: the eye works it out from difficulty and
// posture each frame, so 200 becomes 700 again. To change the range, change those inputs.
TEST_F(PerceptionEye, TheDayStartRangeIsReplacedOnTheNextFrame) {
    auto* e = eye->get<EnemyEye>();
    e->seeRange = 200;
    frames(1);
    EXPECT_FLOAT_EQ(e->seeRange, 700);
}

class PerceptionClose : public Corridor {};

// He is 1.5 units to the east while she faces west, so closeness alone must set seePlayer. He does
// not move between the two halves: clearing playerHiding is enough, without his having to come
// near afresh.
TEST_F(PerceptionClose, ANearPlayerIsSeenEvenBehindHerButNotWhileHiding) {
    blindfold();
    brain->setEnabled(false);
    placeVettra({-20, 0, 0}, 270);  // facing west, away from him
    brain->playerHiding = true;
    placePlayer({-18.5f, 1.4f, 0});
    frames(3);
    EXPECT_FALSE(brain->playerNearVettra) << "hiding, he does not count as near";
    EXPECT_FALSE(brain->seePlayer);
    brain->playerHiding = false;
    frames(2);
    EXPECT_TRUE(brain->playerNearVettra);
    EXPECT_TRUE(brain->seePlayer);
}

// Here the brain stays on, since it has to take him as its target. At 2.5 units he counts as near;
// moved 15 units away, VettraGonnaSmack must drop again.
TEST_F(PerceptionClose, HerOwnVolumeMakesANearPlayerHerTarget) {
    blindfold();
    placeVettra({-20, 0, 0});
    placePlayer({-17.5f, 1.4f, 0});
    frames(3);
    EXPECT_TRUE(brain->playerNearVettra);
    EXPECT_TRUE(brain->VettraGonnaSmack);
    EXPECT_EQ(brain->target.get(), player);
    placePlayer({-5, 1.4f, 0});
    frames(3);
    EXPECT_FALSE(brain->VettraGonnaSmack);
}

// ---------------------------------------------------------------- hearing

class PerceptionHear : public Corridor {
protected:
    void SetUp() override {
        Corridor::SetUp();
        blindfold();
        // She starts in the middle of a search, so that a creak can be shown to break it off.
        brain->startTimerSearch = brain->VettraSearching = true;
    }
    void stepOnTheBoard() {
        placePlayer({-20, 1.4f, -4});
        frames(2);
    }
    // Matches the whole name, so a marker ending in "Old" is not counted as a current one. Objects
    // already marked for destruction are still in the list and have to be skipped.
    int count(std::string_view name) {
        int n = 0;
        for (auto& o : world.objects()) n += o->name() == name && !o->destroyPending();
        return n;
    }
};

// The marker must lie at the board itself, not at the player, who stands above it at 1.4.
TEST_F(PerceptionHear, ACreakLeavesAMarkerAndSendsHerThere) {
    stepOnTheBoard();
    EXPECT_TRUE(brain->vettraHearObject);
    EXPECT_FALSE(brain->startTimerSearch);
    EXPECT_FALSE(brain->VettraSearching);
    Object* marker = world.find("TempNavObjects(Clone)");
    ASSERT_TRUE(marker);
    EXPECT_LT(glm::distance(marker->position(), at("Knarr")->position()), 0.01f);
    EXPECT_TRUE(at("Knarr")->get<AudioSource>()->isPlaying());
}

// The earlier marker gets "Old" added to its name and the new one takes the plain name, so one of
// each remains.
TEST_F(PerceptionHear, ACurrentMarkerIsSetAsideAndKept) {
    world.create("TempNavObjects(Clone)");
    stepOnTheBoard();
    EXPECT_EQ(count("TempNavObjects(Clone)Old"), 1);
    EXPECT_EQ(count("TempNavObjects(Clone)"), 1);
}

// With only an "Old" marker about, the creak removes it and makes neither a new marker nor a
// sound, yet vettraHearObject is still set.
TEST_F(PerceptionHear, AnOldMarkerAloneIsOnlyRemoved) {
    world.create("TempNavObjects(Clone)Old");
    stepOnTheBoard();
    EXPECT_EQ(count("TempNavObjects(Clone)Old"), 0);
    EXPECT_EQ(count("TempNavObjects(Clone)"), 0);
    EXPECT_TRUE(brain->vettraHearObject) << "she is still told to go to the noise";
    EXPECT_FALSE(at("Knarr")->get<AudioSource>()->isPlaying());
}

// ---------------------------------------------------------------- the cell

class PerceptionCell : public Corridor {
protected:
    camLampBlink* lamp() { return at("Cell/Kameralampa")->get<camLampBlink>(); }
    Color lampColour() { return at("Cell/Kameralampa")->get<MeshRenderer>()->color; }
    void SetUp() override {
        Corridor::SetUp();
        blindfold();
        brain->setEnabled(false);
    }
};

// The noise objects come on one at a time, 15 seconds apart: the first at once, then at about 15,
// 30 and 45 seconds. The lamp falls silent with the fourth.
TEST_F(PerceptionCell, TheCameraShutsThePlayerInAndCallsHerFourTimes) {
    placePlayer({27, 1.4f, -4});
    frames(2);
    EXPECT_TRUE(brain->playerInPrison);
    EXPECT_TRUE(brain->playerHiding);
    EXPECT_TRUE(at("Cell/PrisonDoorTrigger")->activeSelf());
    EXPECT_TRUE(playing("Cell/prisonDoor", "prisondoorClose"));
    EXPECT_FALSE(at("Planka1")->activeSelf()) << "its gable plank still hangs";
    EXPECT_TRUE(at("Planka2")->activeSelf()) << "no PlankaVind2 in this house";
    auto on = [&](int n) { return at("Cell/NoiceObjects/NoiceObject" + std::to_string(n))->activeSelf(); };
    EXPECT_TRUE(on(1));
    EXPECT_FALSE(on(2));
    // The count starts two frames after he was placed, so it may come out slightly under 15. The
    // extra 0.05 in the next run carries the clock safely past the third step.
    const float second = runUntil([&] { return on(2); }, 16);
    EXPECT_NEAR(second, 15, 0.05f);
    run(15.05f);
    EXPECT_TRUE(on(3));
    EXPECT_FALSE(lamp()->soundOff);
    run(15);
    EXPECT_TRUE(on(4));
    EXPECT_TRUE(lamp()->soundOff);
}

// Each colour lasts half a second. The second wait starts at the moment the lamp turned red, so it
// measures one whole phase.
TEST_F(PerceptionCell, TheLampBlinksRedAndGreyWithABeepUntilSwitchedOff) {
    auto& l = *lamp();
    l.startBlink = true;
    frames(2);
    EXPECT_EQ(lampColour(), l.grey);
    const float red = runUntil([&] { return lampColour() == l.red; }, 1);
    EXPECT_NEAR(red, 0.5f, 0.05f);
    EXPECT_TRUE(at("Cell/Kameralampa")->get<AudioSource>()->isPlaying());
    const float grey = runUntil([&] { return lampColour() == l.grey; }, 1);
    EXPECT_NEAR(grey, 0.5f, 0.05f);
    l.soundOff = true;
    run(2);
    EXPECT_EQ(lampColour(), l.grey) << "it stays grey";
}

// Arriving uses up the noise she heard and starts a search of 4 seconds. With the brain off
// nothing counts it down, so the timer can be compared exactly. She must leave the volume before
// the second visit, which flips prisondoorClosed back.
TEST_F(PerceptionCell, SheComesToTheShutCellSearchesAndOnHerNextVisitGoesOn) {
    brain->vettraHearObject = true;
    placeVettra({27, 0, 1});
    frames(2);
    EXPECT_TRUE(brain->prisondoorClosed);
    EXPECT_FALSE(brain->vettraHearObject);
    EXPECT_TRUE(brain->startTimerSearch);
    EXPECT_FLOAT_EQ(brain->timerSearch, 4);
    EXPECT_FALSE(at("Cell/NoiceObjects")->activeSelf());
    EXPECT_TRUE(lamp()->soundOff);
    placeVettra({20, 0, 1});
    frames(2);
    placeVettra({27, 0, 1});
    frames(2);
    EXPECT_FALSE(brain->prisondoorClosed);
}

// The brain is on here to run the search down; 4 seconds fit into the limit of 5, and runUntil
// gives a negative value if time runs out. The player is some 50 units away, so playerInPrison is
// set by hand.
TEST_F(PerceptionCell, AtTheEndOfTheSearchAtTheCellSheLaughs) {
    placePlayer({-25, 1.4f, 6});
    brain->setEnabled(true);
    brain->playerInPrison = true;
    placeVettra({27, 0, 1});
    frames(2);
    ASSERT_TRUE(brain->prisondoorClosed);
    ASSERT_GE(runUntil([&] { return !brain->startTimerSearch; }, 5), 0);
    EXPECT_TRUE(world.find("One shot audio")) << "the laugh, where she stands";
}

}  // namespace
}  // namespace vt::test
