// The on-screen buttons of the hands and the advertising count of the pick-up button.
#include "HandsFixture.h"
#include "items/SeeObjects.h"
#include "platform/admediation/AdMediation.h"

namespace vt::test {
namespace {

class ButtonsTest : public HandsTest {
protected:
    // Both numbers are static and outlive the fixture's world; without this reset the limit of 3
    // set below would carry over into the next test.
    void TearDown() override {
        SeeObjects::counter = 0;
        SeeObjects::maxCounter = 12;
        HandsTest::TearDown();
    }
    // The button stays up while the ray rests on a use place (with empty hands a press
    // there only names what is missing).
    void showPickUpButton() {
        aimAt("Loose/Cable");
        frame();
        ASSERT_TRUE(obj("Screen/PickUpButton")->activeSelf());
    }
};

TEST_F(ButtonsTest, ATapOnThePickUpButtonTakesTheTargetedItem) {
    aimAt("Loose/Hammer");
    frame();
    tap("Screen/PickUpButton");
    EXPECT_TRUE(hands->haveHammare);
    EXPECT_EQ(SeeObjects::counter, 1);
}

TEST_F(ButtonsTest, AHiddenButtonDoesNotReact) {
    obj("Screen/DropButton")->setActive(false);
    // The finger lands on the hidden button's inset; the two frames deliver the touch's begin and
    // then its end.
    const Vec2 p = obj("Screen/DropButton")->get<GuiElement>()->pixelInset.center();
    const int finger = input->beginTouch(p);
    input->endTouch(finger, p);
    frame(2);
    EXPECT_FALSE(hands->dropObject);
}

TEST_F(ButtonsTest, TheTwelfthCountedPressAsksForAnInterstitial) {
    showPickUpButton();
    // A running total that TearDown leaves alone, so it is compared with its value beforehand.
    const int before = AdMediation::interstitials;
    // With the limit at 12, the first tap gives 11 and no ad; the second reaches 12, asks for the
    // ad and puts the count back to 0.
    SeeObjects::counter = 10;
    tap("Screen/PickUpButton");
    EXPECT_EQ(SeeObjects::counter, 11);
    EXPECT_FALSE(logged("ShowInterstitial"));
    tap("Screen/PickUpButton");
    EXPECT_EQ(AdMediation::interstitials, before + 1);
    EXPECT_EQ(SeeObjects::counter, 0);
    EXPECT_TRUE(logged("ShowInterstitial"));
}

TEST_F(ButtonsTest, ALimitBelowTheCountAsksForNoMore) {
    showPickUpButton();
    const int before = AdMediation::interstitials;
    // Starting past the limit, the taps count 6, 7, 8 and never equal 3. A check for "at or above
    // the limit" would ask on the first tap and fail here.
    SeeObjects::counter = 5;
    SeeObjects::maxCounter = 3;
    for (int i = 0; i < 3; ++i) tap("Screen/PickUpButton");
    EXPECT_EQ(SeeObjects::counter, 8);
    EXPECT_EQ(AdMediation::interstitials, before);
}

TEST_F(ButtonsTest, DropIsATapAndPlaceIsATouchDown) {
    aimAt("Loose/Hammer");
    frame();
    tap("Screen/PickUpButton");
    ASSERT_TRUE(hands->haveHammare);
    obj("Screen/DropButton")->setActive(true);
    tap("Screen/DropButton");
    EXPECT_FALSE(hands->haveHammare);

    obj("Screen/PlaceButton")->setActive(true);
    const Vec2 p = obj("Screen/PlaceButton")->get<GuiElement>()->screenRect().center();
    const int finger = input->beginTouch(p);
    // The finger stays down through this frame, so the flag can come from the touch's begin alone.
    frame();
    EXPECT_TRUE(hands->placeObject) << "before the finger is lifted";
    input->endTouch(finger, p);
    frame();
}

TEST_F(ButtonsTest, DesktopKeysPressTheShownButtons) {
    aimAt("Loose/Hammer");
    frame();
    input->injectKey(Key::E, true);
    frame();
    // Press and release fall in separate frames, as with a tap; the count of 1 below shows that a
    // key press counts once.
    input->injectKey(Key::E, false);
    frame();
    EXPECT_TRUE(hands->haveHammare);
    EXPECT_EQ(SeeObjects::counter, 1);
    obj("Screen/DropButton")->setActive(true);
    input->injectKey(Key::Q, true);
    frame();
    input->injectKey(Key::Q, false);
    frame();
    EXPECT_FALSE(hands->haveHammare);
}

}  // namespace
}  // namespace vt::test
