// Taking, swapping, dropping and placing with the hands of the fixture room.
#include "HandsFixture.h"

namespace vt::test {
namespace {

// Positions closer than this count as the same place, which leaves room for float rounding.
constexpr float kNear = 1e-4f;

// A null `o` ends just this helper, since ASSERT_TRUE returns from the function it stands in and
// the calling test goes on. `point` is used without a check, so callers pass an object the room
// surely has.
void expectAt(const Object* o, const Object* point) {
    ASSERT_TRUE(o);
    EXPECT_LT(glm::length(o->position() - point->position()), kNear) << o->name();
}

TEST_F(HandsTest, TargetingAnItemPromptsAndAPressTakesIt) {
    // 256 is 1 << 8, so ~256 keeps every layer bit except number 8, the layer the body in the next
    // test is put on.
    EXPECT_EQ(hands->layerMask, ~256);
    aimAt("Loose/Hammer");
    frame();
    EXPECT_TRUE(shown("Screen/PickUpButton"));
    EXPECT_TRUE(shown("Screen/Ring"));
    EXPECT_TRUE(shown("Screen/hammerText"));
    EXPECT_FALSE(hands->haveHammare);
    aimAt("Loose/SafeKey");
    frame();
    EXPECT_TRUE(shown("Screen/safeKeyText"));
    EXPECT_FALSE(shown("Screen/hammerText")) << "one name at a time";

    aimAt("Loose/Hammer");
    // A press is a flag set before the frame. The frame that reads it also clears it.
    hands->PickUp = true;
    frame();
    EXPECT_TRUE(hands->haveHammare);
    EXPECT_FALSE(hands->PickUp);
    EXPECT_TRUE(shown("Hands/hammare"));
    EXPECT_TRUE(shown("Screen/DropButton"));
    EXPECT_FALSE(shown("Screen/Ring"));
    EXPECT_FALSE(shown("Screen/hammerText"));
    EXPECT_EQ(audio->voiceCount(), 1);
    // The loose hammer is looked for one frame after the press, so the test does not demand that
    // it vanish within the frame that takes it.
    frame();
    EXPECT_FALSE(obj("Loose/Hammer")) << "the loose copy is gone";
}

TEST_F(HandsTest, RaySeesThroughThePlayersLayer) {
    Object* body = world.create("PlayerBody");
    body->setLayer(8);
    body->setPosition({0, 1.35f, 1});
    body->add<BoxCollider>()->size = Vec3(0.5f);
    // The body was made and moved between frames, so physics is told of its place before a ray is
    // cast. Otherwise the ray might pass simply because the box was not there yet.
    physics->syncTransforms();
    take("Loose/Hammer");
    EXPECT_TRUE(hands->haveHammare);
}

TEST_F(HandsTest, SwapPutsTheOldItemAtTheDropPointAndPlaysOnlyTheNewSound) {
    take("Loose/Hammer");
    frame(30);  // the hammer's sound has played out
    // Silence is a precondition here: with no voice left over, the single voice counted after the
    // swap must have been started by the swap.
    ASSERT_EQ(audio->voiceCount(), 0);

    take("Loose/SafeKey");
    EXPECT_TRUE(hands->havesafeKey);
    EXPECT_FALSE(hands->haveHammare);
    EXPECT_TRUE(shown("Hands/safeKey"));
    EXPECT_FALSE(shown("Hands/hammare"));
    EXPECT_TRUE(shown("Screen/DropButton"));
    EXPECT_EQ(copies("Hammer(Clone)"), 1);
    expectAt(world.find("Hammer(Clone)"), obj("Player/Main Camera/DropPoint"));
    // The copy needs the tag of the original, because the tag decides whether the ray has met an
    // item.
    EXPECT_EQ(world.find("Hammer(Clone)")->tag(), "hammer");
    EXPECT_EQ(audio->voiceCount(), 1);
    // Thirty frames outlast the hammer's clip, as the zero count above showed, so a voice that
    // still plays now cannot be that clip.
    frame(30);
    EXPECT_EQ(audio->voiceCount(), 1) << "the key's long clip, not the hammer's short one";
}

TEST_F(HandsTest, DropLeavesALooseCopyThatFallsAndCanBeTakenAgain) {
    take("Loose/Hammer");
    frame(30);
    hands->dropObject = true;
    // Drop and press arrive in the same frame. The drop is carried out and the press is used up
    // with it, so the hammer is not taken straight back.
    hands->PickUp = true;
    frame();
    EXPECT_FALSE(hands->haveHammare);
    EXPECT_FALSE(hands->dropObject);
    EXPECT_FALSE(hands->PickUp);
    EXPECT_FALSE(shown("Hands/hammare"));
    EXPECT_FALSE(shown("Screen/DropButton"));
    EXPECT_EQ(audio->voiceCount(), 0) << "dropping is silent";
    Object* copy = world.find("Hammer(Clone)");
    // The place is compared right after the dropping frame, before gravity has moved the copy
    // noticeably.
    expectAt(copy, obj("Player/Main Camera/DropPoint"));

    frame(90);
    EXPECT_LT(copy->position().y, 0.3f) << "it fell to the floor";
    // Taking the copy by its clone name shows that it is a full item again, with a collider the
    // ray can meet and a tag the hands know.
    take("Hammer(Clone)");
    EXPECT_TRUE(hands->haveHammare);
}

TEST_F(HandsTest, DropWithEmptyHandsIsForgotten) {
    // With nothing held, the request must be cleared in its own frame. If it stayed set, it would
    // throw away the hammer taken next, which the five frames below would reveal.
    hands->dropObject = true;
    frame();
    EXPECT_FALSE(hands->dropObject);

    take("Loose/Hammer");
    frame(5);
    EXPECT_TRUE(hands->haveHammare) << "the next item taken stays in the hand";
    EXPECT_EQ(copies("Hammer(Clone)"), 0);
}

// A press acts on what the ray meets in that frame; anything that is no item
// hides the prompts, and the press is gone whatever it met.
TEST_F(HandsTest, APressThatTakesNothingIsGoneAndShowsNoPrompt) {
    // One row is a point to aim at, plus whether the player counts as caught during that frame.
    struct Case {
        const char* what;
        Vec3 aim;
        bool caught;
    };
    const Case cases[] = {
        {"nothing", {0, 10, 0}, false},
        {"the floor", {0, 0, 1}, false},
        {"an untagged table", {0, 0.5f, 1.5f}, false},
        {"an unlisted tag", {0, 1.6f, -3}, false},
        {"an item while caught", {0, 1.1f, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both prompts are switched on by hand, so finding them hidden afterwards is the work of
        // this frame and not a leftover of the row before.
        obj("Screen/PickUpButton")->setActive(true);
        obj("Screen/hammerText")->setActive(true);
        hands->playerTaken = c.caught;
        hands->PickUp = true;
        aim(c.aim);
        frame();
        EXPECT_FALSE(hands->PickUp);
        EXPECT_FALSE(shown("Screen/PickUpButton"));
        EXPECT_FALSE(shown("Screen/hammerText")) << "name texts go with the button";
        EXPECT_FALSE(hands->haveHammare);
        // The rows share one fixture, so the caught state is taken back before the next aim.
        hands->playerTaken = false;
    }

    // ... and is not spent on the next item that comes into view.
    hands->PickUp = true;
    // This is the point of the "unlisted tag" row: the ray meets something that cannot be taken.
    // The hammer then comes into view without a new press, so its prompt appears but the hand
    // stays empty.
    aim({0, 1.6f, -3});
    frame();
    aimAt("Loose/Hammer");
    frame();
    EXPECT_FALSE(hands->haveHammare);
    EXPECT_TRUE(shown("Screen/PickUpButton"));
}

TEST_F(HandsTest, BeingCaughtDropsTheHeldItemInThatFrame) {
    take("Loose/Hammer");
    obj("Screen/PickUpButton")->setActive(true);
    hands->playerTaken = true;
    // Being caught and a drop request fall into one frame. Both ask for the same drop, and the
    // count of one copy shows that it happens once.
    hands->dropObject = true;
    frame();
    EXPECT_FALSE(hands->haveHammare);
    EXPECT_EQ(copies("Hammer(Clone)"), 1);
    EXPECT_FALSE(shown("Screen/PickUpButton"));
}

TEST_F(HandsTest, AUsePlacePromptsAndAPressWithoutTheItemNamesWhatIsMissing) {
    aimAt("Loose/Cable");
    hands->PickUp = true;
    // One press is followed by three frames: the press is used up, while the timer of the text
    // must still be running.
    frame(3);
    EXPECT_TRUE(shown("Screen/PickUpButton"));
    EXPECT_TRUE(shown("Screen/Ring"));
    EXPECT_FALSE(hands->PickUp);
    EXPECT_TRUE(hands->textTimerOnOff);
    EXPECT_TRUE(obj("Loose/Cable"));  // nothing cut
}

TEST_F(HandsTest, ASecondPlankLeavesAnExtraOneAndTheHeldOneIsPlacedInTheBridge) {
    take("Loose/Plank1");
    // The hand already holds a plank, so this is a swap within one kind: the flag stays true and
    // the first plank is left behind as a copy.
    take("Loose/Plank2");
    EXPECT_TRUE(hands->haveplanka);
    EXPECT_TRUE(shown("Hands/planka"));
    EXPECT_EQ(copies("Planka(Clone)"), 1);
    // A swap uses the general drop point even for a plank; a plank dropped on request goes to
    // DropPointPlanka instead, as the next test shows.
    expectAt(world.find("Planka(Clone)"), obj("Player/Main Camera/DropPoint"));

    // A place request waits until the player stands at the hole.
    obj("Screen/PlaceButton")->setActive(true);
    hands->placeObject = true;
    frame(3);
    EXPECT_TRUE(hands->placeObject);
    EXPECT_TRUE(hands->haveplanka);

    // The highlight flag stands for being at the hole. The request made three frames earlier is
    // still pending and is now met without a second one.
    hands->plankaHighlighted = true;
    frame();
    EXPECT_FALSE(hands->haveplanka);
    EXPECT_FALSE(hands->placeObject);
    EXPECT_FALSE(hands->plankaHighlighted);
    EXPECT_FALSE(shown("Hands/planka"));
    EXPECT_TRUE(shown("Bridge/Placed"));
    EXPECT_FALSE(shown("Bridge/Highlighted"));
    EXPECT_FALSE(shown("Bridge/Volume"));
    EXPECT_FALSE(shown("Screen/PlaceButton"));
    EXPECT_FALSE(shown("Screen/DropButton"));
    // The one copy is the plank left by the swap. A second would mean that placing had also
    // dropped the held plank.
    EXPECT_EQ(copies("Planka(Clone)"), 1) << "the placed plank is used up";
}

TEST_F(HandsTest, ADroppedPlankGoesToItsOwnPointAndTakesThePlaceButtonAlong) {
    take("Loose/Plank1");
    obj("Screen/PlaceButton")->setActive(true);
    // Place and drop are both requested while no hole is highlighted. The drop goes through and
    // cancels the waiting place request, which would otherwise be met by the next plank.
    hands->placeObject = true;
    hands->dropObject = true;
    frame();
    EXPECT_FALSE(hands->haveplanka);
    EXPECT_FALSE(hands->placeObject);
    EXPECT_FALSE(shown("Screen/PlaceButton"));
    expectAt(world.find("Planka(Clone)"), obj("Player/DropPointPlanka"));
}

TEST_F(HandsTest, TeddyInTheHandIsToldToVettra) {
    auto* vettra = world.find("Vettra")->get<EnemyAIVettra>();
    take("Loose/Teddy");
    EXPECT_TRUE(hands->haveteddy);
    EXPECT_TRUE(vettra->playerHaveTeddy);
    frame(30);
    // The swap has to take the teddy flag back as well, not just the drop; a flag set on taking
    // and left alone would still read true here.
    take("Loose/Hammer");
    EXPECT_FALSE(vettra->playerHaveTeddy);
    EXPECT_EQ(copies("Teddy(Clone)"), 1);
}

// A scene that lacks a template must not cost the player the item in the hand.
TEST_F(HandsTest, AMissingTemplateKeepsTheHeldItem) {
    take("Loose/Hammer");
    // Without this template no loose hammer can be made, so whatever would empty the hand has to
    // be refused: first the swap, which also leaves the key where it lies, then the plain drop.
    hands->newHammare = {};
    take("Loose/SafeKey");
    EXPECT_TRUE(hands->haveHammare);
    EXPECT_FALSE(hands->havesafeKey);
    EXPECT_TRUE(obj("Loose/SafeKey"));

    hands->dropObject = true;
    frame();
    EXPECT_TRUE(hands->haveHammare);
    // At least one report is asked for, which leaves open whether the swap and the drop each
    // report.
    EXPECT_GE(world.errorsReported(), 1u);
}

}  // namespace
}  // namespace vt::test
