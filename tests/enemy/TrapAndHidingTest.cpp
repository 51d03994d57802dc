// The bear trap's timers and hold on the player, and the hiding volumes that
// change what Vettra's eye makes of him, in the corridor with her real rig.
#include <gtest/gtest.h>

#include "BrainFixture.h"
#include "enemy/BearTrap.h"
#include "enemy/HidingVolumes.h"
#include "items/Firearms.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/CrawlAndWindow.h"
#include "player/playerCrawl.h"

namespace vt::test {
namespace {

// ---------------------------------------------------------------- bear trap

class Trap : public Corridor {
protected:
    Object* trap = nullptr;
    BearTrap* jaws = nullptr;
    const Vec3 spot{5, 0, -5};

    void SetUp() override {
        Corridor::SetUp();
        blindfold();
        brain->setEnabled(false);
        // What the trap looks up by name besides what the corridor has.
        world.create("JoystickParent");
        world.create("CameraShakeAnim");
        ASSERT_TRUE(brain->bearTrap);
        trap = world.instantiate(*brain->bearTrap.tpl, spot + Vec3(0, 0.3f, 0), Quat(1, 0, 0, 0));
        jaws = trap->get<BearTrap>();
        ASSERT_TRUE(jaws);
        run(1);  // it drops onto the floor
    }
    bool gone() const { return !world.find("BearTrap(Clone)"); }
    // Seconds until the trap is gone, or -1 within `limit`.
    float lifeLeft(float limit) { return runUntil([&] { return gone(); }, limit); }
    void dropItem(const char* tag) {
        Object* item = world.create("Item");
        item->setTag(tag);
        item->setPosition(spot + Vec3(0, 0.8f, 0));
        item->add<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        item->add<Rigidbody>()->mass = 0.5f;
        runUntil([&] { return jaws->beartrapOn; }, 1.5f);
    }
};

TEST_F(Trap, OpenSnappedOrShotItGoesAfterItsTime) {
    // Left alone: its two minutes (one of them already gone by in SetUp).
    EXPECT_EQ(trap->tag(), "beartrap");
    EXPECT_NEAR(lifeLeft(130), 119, 0.1f);
}

TEST_F(Trap, AnItemSnapsItAndItGoesTwentySecondsLater) {
    dropItem("vas");
    EXPECT_TRUE(jaws->beartrapOn);
    EXPECT_EQ(trap->tag(), "beartrap") << "an item does not count as caught";
    EXPECT_TRUE(brain->vettraHearObject) << "she hears the snap";
    EXPECT_TRUE(world.find("TempNavObjects(Clone)"));
    EXPECT_NEAR(lifeLeft(30), 20, 0.1f);
}

TEST_F(Trap, SomethingElseDoesNotSnapIt) {
    dropItem("Untagged");
    EXPECT_FALSE(jaws->beartrapOn);
    EXPECT_FALSE(brain->vettraHearObject);
}

TEST_F(Trap, AShotSnapsItOnceAndItGoesTenSecondsLater) {
    jaws->beartrapShot = true;
    frames(1);
    EXPECT_TRUE(jaws->beartrapOn);
    EXPECT_FALSE(jaws->beartrapShot);
    EXPECT_NEAR(jaws->timer, 10, 0.05f);
    run(4);
    jaws->beartrapShot = true;  // a second shot changes nothing
    frames(1);
    EXPECT_NEAR(lifeLeft(10), 6, 0.1f);
}

TEST_F(Trap, ThePlayerIsHeldFastAndItNeverRunsOut) {
    auto* crawl = at("PlayerHukarSigButton")->get<playerCrawl>();
    crawl->crouch();
    placePlayer(spot + Vec3(0, 1.0f, 0));
    frames(2);
    EXPECT_TRUE(jaws->playerStuck);
    EXPECT_EQ(trap->tag(), "BearTrapActivated");
    EXPECT_FLOAT_EQ(player->get<CharacterController>()->height, 2.31f);
    EXPECT_FALSE(crawl->PlayerHukarSig) << "caught in a crouch he stands";
    EXPECT_EQ(at("CameraShakeAnim")->localPosition(), playerCrawl::kStandHead);
    EXPECT_FALSE(at("JoystickParent")->activeSelf());
    EXPECT_FALSE(at("CrouchButtonParent")->activeSelf());
    EXPECT_FALSE(at("AllBedButtons")->activeSelf());
    EXPECT_TRUE(brain->vettraHearObject);
    run(200);
    EXPECT_FALSE(gone());
}

TEST_F(Trap, ASnappedTrapDoesNotCatchThePlayerWalkingOverIt) {
    dropItem("hammer");
    placePlayer(spot + Vec3(0, 1.0f, 0));
    frames(2);
    EXPECT_FALSE(jaws->playerStuck);
    EXPECT_EQ(trap->tag(), "beartrap");
}

TEST_F(Trap, TheEighteenItemsThatSnapIt) {
    for (const char* t : {"vas", "vas2", "hammer", "hanglockkey", "exitkey", "avbitare", "safekey", "weaponkey",
                          "armborst", "arrow", "screwdriver", "plankawalk", "battery", "kugg1", "kugg2", "melon",
                          "playhousekey", "shotgun"})
        EXPECT_TRUE(trap::snapsOnItem(t)) << t;
    for (const char* t : {"Player", "vettra", "golv", "teddy", "carkey", "beartrap", ""})
        EXPECT_FALSE(trap::snapsOnItem(t)) << t;
}

// ---------------------------------------------------------------- the shotgun's shot

// A gun east of the trap, its muzzle (the firing component) aimed down at it.
class Shot : public Trap {
protected:
    shootGun* gun = nullptr;
    Object* muzzle = nullptr;
    void SetUp() override {
        Trap::SetUp();
        muzzle = world.create("Muzzle");
        aimFrom({spot.x + 6, 1.4f, spot.z});
        gun = muzzle->add<shootGun>();
        gun->SeeRay1.reset(muzzle);
        gun->Vettra.reset(vettra);
        gun->shootButton.reset(world.create("ShootButton"));
        gun->ammoCheckHolder.reset(player);
        gun->noiceDP.reset(muzzle);
        gun->vettraHearSound.tpl = world.scenes().findTemplate("TempNavObjects");
        ASSERT_TRUE(gun->vettraHearSound);
        frames(1);
    }
    // Aims down at the trap's plate from `from`.
    void aimFrom(Vec3 from) {
        muzzle->setPosition(from);
        muzzle->lookAt(spot + Vec3(0, 0.03f, 0));
    }
    void fire() {
        gun->shooting = true;
        frames(2);
    }
    int bangs() {
        int n = 0;
        for (auto& o : world.objects()) n += o->name() == "TempNavObjects(Clone)" && !o->destroyPending();
        return n;
    }
};

TEST_F(Shot, ABlastSnapsAnOpenTrapWithinReach) {
    fire();
    EXPECT_TRUE(jaws->beartrapOn);
    EXPECT_EQ(trap->tag(), "beartrap");
    EXPECT_FALSE(at("ShootButton")->activeSelf()) << "the gun is empty";
    EXPECT_NEAR(lifeLeft(12), 10, 0.1f);
}

TEST_F(Shot, BeyondThirteenUnitsNothingIsHitButTheBangIsMade) {
    aimFrom({spot.x + 14, 1.4f, spot.z});
    const int before = bangs();
    fire();
    EXPECT_FALSE(jaws->beartrapOn);
    EXPECT_EQ(bangs(), before + 1);
}

TEST_F(Shot, AHitOnHerKnocksHerOut) {
    brain->setEnabled(true);
    placeVettra({spot.x + 2, 0, spot.z}, 90);
    aimFrom({spot.x + 10, 2.0f, spot.z});
    frames(1);
    fire();
    EXPECT_TRUE(brain->hitByGun);
    EXPECT_FALSE(jaws->beartrapOn) << "she stood between the gun and the trap";
}

// ---------------------------------------------------------------- hiding volumes

// Vettra stands at the west end looking east; each volume lies in her view
// 23 units away, where the open-room range (700 on normal) sees a standing
// player and the hiding ranges (500) do not.
class Hiding : public Corridor {
protected:
    Object* eye = nullptr;
    void SetUp() override {
        Corridor::SetUp();
        brain->setEnabled(false);
        placeVettra({-29.4f, 0, -2}, 90);
        eye = vettra->findChild("VettraEye");
        frames(1);
    }
    Object* volume(const char* kind) {
        Object* v = world.create(kind);
        v->setPosition({eye->position().x + 23, 1.4f, eye->position().z});
        auto* box = v->add<BoxCollider>();
        box->isTrigger = true;
        box->size = {3, 3, 3};
        return v;
    }
    void enterAndLook() {
        placePlayer({eye->position().x + 23, 1.4f, eye->position().z});
        brain->seePlayer = false;
        frames(3);
    }
    float range() const { return eye->get<EnemyEye>()->seeRange; }
};

TEST_F(Hiding, TheVolumesAndWhatHerEyeMakesOfThem) {
    struct Row {
        const char* kind;
        bool hiding, inHole;
        float range;        // normal difficulty, standing
        bool seen;          // at 23 units in full view
    };
    const Row rows[] = {
        {"open floor", false, false, 700, true},
        {"gardeTrigger", true, false, 500, false},
        {"hideTrigger", true, true, 500, false},
        {"crawlHoleTrigger", true, true, 500, false},
        {"crawlVentilTrumma", true, true, 500, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        Object* v = volume(r.kind);
        if (std::string_view(r.kind) == "gardeTrigger") v->add<gardeTrigger>()->vettra.reset(vettra);
        if (std::string_view(r.kind) == "hideTrigger") v->add<hideTrigger>()->vettra.reset(vettra);
        if (std::string_view(r.kind) == "crawlHoleTrigger") {
            auto* c = v->add<crawlHoleTrigger>();
            c->vettra.reset(vettra);
            c->crouchButton.reset(at("CrouchButtonParent"));
        }
        if (std::string_view(r.kind) == "crawlVentilTrumma") {
            auto* c = v->add<crawlVentilTrumma>();
            c->vettra.reset(vettra);
            c->vettraEyes.reset(eye);
        }
        enterAndLook();
        EXPECT_EQ(brain->playerHiding, r.hiding);
        EXPECT_EQ(brain->playerInHole, r.inHole);
        if (std::string_view(r.kind) != "crawlVentilTrumma") {
            EXPECT_FLOAT_EQ(range(), r.range);
            EXPECT_EQ(brain->seePlayer, r.seen);
        } else {
            EXPECT_FALSE(eye->activeSelf()) << "in the duct her eye is off";
        }
        // A player seen going in is lost at once in a hole; a low spot only keeps him unseen.
        if (r.inHole && std::string_view(r.kind) != "hideTrigger") {
            brain->seePlayer = true;
            placePlayer({eye->position().x + 40, 1.4f, eye->position().z});
            frames(2);
            placePlayer({eye->position().x + 23, 1.4f, eye->position().z});
            frames(2);
            EXPECT_FALSE(brain->seePlayer) << "entering a hole clears her sight";
        }
        // Out again: the flags go, the duct gives her eye back, the crouch button shows.
        placePlayer({eye->position().x + 40, 1.4f, eye->position().z});
        frames(2);
        EXPECT_FALSE(brain->playerHiding);
        EXPECT_FALSE(brain->playerInHole);
        EXPECT_TRUE(eye->activeSelf());
        EXPECT_TRUE(at("CrouchButtonParent")->activeSelf());
        v->destroy();
        frames(1);
    }
}

}  // namespace
}  // namespace vt::test
