// The door family built in code, one member at a time, plus the doors with a
// life of their own: the self-closing loft and back doors, the old doors, the
// two-leaf door, the locker, the door-opener prompt and the partner lookup.
#include "DoorsFixture.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "world/DoorFamily.h"
#include "world/OldDoors.h"
#include "world/Partners.h"
#include "world/SeeDooropener.h"

namespace vt::test {
namespace {

// Builds doors from bare components, moves them by playing clips and running fixed frames, and
// reads back tags, colliders, obstacles and flags. A clip started with play() is noticed when a
// frame runs, so a frame must pass before the door's state is checked. The swinging doors go to
// "Untagged" while they move and take an open or closed tag after a pause. Later tests cover a
// prompt driven by a ray, the player's collision with a moving leaf, and partner components
// reached by name.
class CodeBuiltDoors : public ::testing::Test {
protected:
    LogLines log;
    World world;
    PhysicsSystem* physics = world.addSystem<PhysicsSystem>(&world);
    AnimationSystem* animations = world.addSystem<AnimationSystem>(world);

    // A leaf with a collider, an obstacle, a sound source and 0.8 s clips of the given names.
    Object* leaf(std::string_view type, std::initializer_list<std::string_view> clips, const char* tag = "Untagged") {
        Object* o = world.create(std::string(type));
        o->setTag(tag);
        o->add<BoxCollider>();
        o->add<NavMeshObstacle>()->carve = false;
        o->add<AudioSource>()->playOnAwake = false;
        auto* anim = o->add<Animation>();
        anim->playAutomatically = false;
        for (auto name : clips) {
            auto clip = std::make_shared<Clip>(std::string(name));
            // Each clip lasts 0.8 s whatever the door's pause is, so the tests can tell a door
            // that follows its own pause from one that follows the clip's length.
            clip->rotation(".").key(0, {0, 0, 0}).key(0.8f, {0, -90, 0});
            anim->addClip(clip);
        }
        // The door script goes on last, when the components it works with are already there, and
        // by type name, so that a table of strings can build different classes.
        Component* c = o->addByType(type);
        EXPECT_TRUE(c) << type;
        // The cast gives null for a door that is not a CarvingDoor, and such a door gets no link
        // to its obstacle.
        if (auto* carving = dynamic_cast<CarvingDoor*>(c)) carving->Innerdoor.reset(o->get<NavMeshObstacle>());
        return o;
    }
    void play(Object* o, std::string_view clip) { o->get<Animation>()->play(clip); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    // Rounds to the nearest whole frame: 0.9 s becomes 54 frames, where plain truncation could
    // lose one to float error.
    void run(float seconds) { frames(int(std::lround(seconds / kFrame))); }
    // Takes an absolute world time, so the rounding of earlier steps does not add up. A time
    // already past gives a negative count and runs no frame.
    void runTo(float t) { run(t - world.time.time); }
    static bool colliderOn(Object* o) { return o->get<BoxCollider>()->enabled(); }
    static bool carving(Object* o) { return o->get<NavMeshObstacle>()->carve; }
};

// What one door type is expected to do. The pause is the time in seconds from the start of a clip
// until the new tag appears; carves says whether the obstacle cuts the nav mesh from the start of
// opening until the door is shut.
struct Member {
    const char* type;
    const char *openClip, *closeClip, *openTag, *closedTag;
    float pause;
    bool carves, colliderOffWhileMoving;
};

// The first string is handed to addByType, and the clip and tag names are compared exactly. Letter
// case differs between rows, and for some doors the clip and the open tag are the same word, as
// with motorhuvOpen.
const Member kMembers[] = {
    {"OpenCloseDoors", "InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorClosed", 1, true, false},
    {"OpenCloseSmallDoors", "SmallDoorOpen", "SmallDoorClose", "smalldoorOpen", "smalldoorClosed", 1, true, false},
    {"openCloseVitrindoorL", "VitrindoorHallLOpen", "VitrindoorHallLClose", "vitrindoorLopen", "vitrindoorLclosed", 1,
     true, true},
    {"openCloseVitrindoorR", "VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRopen", "vitrindoorRclosed", 1,
     true, true},
    {"openCloseVitrindoorVRL", "VitrindoorVRLOpen", "VitrindoorVRLClose", "vitrindoorVRLopen", "vitrindoorVRLclosed",
     1, true, true},
    {"openCloseVitrindoorVRR", "VitrindoorVRROpen", "VitrindoorVRRClose", "vitrindoorVRRopen", "vitrindoorVRRclosed",
     1, true, true},
    {"OpenCloseKyl", "KylOpen", "KylClose", "kylOpen", "kylClosed", 0.5f, true, true},
    {"OpenCloseKitchenDoor1", "KitchenDoor1Open", "KitchenDoor1Close", "kitchenDoor1Open", "kitchenDoor1Closed", 0.5f,
     true, true},
    {"OpenCloseKitchenDoor2", "KitchenDoor2Open", "KitchenDoor2Close", "kitchenDoor2Open", "kitchenDoor2Closed", 0.5f,
     false, true},
    {"OpenCloseGarde1", "Garde1Open", "Garde1Close", "garde1Open", "garde1Closed", 0.5f, true, true},
    {"OpenCloseLoda1", "Loda1Open", "Loda1Close", "loda1Open", "loda1Closed", 0.5f, false, false},
    {"OpenCloseLoda2", "Loda2Open", "Loda2Close", "loda2Open", "loda2Closed", 0.5f, false, false},
    {"openCloseMotorhuv", "motorhuvOpen", "motorhuvClose", "motorhuvOpen", "motorhuvClosed", 1, false, false},
    {"openCloseBaklucka", "bakluckaOpen", "bakluckaClose", "bakluckaOpen", "bakluckaClosed", 1, false, false},
    {"OpenCloseOldDoor", "InnerdoorOpen", "InnerdoorClose", "doorOpen", "doorClosed", 2, false, true},
    {"OpenCloseLeftOldDoor", "InnerdoorLeftOpen", "InnerdoorLeftClose", "doorLeftOpen", "doorLeftClosed", 2, false,
     true},
};

TEST_F(CodeBuiltDoors, EveryMemberSwingsThroughItsTags) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.type);
        Object* o = leaf(m.type, {m.openClip, m.closeClip}, m.closedTag);
        // The stop is a bare object without an enableDisableCarve, which is what produces the log
        // lines counted at the end of the test.
        if (auto* old = o->get<OldDoor>()) old->doorStop.reset(world.create("Stop"));
        auto* d = dynamic_cast<SwingingDoor*>(o->getByType(m.type));
        ASSERT_TRUE(d);
        // Taken before the clip starts, so the times below are measured from the start of the
        // swing and include the first frame.
        const float start = world.time.time;

        play(o, m.openClip);
        frames(1);
        EXPECT_EQ(o->tag(), "Untagged");
        EXPECT_TRUE(d->DoorOpen && d->DoorMoving);
        EXPECT_EQ(colliderOn(o), !m.colliderOffWhileMoving);
        EXPECT_EQ(carving(o), m.carves);
        // Looks 0.1 s, or six frames, to each side of the pause. A pause of 0.5 s must still read
        // "Untagged" at 0.4 s and show the open tag at 0.6 s.
        runTo(start + m.pause - 0.1f);
        EXPECT_EQ(o->tag(), "Untagged") << "still moving";
        runTo(start + m.pause + 0.1f);
        EXPECT_EQ(o->tag(), m.openTag);
        EXPECT_FALSE(d->DoorMoving);
        EXPECT_TRUE(colliderOn(o));

        // With a pause of 0.5 s this starts at 0.6 s, before the 0.8 s opening clip has run out,
        // so the door must accept closing as soon as its open tag is back.
        play(o, m.closeClip);
        frames(1);
        EXPECT_EQ(o->tag(), "Untagged");
        EXPECT_FALSE(d->DoorOpen);
        EXPECT_EQ(colliderOn(o), !m.colliderOffWhileMoving);
        EXPECT_EQ(carving(o), m.carves) << "an obstacle carves until the door is shut";
        run(m.pause + 0.1f);
        EXPECT_EQ(o->tag(), m.closedTag);
        EXPECT_FALSE(carving(o));
        EXPECT_TRUE(colliderOn(o));
        // Each row removes its door and runs a frame before the next one is built, so the doors do
        // not pile up at the same spot.
        o->destroy();
        frames(1);
    }
    EXPECT_EQ(log.count("no enableDisableCarve on 'Stop'"), 2) << "one line per old door, not one per swing";
}

TEST_F(CodeBuiltDoors, LoftDoorShutsAndLocksItselfAfterOpening) {
    Object* o = leaf("OpenCloseDoorVind", {"InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"}, "innerdoorLocked");
    const float t0 = world.time.time;
    play(o, "InnerdoorOpen");
    frames(1);
    // The tag is sampled 0.1 s around each change: open after 1 s, swinging shut from 4 s, and
    // shut at 5 s. It ends as innerdoorLocked and not as a closed tag.
    const std::pair<float, const char*> timeline[] = {
        {0.9f, "Untagged"}, {1.1f, "innerdoorOpen"}, {3.9f, "innerdoorOpen"}, {4.1f, "Untagged"},
        {4.9f, "Untagged"}, {5.1f, "innerdoorLocked"},
    };
    for (auto [t, tag] : timeline) {
        runTo(t0 + t);
        EXPECT_EQ(o->tag(), tag) << "at " << t << " s";
    }
    auto* d = o->get<OpenCloseDoorVind>();
    play(o, "InnerdoorLocked");
    frames(1);
    EXPECT_TRUE(d->doorLocked);
    // With the frame above this makes about 1.22 s, just short of the 1.3 s; the next 0.2 s goes
    // past it.
    run(1.2f);
    EXPECT_TRUE(d->doorLocked) << "its rattle lasts 1.3 s";
    run(0.2f);
    EXPECT_FALSE(d->doorLocked);
}

TEST_F(CodeBuiltDoors, LoftDoorShutByHandIsNotSwungAgain) {
    Object* o = leaf("OpenCloseDoorVind", {"InnerdoorOpen", "InnerdoorClose"}, "innerdoorClosed");
    play(o, "InnerdoorOpen");
    run(1.5f);
    // The hand-made close starts at 1.5 s and the test ends at 5 s. Left alone, the door would
    // start its own close at about 4 s, so a timer still running from the opening would show up
    // here.
    play(o, "InnerdoorClose");
    run(1.5f);
    ASSERT_EQ(o->tag(), "innerdoorLocked");
    run(2.0f);  // past the moment it would have shut itself
    EXPECT_FALSE(o->get<Animation>()->isPlaying("InnerdoorClose"));
    EXPECT_EQ(o->tag(), "innerdoorLocked");
}

TEST_F(CodeBuiltDoors, BackDoorShutsAndLocksItselfAfterOpening) {
    // Both close clips are needed on this leaf: the door's own shutting plays InnerdoorClose, not
    // BackDoorClose.
    Object* o = leaf("OpenCloseBackdoor", {"BackDoorOpen", "BackDoorClose", "BackDoorLocked", "InnerdoorClose"},
                     "innerdoorLocked");
    auto* d = o->get<OpenCloseBackdoor>();
    play(o, "BackDoorLocked");
    frames(1);
    EXPECT_TRUE(d->doorLocked);
    run(1.4f);
    EXPECT_FALSE(d->doorLocked);

    play(o, "BackDoorOpen");
    run(1.1f);
    EXPECT_EQ(o->tag(), "innerdoorOpen");
    // Brings the time to 4.1 s after the opening, about 0.1 s into the 0.8 s close clip, so it can
    // still be caught playing.
    run(3.0f);
    EXPECT_TRUE(o->get<Animation>()->isPlaying("InnerdoorClose")) << "it swings shut by itself";
    EXPECT_EQ(o->tag(), "Untagged");
    run(1.1f);
    EXPECT_EQ(o->tag(), "innerdoorLocked") << "and is locked again";
    EXPECT_FALSE(d->DoorOpen);
}

TEST_F(CodeBuiltDoors, BlockedOldDoorReadsNoKeyAndNeverTakesItsClosedTag) {
    Object* o = leaf("OpenCloseOldDoor", {"InnerdoorOpen", "InnerdoorClose"}, "doorClosed");
    auto* d = o->get<OpenCloseOldDoor>();
    d->doorStop.reset(world.create("Stop"));
    // Set before the first frame, so the closed tag given to leaf() is already replaced when that
    // frame ends.
    d->DoorBlocked = true;
    frames(1);
    EXPECT_EQ(o->tag(), "doorLockedNoKey");
    play(o, "InnerdoorOpen");
    frames(1);
    EXPECT_EQ(o->tag(), "doorLockedNoKey") << "every frame";
    // Lets the 2 s pause of the opening swing run out first, so that the collider seen below
    // belongs to the closing swing alone.
    run(2.1f);
    play(o, "InnerdoorClose");
    frames(1);
    EXPECT_FALSE(colliderOn(o));
    // 1.1 s is past the 1 s of a blocked door but well short of the 2 s pause that the table lists
    // for this type, so it tells the two apart.
    run(1.1f);
    EXPECT_TRUE(colliderOn(o)) << "a blocked door is back after 1 s";
    EXPECT_EQ(o->tag(), "doorLockedNoKey");
}

TEST_F(CodeBuiltDoors, TwoLeafDoorTracksEachLeafAndFallsApartWhenSpent) {
    Object* o = leaf("OpenCloseDoorV",
                     {"InnerDoorHOpen", "InnerDoorHClose", "InnerDoorVOpen", "InnerDoorVClose", "InnerDoorVSmash"},
                     "innerdoorHClosed");
    auto* d = o->get<OpenCloseDoorV>();
    Object* stop = world.create("Stop");
    d->doorStop.reset(stop);
    play(o, "InnerDoorHOpen");
    frames(1);
    EXPECT_TRUE(d->DoorHOpen);
    EXPECT_EQ(o->tag(), "Untagged");
    run(1.1f);
    EXPECT_EQ(o->tag(), "innerdoorHOpen");
    // The second leaf opens while the first stays open. Each leaf has its own flag, but the object
    // has a single tag, which names the leaf that moved last.
    play(o, "InnerDoorVOpen");
    run(1.1f);
    EXPECT_TRUE(d->DoorHOpen && d->DoorVOpen);
    EXPECT_EQ(o->tag(), "innerdoorVOpen");

    // Nothing is called here: the door finds its health at zero in the next frame, and the smash,
    // the lost tag, the collider and the stop all follow in that frame.
    d->doorHealth = 0;
    frames(1);
    EXPECT_TRUE(d->doorDead);
    EXPECT_TRUE(o->get<Animation>()->isPlaying("InnerDoorVSmash"));
    EXPECT_EQ(o->tag(), "Untagged");
    EXPECT_FALSE(colliderOn(o));
    EXPECT_FALSE(stop->activeSelf());
    // A Ref can be asked whether its object still exists; the raw pointer o must not be used once
    // the door is gone.
    Ref<Object> alive(o);
    run(9.8f);
    EXPECT_TRUE(alive.valid());
    run(0.4f);
    EXPECT_FALSE(alive.valid()) << "gone 10 s after the smash";
}

TEST_F(CodeBuiltDoors, LockerKeepsOnlyWhetherItIsOpen) {
    Object* o = leaf("lockerdoorscript", {"LockerDoorOpen", "LockerDoorClose"}, "locker");
    auto* d = o->get<lockerdoorscript>();
    play(o, "LockerDoorOpen");
    frames(1);
    EXPECT_TRUE(d->doorOpen);
    EXPECT_EQ(o->tag(), "Untagged");
    // Opening took the tag away, so it is put back by hand; otherwise the last check could not
    // tell whether closing touches it.
    o->setTag("locker");
    play(o, "LockerDoorClose");
    frames(1);
    EXPECT_FALSE(d->doorOpen);
    EXPECT_EQ(o->tag(), "locker") << "closing leaves the tag alone";
}

TEST_F(CodeBuiltDoors, DoorOpenerPromptFollowsTheYellowRay) {
    Object* eye = world.create("Eye");
    Object* prompt = world.create("Prompt");
    auto* see = world.create("Seer")->add<SeeDooropener>();
    see->yellowRay1.reset(eye);
    see->hitDoorButton.reset(prompt);
    Object* target = world.create("Target");
    target->setPosition({0, 0, 2});
    target->add<BoxCollider>();
    // Hands the new collider's place to physics before the first ray is cast.
    physics->syncTransforms();
    struct Case {
        const char* tag;
        bool before, after;
    };
    // "vas" is tried from both states because that tag must leave the prompt as it was; one case
    // alone could pass if the prompt were always set to the same value.
    for (const Case c : {Case{"dooropener", false, true}, Case{"Untagged", true, false}, Case{"vas", true, true},
                         Case{"vas", false, false}}) {
        SCOPED_TRACE(c.tag);
        prompt->setActive(c.before);
        target->setTag(c.tag);
        frames(1);
        EXPECT_EQ(prompt->activeSelf(), c.after);
    }
    target->setActive(false);  // nothing in reach
    // Switched on first, so that finding it off shows that an empty ray hides it.
    prompt->setActive(true);
    frames(1);
    EXPECT_FALSE(prompt->activeSelf());
}

// The player walks through a door that is moving; a door at rest blocks again.
TEST_F(DoorsRoom, PlayerPassesThroughAMovingDoorOnly) {
    Object* hall = door("Hall door");
    Collider* leafCollider = nullptr;
    // The door has a trigger volume as well as its solid leaf, and only the solid one can block
    // the player.
    for (auto* c : hall->getAll<Collider>())
        if (!c->isTrigger) leafCollider = c;
    auto* body = player->get<CharacterController>();
    ASSERT_TRUE(leafCollider && body);

    hall->get<Animation>()->play("InnerdoorOpen");
    frames(1);
    player->setPosition({0, 0, 1.5f});  // into the door's volume
    frames(3);
    EXPECT_TRUE(physics->collisionIgnored(*leafCollider, *body));

    // Steps out and waits for the 1 s swing to end, so that the second entry meets a door at rest.
    player->setPosition({0, 0, 0});
    run(1.2f);
    player->setPosition({0, 0, 2.2f});  // into the volume of the door, now open and still
    frames(3);
    EXPECT_FALSE(physics->collisionIgnored(*leafCollider, *body));
}

// ---------------------------------------------------------------- partners

struct doorsTestPartner : Component {
    bool flag = false;
    float timer = 0;
    int calls = 0;
    void poke() { ++calls; }
};

// Only names listed here can be reached as strings. The member calls is left out, so the test
// reads it through the pointer.
VT_COMPONENT(doorsTestPartner) {
    d.field("flag", &doorsTestPartner::flag);
    d.field("timer", &doorsTestPartner::timer);
    d.op("poke", &doorsTestPartner::poke);
}

TEST_F(CodeBuiltDoors, PartnersAreReachedByNameAndMissingOnesAreSaidOnce) {
    Object* owner = world.create("Owner");
    // Partners needs a component as its owner; this collider plays no other part.
    auto* self = owner->add<BoxCollider>();
    Partners partners(*self);
    Object* holder = world.create("Holder");
    EXPECT_FALSE(partners.setBool(*holder, "doorsTestPartner", "flag", true));
    EXPECT_FALSE(partners.call(*holder, "doorsTestPartner", "poke"));
    // Two different requests failed above, but the missing component is logged once for the
    // object.
    EXPECT_EQ(log.count("no doorsTestPartner on 'Holder'"), 1);

    auto* p = holder->add<doorsTestPartner>();
    // The same Partners object finds the component added after it had failed, so an earlier miss
    // must not be remembered as final.
    EXPECT_TRUE(partners.setBool(*holder, "doorsTestPartner", "flag", true));
    EXPECT_TRUE(partners.setFloat(*holder, "doorsTestPartner", "timer", 20));
    EXPECT_TRUE(partners.call(*holder, "doorsTestPartner", "poke"));
    EXPECT_EQ(partners.getBool(*holder, "doorsTestPartner", "flag"), std::optional<bool>(true));
    EXPECT_TRUE(p->flag);
    EXPECT_FLOAT_EQ(p->timer, 20);
    EXPECT_EQ(p->calls, 1);

    // A wrong type is refused and not converted: the call returns false and the timer keeps its
    // 20, checked at the end.
    EXPECT_FALSE(partners.setBool(*holder, "doorsTestPartner", "timer", true)) << "a float is not a bool";
    EXPECT_FALSE(partners.call(*holder, "doorsTestPartner", "jump"));
    EXPECT_FALSE(partners.call(*holder, "doorsTestPartner", "jump"));
    EXPECT_EQ(log.count("has no bool field timer"), 1);
    EXPECT_EQ(log.count("has no operation 'jump'"), 1);
    EXPECT_FLOAT_EQ(p->timer, 20);
}

}  // namespace
}  // namespace vt::test
