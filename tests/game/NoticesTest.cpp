/*
 * Runs the on-screen notices, and the components that pick a random place for an item, in a bare
 * world stepped at a fixed 60 frames a second. Objects are made by hand, the component's fields
 * are set, frames are played, and the outcome is read from the object or its text. Timed behaviour
 * is probed shortly before and after its deadline, so a frame of rounding does not matter.
 */
#include "game/Notices.h"

#include <gtest/gtest.h>

#include <set>

#include "game/RandomPlaces.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/physics/Collider.h"

namespace vt {
namespace {

constexpr float kDt = 1.0f / 60;

struct Notices : ::testing::Test {
    World world;
    // Adding a half rounds to the nearest frame count: 2.1 s becomes 126 frames even if the float
    // division lands just below it.
    void play(float seconds) {
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) world.frame(kDt);
    }
};

TEST_F(Notices, SinkingNoticeHidesAfterThreeSecondsReadyForNextTime) {
    // The twin is handled through the base pointer and differs here only in its resting height,
    // 14.27 instead of 14.15.
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "TextInactive2" : "TextInactivate");
        Object* o = world.create("Notice");
        auto* text = o->add<GuiText>();
        text->pixelOffset = {0, 150};
        TextInactivate* notice = twin ? o->add<TextInactive2>() : o->add<TextInactivate>();
        const float rest = twin ? 14.27f : 14.15f;
        // The notice takes its resting height during this first frame, before it is told to sink.
        world.frame(kDt);
        EXPECT_FLOAT_EQ(o->localPosition().y, rest);

        notice->travelDown = true;
        play(1);
        // The sinking is 0.001 per frame, so 60 frames give 0.06. On screen that is 6 pixels, a
        // factor of 100, and the offset goes from 150 to 144.
        EXPECT_NEAR(o->localPosition().y, rest - 60 * 0.001f, 1e-4);
        EXPECT_NEAR(text->pixelOffset.y, 150 - 6, 0.01) << "the sinking shows on screen";
        EXPECT_TRUE(o->activeSelf());

        // 3.1 s in total, just past the timer's 3 s. Timer, height and offset must all be back, or
        // the next showing would start low or end early.
        play(2.1f);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_FALSE(notice->travelDown);
        EXPECT_FLOAT_EQ(notice->timer, 3);
        EXPECT_FLOAT_EQ(o->localPosition().y, rest);
        EXPECT_FLOAT_EQ(text->pixelOffset.y, 150);
    }
}

TEST_F(Notices, TriggerShowsItsNoticeOnceForThePlayerOnly) {
    Object* noticeObject = world.create("NeedToGetOutText");
    auto* notice = noticeObject->add<TextInactivate>();
    noticeObject->setActive(false);
    Object* trigger = world.create("NeedToGetOutTrigger");
    auto* t = trigger->add<NeedToGetOuttrigger>();
    t->needToGetOutText = noticeObject;
    // A Ref turns false once its object is destroyed, while the raw pointer would dangle.
    Ref<Object> triggerRef(trigger);

    Object* vase = world.create("Vase");
    auto* vaseCollider = vase->add<BoxCollider>();
    // The handler is called directly, so no physics contact is needed; the vase lacks the Player
    // tag and must not use up the trigger.
    t->onTriggerEnter(*vaseCollider);
    world.frame(kDt);
    EXPECT_FALSE(noticeObject->activeSelf());
    EXPECT_TRUE(triggerRef);

    Object* player = world.create("Player");
    player->setTag("Player");
    t->onTriggerEnter(*player->add<BoxCollider>());
    EXPECT_TRUE(noticeObject->activeSelf());
    EXPECT_TRUE(notice->travelDown);
    world.frame(kDt);
    EXPECT_FALSE(triggerRef);
}

TEST_F(Notices, DestroyTextGoesThreeSecondsAfterItAppears) {
    Object* o = world.create("Text");
    o->setActive(false);
    o->add<DestroyText>();
    Ref<Object> ref(o);
    play(5);
    ASSERT_TRUE(ref) << "not yet shown, not yet counting";
    o->setActive(true);
    // The five inactive seconds do not count: the text lives at 2.9 s after being shown and is
    // gone at 3.1 s.
    play(2.9f);
    EXPECT_TRUE(ref);
    play(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(Notices, FadeText1WaitsTwoSecondsThenFadesOut) {
    Object* o = world.create("Text");
    auto* text = o->add<GuiTexture>();
    text->color.a = 1;
    auto* f = o->add<fadeText1>();
    f->text = text;
    f->fadeTextSpeed = 2;
    play(1.9f);
    EXPECT_FLOAT_EQ(text->color.a, 1);
    play(0.35f);
    // After 2.25 s the fade has run about 0.25 s at speed 2, less one frame: 1 - 0.233 * 2 =
    // 0.533, give or take two frames' fade of 0.067.
    EXPECT_NEAR(text->color.a, 1 - (0.25f - kDt) * 2, 2 * kDt * 2);
    // The fade would reach zero after 2.5 s; at 2.75 s the alpha rests at its last positive value,
    // within two frames' fade of zero.
    play(0.5f);
    EXPECT_GT(text->color.a, 0) << "the fade keeps its last value";
    EXPECT_LT(text->color.a, 2 * kDt * 2);
}

TEST_F(Notices, GoneTextStaysOnOnceSet) {
    Object* o = world.create("ExtraDay");
    auto* text = o->add<GuiText>();
    text->setEnabled(false);
    auto* notice = o->add<VettraGoneText>();
    notice->text = text;
    play(0.1f);
    EXPECT_FALSE(text->enabled());
    notice->textOnOff = true;
    world.frame(kDt);
    EXPECT_TRUE(text->enabled());
    // Switching the text off by hand lasts only until the next frame, because the set flag turns
    // it on again.
    text->setEnabled(false);
    world.frame(kDt);
    EXPECT_TRUE(text->enabled());
}

// A fresh world per seed makes the draws repeatable. The numbers count from 1, hence i + 1, and
// the sets at the end prove that 40 seeds reach each of the 3 key places and 4 can places.
TEST_F(Notices, RandomPlacesShowExactlyOneAndReachEvery) {
    std::set<int> keys, cans;
    for (int seed = 0; seed < 40; ++seed) {
        World w;
        w.random.seed(std::uint64_t(seed));
        std::vector<Object*> places;
        for (int i = 0; i < 7; ++i) {
            places.push_back(w.create("Place" + std::to_string(i)));
            places.back()->setActive(false);
        }
        auto* key = w.create("Key")->add<RandomKeyPlace>();
        key->keyPlace1 = places[0], key->keyPlace2 = places[1], key->keyPlace3 = places[2];
        auto* can = w.create("Can")->add<RandomDunkPlace>();
        can->dunkPlace1 = places[3], can->dunkPlace2 = places[4], can->dunkPlace3 = places[5],
        can->dunkPlace4 = places[6];
        w.frame(kDt);
        ASSERT_GE(key->number, 1);
        ASSERT_LE(key->number, 3);
        ASSERT_GE(can->number, 1);
        ASSERT_LE(can->number, 4);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(places[std::size_t(i)]->activeSelf(), i + 1 == key->number);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(places[std::size_t(3 + i)]->activeSelf(), i + 1 == can->number);
        keys.insert(key->number);
        cans.insert(can->number);
    }
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(cans.size(), 4u);
}

}  // namespace
}  // namespace vt
