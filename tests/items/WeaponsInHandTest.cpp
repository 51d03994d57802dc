// The crossbow and the shotgun in the hand: loading, dropping and taking them again.
#include "HandsFixture.h"

namespace vt::test {
namespace {

// The press is used up although nothing is taken, and the text names the missing weapon.
TEST_F(HandsTest, ADartWithoutTheCrossbowOnlyTellsSo) {
    take("Loose/Arrow");
    EXPECT_FALSE(hands->PickUp);
    EXPECT_FALSE(hands->haveArrow);
    EXPECT_TRUE(shown("Screen/NeedCrossbowText"));
    // One more frame gives a removal that takes effect late the chance to show.
    frame();
    EXPECT_TRUE(obj("Loose/Arrow")) << "the dart stays where it lies";
}

TEST_F(HandsTest, ALoadedCrossbowDropsAsCrossbowAndDartAndComesBackUnloaded) {
    take("Loose/Crossbow");
    EXPECT_TRUE(hands->havearmborst);
    EXPECT_TRUE(shown("Hands/armborst/unloaded"));
    // With the crossbow in hand the dart loads it instead of replacing it, so both flags hold at
    // once and the unloaded model gives way to the loaded one.
    take("Loose/Arrow");
    EXPECT_TRUE(hands->haveArrow);
    EXPECT_TRUE(hands->armborstArrowOK);
    EXPECT_TRUE(shown("Screen/ArrowButton"));
    EXPECT_TRUE(shown("Hands/armborst/ray"));
    EXPECT_TRUE(shown("Hands/armborst/dart"));
    EXPECT_TRUE(shown("Hands/armborst/loaded"));
    EXPECT_FALSE(shown("Hands/armborst/unloaded"));

    // One request yields two loose copies, and the loaded state goes with them. That is why the
    // crossbow comes back unloaded below: its dart lies on the floor as an item of its own.
    hands->dropObject = true;
    frame();
    EXPECT_FALSE(hands->havearmborst);
    EXPECT_FALSE(hands->haveArrow);
    EXPECT_FALSE(hands->armborstArrowOK);
    EXPECT_FALSE(shown("Screen/ArrowButton"));
    EXPECT_FALSE(shown("Hands/armborst/ray"));
    EXPECT_EQ(copies("Crossbow(Clone)"), 1);
    EXPECT_EQ(copies("Arrow(Clone)"), 1);

    world.find("Arrow(Clone)")->setPosition({5, 0.2f, 0});  // out of the way of the ray
    // Sixty frames let the crossbow fall before it is aimed at.
    frame(60);
    take("Crossbow(Clone)");
    EXPECT_TRUE(hands->havearmborst);
    EXPECT_FALSE(hands->armborstArrowOK);
    EXPECT_FALSE(shown("Hands/armborst/loaded"));
    EXPECT_FALSE(shown("Hands/armborst/dart"));
    EXPECT_TRUE(shown("Hands/armborst/unloaded"));
    EXPECT_FALSE(shown("Screen/ArrowButton"));
}

TEST_F(HandsTest, TheShotgunKeepsItsShellOnTheFloor) {
    take("Loose/Shell");
    EXPECT_TRUE(shown("Screen/NeedShotgunText"));
    EXPECT_FALSE(hands->oldShotgunLoaded);

    take("Loose/Shotgun");
    EXPECT_FALSE(shown("Screen/ShootButton"));
    EXPECT_FALSE(shown("Hands/oldShotgun/shell"));
    // This is the shell refused above, so taking it now also shows that the refusal left it in
    // place.
    take("Loose/Shell");
    EXPECT_TRUE(hands->oldShotgunLoaded);
    EXPECT_TRUE(shown("Screen/ShootButton"));
    EXPECT_TRUE(shown("Hands/oldShotgun/ray"));
    EXPECT_TRUE(shown("Hands/oldShotgun/shell"));

    // A second shell finds the shotgun loaded already.
    Object* spare = world.create("Spare shell");
    spare->setTag("ammo");
    spare->setPosition({1.5f, 1.1f, 2});
    spare->add<BoxCollider>()->size = {0.2f, 0.1f, 0.2f};
    physics->syncTransforms();
    take("Spare shell");
    EXPECT_TRUE(shown("Screen/ShotgunLoadedText"));
    frame();
    EXPECT_TRUE(world.find("Spare shell"));

    hands->dropObject = true;
    frame();
    EXPECT_FALSE(hands->haveoldShotgun);
    // Unlike the crossbow's dart, the shell stays in the weapon: the loaded flag outlives the drop
    // while button and ray are hidden. Taking the shotgun again reads that flag and shows the
    // button without a new shell.
    EXPECT_TRUE(hands->oldShotgunLoaded);
    EXPECT_FALSE(shown("Screen/ShootButton"));
    EXPECT_FALSE(shown("Hands/oldShotgun/ray"));

    frame(60);
    take("Shotgun(Clone)");
    EXPECT_TRUE(hands->haveoldShotgun);
    EXPECT_TRUE(shown("Screen/ShootButton")) << "loaded at once";
    EXPECT_TRUE(shown("Hands/oldShotgun/shell"));
}

}  // namespace
}  // namespace vt::test
