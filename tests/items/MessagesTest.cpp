// The item messages and their 3-second timer.
#include "HandsFixture.h"

namespace vt::test {
namespace {

class MessagesTest : public HandsTest {
protected:
    // Rounded to a whole number of frames: 2.9 s is 174 frames, and float error could otherwise
    // cut one off.
    void runSeconds(float s) { frame(int(std::lround(s / kFrame))); }
};

TEST_F(MessagesTest, ANewMessageReplacesTheShownOneAndRestartsTheTime) {
    hands->showMessage(&pickUp::NeedhammerText);
    EXPECT_TRUE(shown("Screen/NeedhammerText"));
    EXPECT_TRUE(hands->textTimerOnOff);
    runSeconds(2);
    // The first message would have expired 1 s from here. Restarted at 0, the time lets the second
    // one last through 2.9 s and end before 3.1.
    hands->showMessage(&pickUp::NeedsafeKeyText);
    EXPECT_FALSE(shown("Screen/NeedhammerText"));
    EXPECT_FLOAT_EQ(hands->textTimer, 0);

    runSeconds(2.9f);
    EXPECT_TRUE(shown("Screen/NeedsafeKeyText"));
    runSeconds(0.2f);
    EXPECT_FALSE(shown("Screen/NeedsafeKeyText"));
    EXPECT_FALSE(hands->textTimerOnOff);
    EXPECT_FLOAT_EQ(hands->textTimer, 0);
}

TEST_F(MessagesTest, WeaponHintsJoinTheShownMessageWithoutRestartingTheTime) {
    hands->showMessage(&pickUp::NeedhammerText);
    runSeconds(2);
    for (auto hint : {&pickUp::NeedCrossbowText, &pickUp::NeedShotgunText, &pickUp::ShotgunLoadedText}) {
        hands->showMessage(hint);
        EXPECT_TRUE(shown("Screen/NeedhammerText"));
        EXPECT_GT(hands->textTimer, 1.9f);
    }
    // At 3.1 s after the hammer message everything goes together, though the hints have been up
    // for just 1.1 s.
    runSeconds(1.1f);
    EXPECT_FALSE(shown("Screen/NeedhammerText"));
    EXPECT_FALSE(shown("Screen/NeedCrossbowText"));
    EXPECT_FALSE(shown("Screen/NeedShotgunText"));
    EXPECT_FALSE(shown("Screen/ShotgunLoadedText"));
}

// The escape sequence shows its text and starts the timer itself.
TEST_F(MessagesTest, TheTimerAlsoHidesTheEscapeText) {
    obj("Screen/CantopenDoorYetText")->setActive(true);
    // showMessage replaces the message it showed before but leaves this text up; the timer's end
    // takes it down.
    hands->showMessage(&pickUp::NeedhammerText);
    EXPECT_TRUE(shown("Screen/CantopenDoorYetText"));
    hands->textTimerOnOff = true;
    runSeconds(3.1f);
    EXPECT_FALSE(shown("Screen/CantopenDoorYetText"));
}

TEST_F(MessagesTest, TheMelonHintComesOnlyTheFirstTime) {
    hands->showMessage(&pickUp::NeedhammerText);
    runSeconds(1);
    take("Loose/Melon");
    EXPECT_TRUE(hands->havemelon);
    EXPECT_TRUE(shown("Screen/somethingInsideMelonText"));
    EXPECT_TRUE(shown("Screen/NeedhammerText")) << "the hint joins what is shown";
    // Unlike the weapon hints, this one restarts the time, which stood at 1 s.
    EXPECT_LT(hands->textTimer, 0.1f);
    EXPECT_TRUE(hands->haveSeenMelonText);

    // Dropping leaves a copy named Melon(Clone), taken again below. The wait outlasts the hint, so
    // one shown afterwards would have to come from the second pick-up.
    hands->dropObject = true;
    runSeconds(3.5f);
    ASSERT_FALSE(shown("Screen/somethingInsideMelonText"));
    take("Melon(Clone)");
    EXPECT_TRUE(hands->havemelon);
    EXPECT_FALSE(shown("Screen/somethingInsideMelonText"));
}

}  // namespace
}  // namespace vt::test
