// The door ray on the player and the door button, in the doors room.
#include "DoorsFixture.h"
#include "items/PickUp.h"
#include "player/playerCrawl.h"
#include "world/DoorFamily.h"

namespace vt::test {
namespace {

// Follows a press from finger or key to its effect in the loaded doors room. Turning the head aims
// the ray, what the ray meets shows, hides or leaves the button, and a tap sets openTheDoor, which
// stays pending until the ray finds something to act on or the press is dropped. For a door the
// ray only starts a clip, and the door itself changes its tag and flags. The button must have been
// shown by an earlier look before it is tapped, and presses add to the static SeeObjects::counter,
// which the base SetUp sets to zero.
OpenCloseDoors& doorOf(Object* o) { return *o->get<OpenCloseDoors>(); }

TEST_F(DoorsRoom, TappedDoorSwingsOpenThenShut) {
    Object* hall = door("Hall door");
    auto& leaf = doorOf(hall);
    lookNorth();
    EXPECT_TRUE(buttonShown());
    tapButton();
    frames(2);
    EXPECT_EQ(hall->tag(), "Untagged") << "while it swings";
    EXPECT_TRUE(leaf.DoorOpen);
    EXPECT_TRUE(leaf.DoorMoving);
    EXPECT_TRUE(leaf.Innerdoor->carve) << "an open door carves its leaf";
    EXPECT_FALSE(doors->openTheDoor) << "the untagged door ends the press";
    EXPECT_FALSE(buttonShown()) << "a door in mid-swing cannot be reversed";

    run(1.0f);
    EXPECT_EQ(hall->tag(), "innerdoorOpen");
    EXPECT_FALSE(leaf.DoorMoving);

    look(-10);  // at the open leaf, which now stands along the doorway
    ASSERT_TRUE(buttonShown());
    tapButton();
    frames(2);
    EXPECT_EQ(hall->tag(), "Untagged");
    EXPECT_FALSE(leaf.DoorOpen);
    EXPECT_TRUE(leaf.Innerdoor->carve) << "carving stays on until the door is shut";
    run(1.0f);
    EXPECT_EQ(hall->tag(), "innerdoorClosed");
    EXPECT_FALSE(leaf.Innerdoor->carve);
    EXPECT_FALSE(leaf.DoorMoving);
}

TEST_F(DoorsRoom, LockedDoorRattlesOncePerPressAndStaysLocked) {
    Object* cellar = door("Cellar door");
    auto& leaf = doorOf(cellar);
    // At 0.2 s the sound is long over after the 1.5 s wait below, so any sound heard then would be
    // a second rattle.
    leaf.doorLockedLjud = tone(0.2f, "door_locked");
    lookEast();
    tapButton();
    frames(1);
    EXPECT_TRUE(leaf.doorLocked);
    EXPECT_TRUE(sounding(cellar));
    EXPECT_EQ(cellar->tag(), "innerdoorLocked");

    run(1.5f);  // holding the view on it: no second rattle
    EXPECT_FALSE(leaf.doorLocked);
    EXPECT_FALSE(sounding(cellar));
    EXPECT_TRUE(doors->openTheDoor) << "the press stays pending on a locked door";
    EXPECT_TRUE(buttonShown());

    tapButton();
    frames(1);
    EXPECT_TRUE(leaf.doorLocked) << "a second tap rattles again";
    run(1.5f);
    pressDoorKey();
    frames(1);
    EXPECT_TRUE(leaf.doorLocked) << "and so does the door key";
    run(1.5f);
    EXPECT_EQ(cellar->tag(), "innerdoorLocked");
    EXPECT_FALSE(leaf.DoorOpen);
}

// Vettra and the day reset play the doors' clips themselves; the doors do not
// care who did.
TEST_F(DoorsRoom, PlayingTheClipWorksLikeAPress) {
    Object* hall = door("Hall door");
    Object* cellar = door("Cellar door");
    for (Object* d : {hall, cellar}) {
        doorOf(d).doorOpen = tone(0.2f, "door_open");
        // The two lengths tell the sounds apart: after 0.6 s the 0.2 s tone has ended and the 3 s
        // tone is still playing.
        doorOf(d).doorUnLockedLjud = tone(3.0f, "door_unlocked");
        d->get<Animation>()->play("InnerdoorOpen");
    }
    frames(1);
    EXPECT_EQ(hall->tag(), "Untagged");
    EXPECT_EQ(cellar->tag(), "Untagged");
    run(0.6f);
    EXPECT_FALSE(sounding(hall)) << "a closed door opens with the short open sound";
    EXPECT_TRUE(sounding(cellar)) << "a locked one with the unlocking sound";
    run(0.6f);
    EXPECT_EQ(hall->tag(), "innerdoorOpen");
    EXPECT_EQ(cellar->tag(), "innerdoorOpen") << "the locked door is open now";

    for (Object* d : {hall, cellar}) d->get<Animation>()->play("InnerdoorClose");
    run(1.2f);
    EXPECT_EQ(hall->tag(), "innerdoorClosed");
    EXPECT_EQ(cellar->tag(), "innerdoorClosed");

    hall->get<Animation>()->play("InnerdoorClose");  // the reset closes every door, shut or not
    frames(2);
    EXPECT_EQ(hall->tag(), "innerdoorClosed") << "a shut door ignores its close clip";
    EXPECT_FALSE(doorOf(hall).DoorMoving);
}

TEST_F(DoorsRoom, PendingPressWaitsUntilTheViewPassesOverNothingOrTheFloor) {
    struct Case {
        const char* what;
        float pitch;
    };
    for (const Case c : {Case{"nothing in reach", -60}, Case{"the floor", 60}}) {
        SCOPED_TRACE(c.what);
        // The order matters: the door to the north brings the button up, and the vase to the south
        // leaves it as it was, so there is a button to tap with nothing to open.
        lookNorth();
        lookSouth();  // the vase: a tag of no row
        EXPECT_TRUE(buttonShown()) << "the button seen for the door stays";
        tapButton();
        EXPECT_TRUE(doors->openTheDoor);
        EXPECT_EQ(door("Hall door")->tag(), "innerdoorClosed");
        look(180, c.pitch);
        EXPECT_FALSE(buttonShown());
        EXPECT_FALSE(doors->openTheDoor) << "the press is dropped";
        lookNorth();
        frames(2);
        EXPECT_EQ(door("Hall door")->tag(), "innerdoorClosed") << "and does not open the door later";
    }
}

TEST_F(DoorsRoom, PlayerTakenHidesTheButtonAndStopsTheRay) {
    lookNorth();
    doors->playerTaken = true;
    // Sets a pending press by hand while the ray is on a closed door, so that only playerTaken can
    // keep the door shut.
    doors->openTheDoor = true;
    frames(2);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(door("Hall door")->tag(), "innerdoorClosed");
}

TEST_F(DoorsRoom, TapIsATouchThatEndsOnTheButton) {
    lookNorth();
    lookSouth();  // button up, nothing to open
    const Rect r = button->get<GuiElement>()->screenRect();
    const Vec2 inside = r.center(), outside{r.x - 50, r.y - 50};
    struct Case {
        Vec2 from, to;
        int presses;
    };
    // Where the finger lifts decides, not where it lands: sliding onto the button counts one
    // press, sliding off it counts none.
    for (const Case c : {Case{inside, inside, 1}, Case{outside, inside, 1}, Case{inside, outside, 0}}) {
        // Both are cleared so that each case counts from zero and no press is carried over from
        // the one before.
        SeeObjects::counter = 0;
        doors->openTheDoor = false;
        const int finger = input->beginTouch(c.from);
        frames(1);
        input->moveTouch(finger, c.to);
        frames(1);
        input->endTouch(finger, c.to);
        frames(1);
        EXPECT_EQ(SeeObjects::counter, c.presses);
        EXPECT_EQ(doors->openTheDoor, c.presses == 1);
    }
}

TEST_F(DoorsRoom, TwelfthCountedPressAsksForAnInterstitial) {
    lookNorth();
    lookSouth();
    // The count is static and may hold calls from earlier tests, so only the difference is
    // checked.
    const int before = AdMediation::interstitials;
    SeeObjects::counter = 4;  // the pick-up button counts into the same total
    // 4 and 7 make 11, one short of the maxCounter of 12. The door key below makes the twelfth,
    // which asks for the ad and puts the counter back to 0.
    for (int i = 0; i < 7; ++i) tapButton();
    EXPECT_EQ(SeeObjects::counter, 11);
    EXPECT_EQ(AdMediation::interstitials, before);
    pressDoorKey();
    EXPECT_EQ(AdMediation::interstitials, before + 1);
    EXPECT_EQ(SeeObjects::counter, 0);
    EXPECT_EQ(log.count("ShowInterstitial"), 1);
    for (int i = 0; i < 12; ++i) tapButton();
    EXPECT_EQ(AdMediation::interstitials, before + 2) << "every twelfth press";
}

TEST_F(DoorsRoom, FanHurtsOncePerScene) {
    world.find("Vase")->setTag("fanhurt");
    Object* eyes = world.create("Eyes");
    auto* anim = eyes->add<Animation>();
    anim->playAutomatically = false;
    auto hurt = std::make_shared<Clip>("playerHurt");
    // The clip lasts 0.5 s and the test later waits 1 s, so if it is playing at the end it must
    // have been started again.
    hurt->setLength(0.5f);
    anim->addClip(hurt);
    doors->footstepScriptHolder.reset(eyes);
    // A bare object without a playerInBeartrap: the missing partner is logged and the rest of the
    // hurt still happens.
    doors->bloodScreenHolder.reset(world.create("Blood"));

    lookSouth();
    EXPECT_TRUE(buttonShown());
    tapButton();
    EXPECT_TRUE(doors->playerFanHurt);
    EXPECT_TRUE(anim->isPlaying("playerHurt"));
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(log.count("no playerInBeartrap on 'Blood'"), 1);

    run(1.0f);
    lookNorth();
    lookSouth();
    EXPECT_TRUE(buttonShown()) << "a spent fan leaves the button as it was";
    tapButton();
    EXPECT_FALSE(anim->isPlaying("playerHurt")) << "and never hurts again";
}

TEST_F(DoorsRoom, WindowIsJumpedOnlyStandingAndFromASideThatAllowsIt) {
    world.find("Vase")->setTag("window");
    Object* crouchButton = world.create("CrouchButton");
    auto* crawl = crouchButton->add<playerCrawl>();
    crawl->setEnabled(false);  // only its posture is read here
    doors->checkPcrouch.reset(crouchButton);
    doors->winController.reset(world.create("Windows"));

    // Looking at the door first puts the button up, so the check below shows that a window out of
    // reach hides it, where the plain vase would leave it.
    lookNorth();
    lookSouth();
    EXPECT_FALSE(buttonShown()) << "not standing at either side of the window";
    doors->canJumpOut = true;
    crawl->PlayerHukarSig = true;
    frames(1);
    EXPECT_FALSE(buttonShown()) << "crouched: nothing";
    crawl->PlayerHukarSig = false;
    frames(1);
    EXPECT_TRUE(buttonShown());
    tapButton();
    // The jump uses up the permission, so a second one needs canJumpOut to be set again.
    EXPECT_FALSE(doors->canJumpOut);
    EXPECT_FALSE(crouchButton->activeSelf());
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(log.count("no PlayerWindowController on 'Windows'"), 1);
}

class CarBoot : public DoorsRoom {
protected:
    Object* boot = nullptr;
    pickUp* hands = nullptr;
    Object* text = nullptr;

    void SetUp() override {
        // Must come first: it loads the scene and fills in doors, which the lines below use.
        DoorsRoom::SetUp();
        boot = world.find("Vase");
        boot->setTag("bakluckaLocked");
        auto* anim = boot->add<Animation>();
        anim->playAutomatically = false;
        auto lid = std::make_shared<Clip>("bakluckaOpen");
        lid->setLength(1);
        anim->addClip(lid);
        // The inventory only: its own frame work is not wanted here.
        Object* holder = world.create("Hands");
        hands = holder->add<pickUp>();
        hands->setEnabled(false);
        doors->objectsHolder.reset(holder);
        // Lasts 2 s, so the sound of the first press is still playing when the second press comes
        // about 1 s later and the voices can be counted as 1 and then 2.
        doors->bakluckaLocked = tone(2.0f, "baklucka_locked");
        text = world.findAny("NeedCarkeyText");
    }
};

TEST_F(CarBoot, WithoutTheKeyShowsTheTextForThreeSeconds) {
    lookSouth();
    tapButton();
    EXPECT_TRUE(text->activeSelf());
    run(1.0f);
    EXPECT_EQ(audio->voiceCount(), 1) << "the locked sound plays once for the press";
    tapButton();
    EXPECT_EQ(audio->voiceCount(), 2) << "and once more for the next one";
    // About 2.85 s after the second tap but 3.9 s after the first. The text is still up only
    // because the second press started the 3 s again.
    run(2.8f);
    EXPECT_TRUE(text->activeSelf());
    run(0.4f);
    EXPECT_FALSE(text->activeSelf()) << "hidden 3 s after the last press";
    EXPECT_FALSE(doors->textTimerOnOff);
    EXPECT_EQ(boot->tag(), "bakluckaLocked");
    EXPECT_FALSE(boot->get<Animation>()->isPlaying());
}

TEST_F(CarBoot, WithTheKeyOpens) {
    hands->havecarKey = true;
    lookSouth();
    tapButton();
    EXPECT_TRUE(boot->get<Animation>()->isPlaying("bakluckaOpen"));
    EXPECT_FALSE(text->activeSelf());
    // With the key in hand the locked sound must not play at all.
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(DoorsRoom, SaunaBarGoesDownOnlyOverAShutDoor) {
    Object* sauna = door("Sauna door");
    Object* bar = world.find("SaunaBar");
    // Only the tag is changed and the door does not swing, so the tag alone decides whether the
    // bar may be used.
    sauna->setTag("innerdoorOpen");
    look(0, -60);  // nothing: the button goes
    lookWest();
    EXPECT_FALSE(buttonShown()) << "no bar while the sauna door stands open";

    sauna->setTag("innerdoorClosed");
    frames(1);
    EXPECT_TRUE(buttonShown());
    tapButton();
    EXPECT_EQ(bar->tag(), "Untagged");
    // Lowering the bar retags the sauna door at once, while the bar itself stays "Untagged" until
    // its own move is over about 1 s later.
    EXPECT_EQ(sauna->tag(), "bastudoorLocked");
    EXPECT_FALSE(doors->openTheDoor);
    run(1.1f);
    EXPECT_EQ(bar->tag(), "bastubomNere");

    // The second tap lifts the bar again and gives the door back its innerdoorClosed tag, so it
    // can be opened as before.
    tapButton();
    EXPECT_EQ(bar->tag(), "Untagged");
    EXPECT_FALSE(doors->bastuDoorCarv->carve);
    run(1.1f);
    EXPECT_EQ(bar->tag(), "bastubomUppe");
    EXPECT_EQ(sauna->tag(), "innerdoorClosed");
    EXPECT_EQ(log.count("no EnemyAIVettra on 'Vettra'"), 1) << "Vettra is not in this room: said once";
}

}  // namespace
}  // namespace vt::test
