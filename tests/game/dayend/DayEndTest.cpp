// The end of a day: caught in the open, by a deadly fall, in the prison cell and
// under a bed, on a small house with the real player rig and stand-ins for
// the parts that other subsystems bring.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/endDay.h"
#include "game/playerCaught.h"
#include "game/playerCaughtUnderBed.h"
#include "game/resetDay.h"
#include "game/startNewDay.h"
#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/playerCrawl.h"

namespace vt {
namespace {

// Fixed step of one sixtieth of a second, so the times measured below are whole numbers of frames
// and repeat from run to run.
constexpr float kDt = 1.0f / 60;

// ---------------------------------------------------------------- stand-ins

struct BrainProbe : Component {
    // Registered below as EnemyAIVettra. It has no behaviour of its own, so any flag that changes
    // was changed by a test or by the day-end code.
    bool playerHidingUnderBed = false, playerHidingInCoffin = false, playerHidingInCoffinBackyard = false,
         playerHidingInCar = false, hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false,
         hidingInCoffin4 = false, hidingInCoffinBY = false, hidingInCar = false, playerGetCaught = false,
         attackingPlayer = false, huntPlayer = false, playerFallDeath = false, playerInHole = false,
         playerInPrison = false, prisondoorClosed = false, playerCaughtLastTime = false, ragdollSpawn = false,
         vettraLookUnderBed = false;
};
// Takes the place of pickUp. dropObject is lowered again before the morning, so a look at the end
// cannot tell that it was ever up; the count kept by update can.
struct HandsProbe : Component {
    bool playerTaken = false, dropObject = false;
    int drops = 0;  // frames in which a drop was pending
    void update() override { drops += dropObject; }
};
// Sits on the same object as HandsProbe but has its own playerTaken, which must be cleared
// separately.
struct DoorsProbe : Component {
    bool playerTaken = false;
};
struct FlagProbe : Component {
    bool fadeDown = false, fadeUp = false, playerCaught = false, playerFallDead = false;
};
struct BackgroundProbe : FlagProbe {};
struct TeddyMusicProbe : FlagProbe {};
struct RestartProbe : FlagProbe {};
template <int N>
struct CallProbe : Component {
    // The number N serves only to make separate types; each one counts its own calls, which lets a
    // test demand exactly one caught sound or one clean-up.
    int calls = 0;
    void call() { ++calls; }
};
using CaughtSoundProbe = CallProbe<0>;
using BeartrapProbe = CallProbe<1>;
using FurnitureProbe = CallProbe<2>;
struct HideButtonProbe : Component {
    bool PlayerHiding = false;
};
// The first of three bed views; the other two inherit its fields and exist as types of their own
// so that each gets its own registered name.
struct EyesProbe : Component {
    bool lookAtVettra = false;
    Ref<CameraFollowExample> playerStopscript;
};
struct Eyes2Probe : EyesProbe {};
struct Eyes3Probe : EyesProbe {};

template <class T>
void registerUnlessKnown(const char* name, void (*describe)(TypeBuilder<T>&)) {
    if (!Registry::instance().byName(name)) registerComponent<T>(name, describe);
}

template <class T>
void describeEyes(TypeBuilder<T>& d) {
    // Written as a template because each registration needs a description for its own type,
    // although the fields are the same for all three eyes.
    d.field("lookAtVettra", &T::lookAtVettra);
    d.field("playerStopscript", &T::playerStopscript);
}

template <int N>
void registerCall(const char* name, const char* op) {
    // The describing lambda captures nothing, yet may use a static local; that is how the
    // operation's name reaches it. The static is set once per N, so each N must keep to one
    // operation name: a second name for the same N would be ignored.
    static const char* opName = op;
    if (Registry::instance().byName(name)) return;
    registerComponent<CallProbe<N>>(name, [](TypeBuilder<CallProbe<N>>& d) {
        d.field("calls", &CallProbe<N>::calls);
        d.op(opName, &CallProbe<N>::call);
    });
}

void registerStandIns() {
    registerUnlessKnown<BrainProbe>("EnemyAIVettra", [](TypeBuilder<BrainProbe>& d) {
        using B = BrainProbe;
        // Names paired with member pointers, so that one loop can describe the flags. A flag added
        // to BrainProbe needs a row here too, or it stays unknown by name.
        const std::pair<const char*, bool B::*> flags[] = {
            {"playerHidingUnderBed", &B::playerHidingUnderBed},
            {"playerHidingInCoffin", &B::playerHidingInCoffin},
            {"playerHidingInCoffinBackyard", &B::playerHidingInCoffinBackyard},
            {"playerHidingInCar", &B::playerHidingInCar},
            {"hidingUnderBed1", &B::hidingUnderBed1},
            {"hidingUnderBed2", &B::hidingUnderBed2},
            {"hidingUnderBed3", &B::hidingUnderBed3},
            {"hidingInCoffin4", &B::hidingInCoffin4},
            {"hidingInCoffinBY", &B::hidingInCoffinBY},
            {"hidingInCar", &B::hidingInCar},
            {"playerGetCaught", &B::playerGetCaught},
            {"attackingPlayer", &B::attackingPlayer},
            {"huntPlayer", &B::huntPlayer},
            {"playerFallDeath", &B::playerFallDeath},
            {"playerInHole", &B::playerInHole},
            {"playerInPrison", &B::playerInPrison},
            {"prisondoorClosed", &B::prisondoorClosed},
            {"playerCaughtLastTime", &B::playerCaughtLastTime},
            {"ragdollSpawn", &B::ragdollSpawn},
            {"vettraLookUnderBed", &B::vettraLookUnderBed},
        };
        for (auto& [name, member] : flags) d.field(name, member);
    });
    // Each description lists only the fields that its type has a use for here; the flags inherited
    // from FlagProbe but not described are not reachable by name.
    registerUnlessKnown<HandsProbe>("pickUp", [](TypeBuilder<HandsProbe>& d) {
        d.field("playerTaken", &HandsProbe::playerTaken);
        d.field("dropObject", &HandsProbe::dropObject);
    });
    registerUnlessKnown<DoorsProbe>("openDoors",
                                    [](TypeBuilder<DoorsProbe>& d) { d.field("playerTaken", &DoorsProbe::playerTaken); });
    registerUnlessKnown<BackgroundProbe>("backgroundSound", [](TypeBuilder<BackgroundProbe>& d) {
        d.field("fadeDown", &BackgroundProbe::fadeDown);
        d.field("fadeUp", &BackgroundProbe::fadeUp);
    });
    registerUnlessKnown<TeddyMusicProbe>("fadeUpDownTeddyMusic", [](TypeBuilder<TeddyMusicProbe>& d) {
        d.field("playerCaught", &TeddyMusicProbe::playerCaught);
    });
    registerUnlessKnown<RestartProbe>("vettraRestart", [](TypeBuilder<RestartProbe>& d) {
        d.field("playerFallDead", &RestartProbe::playerFallDead);
    });
    registerCall<0>("soundEffects", "playerCaught");
    registerCall<1>("playerInBeartrap", "playerHit");
    registerCall<2>("furnitureControlls", "cleanUp");
    registerUnlessKnown<HideButtonProbe>("hideButtonProbe", [](TypeBuilder<HideButtonProbe>& d) {
        d.field("PlayerHiding", &HideButtonProbe::PlayerHiding);
    });
    registerUnlessKnown<EyesProbe>("bedEyes", describeEyes<EyesProbe>);
    registerUnlessKnown<Eyes2Probe>("bedEyes2", describeEyes<Eyes2Probe>);
    registerUnlessKnown<Eyes3Probe>("bedEyes3", describeEyes<Eyes3Probe>);
}

// ---------------------------------------------------------------- the house

class DayEnd : public ::testing::Test {
protected:
    // Runs before the first SetUp, because the scene file can only be built once the component
    // names it uses are registered.
    static void SetUpTestSuite() { registerStandIns(); }

    void SetUp() override {
        // The sink writes into this fixture, so TearDown has to put the previous one back before
        // the fixture goes away. Lines are collected quietly and printed only for a failed test.
        previousSink_ = setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
        setLogToStderr(false);
        build();
    }
    // A fresh house (the tables of cases build one per case).
    void build() {
        // Class-wide values and preferences do not belong to the world; replacing the world alone
        // would carry them over from one case to the next.
        Registry::instance().resetClassValues();
        setPrefs(nullptr);
        // Destroys the old world first. The assignment alone would construct the new one while the
        // old one still existed.
        world.reset();
        world = std::make_unique<World>(VETTRA_SOURCE_DIR "/assets");
        // A fixed seed keeps the random choices the same in each run.
        world->random.seed(1);
        std::vector<LoadError> errors;
        const SceneFile* f =
            world->scenes().file(VETTRA_SOURCE_DIR "/tests/game/dayend/DayEnd.scene", errors);
        ASSERT_TRUE(f);
        auto built = buildScene(*world, *f);
        errors.insert(errors.end(), built.begin(), built.end());
        // The small house leaves out parts that the real components refer to, so complaints about
        // unset references are passed over. Any other loading error fails the test.
        for (auto& e : errors)
            if (e.message.find("is required but not set") == std::string::npos) ADD_FAILURE() << e.text();
        world->frame(kDt);
        // The player is up and about in the bedroom, Vettra right in front of him.
        obj("Player").setActive(true);
        world->frame(kDt);
    }
    void TearDown() override {
        if (HasFailure())
            for (auto& l : logLines) std::printf("log: %s\n", l.c_str());
        // The world goes while the sink is still in place, so whatever it logs on the way out
        // lands in logLines, which is still alive.
        world.reset();
        setLogSink(previousSink_);
        setLogToStderr(true);
    }

    // Rounded to whole frames like this, play(kDt) runs exactly one frame.
    void play(float seconds) {
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) world->frame(kDt);
    }
    // Plays until the condition holds (at most `limit` seconds); the time it took.
    float playUntil(const std::function<bool()>& done, float limit) {
        float t = 0;
        // The condition is looked at before each frame, so one that already holds costs no time
        // and returns 0. On a timeout the expectation fails, but the test goes on with the time
        // reached.
        while (!done() && t < limit) {
            world->frame(kDt);
            t += kDt;
        }
        EXPECT_TRUE(done()) << "not reached within " << limit << " s";
        return t;
    }

    Object& obj(std::string_view path) {
        // findAny also reaches inactive objects, which SetUp relies on when it wakes the player. A
        // wrong path throws, and the test fails with the path in the message instead of crashing
        // on a null pointer.
        Object* o = world->findAny(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    template <class T>
    T& probe(std::string_view path) {
        // Compares by dynamic_cast, so the first component of type T, or of a type derived from
        // it, is returned.
        for (auto& c : obj(path).components())
            if (auto* t = dynamic_cast<T*>(c.get())) return *t;
        throw std::runtime_error("no probe on " + std::string(path));
    }
    // These shortcuts look the object up anew at each call, so they stay correct after build() has
    // replaced the world. A reference kept across build() would dangle.
    BrainProbe& brain() { return probe<BrainProbe>("VettraParent"); }
    startNewDay& day() { return *obj("GameController").get<startNewDay>(); }
    endDay& dayEnd() { return *obj("GameController").get<endDay>(); }
    playerCaught& caught() { return *obj("Player").get<playerCaught>(); }
    FPSControllerNEW& controller() { return *obj("Player").get<FPSControllerNEW>(); }
    Camera& mainCamera() { return *obj("Player/CameraShakeAnim/Main Camera").get<Camera>(); }
    Animation& cameraClips() { return *obj("Player/CameraShakeAnim/Main Camera").get<Animation>(); }
    // Takes the parents into account: an active button under an inactive holder counts as not
    // active.
    bool active(std::string_view path) { return obj(path).activeInHierarchy(); }

    // What her catch sequence does: she takes the player.
    void vettraTakesPlayer() {
        // Only raises flags. startFOV asks for the zoom and vettraTakePlayer for the catch itself;
        // both are acted on in the frames that follow.
        brain().playerGetCaught = brain().attackingPlayer = brain().huntPlayer = true;
        caught().startFOV = true;
        caught().vettraTakePlayer = true;
    }
    // A day end has handed over to the next morning.
    bool nextMorning() { return day().daysCounter == 2; }

    std::unique_ptr<World> world;
    std::vector<std::string> logLines;

private:
    LogSink previousSink_;
};

// Compares each axis to within a thousandth, which leaves room for rounding in positions and
// angles.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The flag is raised again and again while the catch goes on: one caught
// sound, one day end, one new day, and everything put back for the morning.
TEST_F(DayEnd, ACatchEndsTheDayOnceWhileTheFlagStaysUp) {
    // Starts with nothing to drop, so that a count above zero later can only come from the catch.
    probe<HandsProbe>("Hands").dropObject = false;
    vettraTakesPlayer();
    float t = 0;
    for (; t < 1.5f; t += kDt) {  // far past the first run's end of 0.2 s
        caught().vettraTakePlayer = true;
        world->frame(kDt);
    }
    EXPECT_TRUE(dayEnd().enDayStart);
    // The flag was raised in about 90 frames, yet the sound was asked for once: soundPlaying and
    // the running day end must hold off the repeats.
    EXPECT_EQ(probe<CaughtSoundProbe>("SoundHolder").calls, 1);
    Object& eye = obj("Player/CameraShakeAnim");
    // The camera's parent must point at her eye to within one degree, wherever the player was
    // looking before.
    EXPECT_LT(angleDegrees(eye.forward(), obj("VettraParent/VettraEye").position() - eye.position()), 1);
    EXPECT_FALSE(active("JoystickParent"));
    EXPECT_FALSE(active("swipe"));
    EXPECT_FALSE(obj("Player/CameraShakeAnim/Main Camera").get<CameraFollowExample>()->enabled());
    EXPECT_TRUE(probe<HandsProbe>("Hands").playerTaken);
    EXPECT_GT(probe<HandsProbe>("Hands").drops, 0);  // what was held drops where he stands
    EXPECT_TRUE(probe<BackgroundProbe>("SoundHolder2").fadeDown);
    // The three speeds add up to 0 here and to 14 again in the morning (5 + 4 + 5), so the sum
    // shows that none was forgotten.
    EXPECT_EQ(controller().forwardSpeed + controller().backwardSpeed + controller().sidestepSpeed, 0);

    // 2 s, the black fade at speed 1, 3 s in the dark: the reset, about 6.2 s after the catch.
    t += playUntil([this] { return nextMorning(); }, 6);
    // The 1.5 s already played are part of t: 0.2 + 2 + 1 + 3 = 6.2 s from the catch, of which
    // about 4.7 s fall in the wait above.
    EXPECT_NEAR(t, 6.2f, 0.1f);
    // One more second gives a second, late day end time to show itself in the counters checked
    // next.
    play(1);
    EXPECT_FLOAT_EQ(day().daysCounter, 2);
    EXPECT_FALSE(dayEnd().enDayStart);
    EXPECT_EQ(probe<CaughtSoundProbe>("SoundHolder").calls, 1);
    EXPECT_EQ(probe<FurnitureProbe>("GameController").calls, 1);

    // The player object is moved to the bed while switched off; PlayerInBed stands in for him
    // until he gets up.
    EXPECT_FALSE(active("Player"));
    expectNear(obj("Player").position(), {17, 4.2f, 3.6f});
    EXPECT_TRUE(active("PlayerInBed"));
    EXPECT_TRUE(active("BlackScreen"));
    EXPECT_FLOAT_EQ(obj("BlackScreen").get<GuiTexture>()->color.a, 0.5f);
    expectNear(obj("VettraParent").position(), {26, -4.2f, 15.5f});
    expectNear(obj("VettraParent").eulerAngles(), {0, 180, 0});  // she keeps her facing
    EXPECT_TRUE(active("VettraParent"));
    // Her object is active again but her brain is off, so she stands at her starting place without
    // hunting.
    EXPECT_FALSE(brain().enabled());
    EXPECT_FALSE(brain().playerGetCaught || brain().attackingPlayer || brain().huntPlayer);
    // A flag left up here would act on the next day: a pending drop, for instance, would take the
    // first item out of his hand.
    EXPECT_FALSE(probe<HandsProbe>("Hands").playerTaken || probe<HandsProbe>("Hands").dropObject);
    EXPECT_FALSE(probe<DoorsProbe>("Hands").playerTaken);
    EXPECT_FALSE(caught().soundPlaying);
    EXPECT_FLOAT_EQ(mainCamera().fieldOfView, 60);
    EXPECT_EQ(controller().forwardSpeed, 5);
    EXPECT_EQ(controller().backwardSpeed, 4);
    EXPECT_EQ(controller().sidestepSpeed, 5);
    EXPECT_TRUE(obj("Player/CameraShakeAnim/Main Camera").get<CameraFollowExample>()->enabled());
    EXPECT_FALSE(active("JoystickParent") || active("CrouchButtonParent") || active("OptionButton") ||
                 active("mittPrick"));
    EXPECT_TRUE(active("DropButtonHolder") && active("ShootButtonHolder"));
    EXPECT_FALSE(active("CoffinButton1") || active("CarButton") || active("BastuSteam"));
    EXPECT_TRUE(active("TrapButton") && active("TrapBar"));
    EXPECT_TRUE(probe<BackgroundProbe>("Sound1").fadeDown && probe<BackgroundProbe>("Sound3").fadeDown);
    EXPECT_TRUE(probe<BackgroundProbe>("Sound2").fadeUp);
    EXPECT_TRUE(obj("PlayerInBed/BedCamHolder").get<Animation>()->isPlaying("PlayerInBed"));
    EXPECT_FLOAT_EQ(obj("PlayerInBed/BedCamHolder").get<Animation>()->state("PlayerInBed").speed, -50);
}

// The plain catch hands over after 0.2 s; the striking one first lets her blow
// land and shows the death clip (0.8 s), then waits the same 0.2 s.
TEST_F(DayEnd, TheStrikingCatchShowsTheDeathClipBeforeTheDayEnds) {
    struct Case {
        bool lastTime;
        float handOver;
    };
    for (const Case c : {Case{false, 0.2f}, Case{true, 1.0f}}) {
        SCOPED_TRACE(c.lastTime);
        // Replaces the house made by SetUp, so that neither case inherits a clip or flag from the
        // other.
        build();
        brain().playerCaughtLastTime = c.lastTime;
        vettraTakesPlayer();
        const float t = playUntil([this] { return dayEnd().enDayStart; }, 2);
        EXPECT_NEAR(t, c.handOver, 4 * kDt);  // each pause may end a frame late
        // In the striking case the death clip is still showing at hand-over; in the plain one it
        // must not have been started.
        EXPECT_EQ(cameraClips().isPlaying("PlayerDie"), c.lastTime);
        // The request is used up by the time the day end starts, otherwise the same catch could be
        // taken up again.
        EXPECT_FALSE(caught().vettraTakePlayer);
    }
}

// The view zooms in on her to 30 degrees, on every day's catch.
TEST_F(DayEnd, TheViewZoomsInOnEachCatch) {
    // Both catches happen in the same world on purpose: the second works only if the morning has
    // put the zoom back to its start.
    for (int catchNo = 1; catchNo <= 2; ++catchNo) {
        SCOPED_TRACE(catchNo);
        vettraTakesPlayer();
        play(0.25f);
        // At 100 degrees a second the view has gone from 60 to 35; the margin of 2 covers one
        // frame's step of about 1.7.
        EXPECT_NEAR(mainCamera().fieldOfView, 60 - 100 * 0.25f, 2);
        play(0.25f);
        // 30 is passed after 0.3 s. The last step may overshoot a little, hence at most 30 and not
        // exactly 30.
        EXPECT_LE(mainCamera().fieldOfView, 30);
        EXPECT_FALSE(caught().startFOV);
        // Waiting for the flag to fall works because it is already up: the hand-over came at 0.2 s
        // and half a second has been played.
        playUntil([this] { return !dayEnd().enDayStart; }, 8);
        EXPECT_FLOAT_EQ(mainCamera().fieldOfView, 60);
        // The morning leaves the player switched off; this gets him out of bed so that he can be
        // caught again.
        obj("Player").setActive(true);
        world->frame(kDt);
    }
    EXPECT_FLOAT_EQ(day().daysCounter, 3);
}

// Falling to death: the blood flash, the death clip, the day end; lying knocked
// out, Vettra is told to come back at once.
TEST_F(DayEnd, AFallEndsTheDayAndWakesAKnockedOutVettra) {
    for (const bool knockedOut : {false, true}) {
        SCOPED_TRACE(knockedOut);
        build();
        brain().ragdollSpawn = knockedOut;
        // He crouches first, so that the check below shows the fall undoing it.
        obj("CrouchButtonParent/PlayerHukarSigButton").get<playerCrawl>()->crouch();
        // The checks that follow come before any frame is played: the trap release, clip, buttons
        // and wake-up call must happen inside this call.
        caught().fallingDead();
        EXPECT_EQ(probe<BeartrapProbe>("GameController").calls, 1);
        EXPECT_TRUE(cameraClips().isPlaying("PlayerDie"));
        EXPECT_FALSE(obj("CrouchButtonParent/PlayerHukarSigButton").get<playerCrawl>()->PlayerHukarSig);
        EXPECT_TRUE(active("CoffinButton1"));  // the fall leaves the coffin and car buttons alone
        EXPECT_FALSE(active("AllBedButtons/bedButton1"));
        // vettraRestart is told of the fall only when she lies as a ragdoll; with her on her feet
        // the flag stays down.
        EXPECT_EQ(probe<RestartProbe>("GameController").playerFallDead, knockedOut);
        const float t = playUntil([this] { return dayEnd().enDayStart; }, 1);
        EXPECT_NEAR(t, 0.2f, 2 * kDt);
        // The caught sound belongs to her catch and stays silent for a fall.
        EXPECT_EQ(probe<CaughtSoundProbe>("SoundHolder").calls, 0);
        playUntil([this] { return nextMorning(); }, 7);
    }
}

// Caught while shut in the cell: the cell is open again the next day and its
// door has lost its tag.
TEST_F(DayEnd, ACatchInThePrisonCellOpensIt) {
    // Both flags describe him as locked in; the reset must clear them along with the cell's
    // objects, or the next day would begin with him still counted as a prisoner.
    brain().playerInPrison = brain().prisondoorClosed = true;
    vettraTakesPlayer();
    playUntil([this] { return nextMorning(); }, 8);
    EXPECT_FALSE(brain().playerInPrison || brain().prisondoorClosed);
    EXPECT_FALSE(active("Prison/cameraSee") || active("Prison/prisonDoorTrigger") ||
                 active("Prison/prisonGallerColliders"));
    // The bars' own collider is switched on while the separate prisonGallerColliders object goes
    // off.
    EXPECT_TRUE(obj("Prison/prisonGaller").get<BoxCollider>()->enabled());
    EXPECT_EQ(obj("Prison/prisonDoor").tag(), "Untagged");
}

TEST_F(DayEnd, SprungBearTrapsAreGoneTheNextDayUnsprungOnesStay) {
    for (const char* name : {"Sprung1", "Sprung2", "Waiting"}) {
        Object* trap = world->create(name);
        // The tag, not the name, decides: the two sprung traps carry BearTrapActivated and the
        // waiting one keeps BearTrap.
        trap->setTag(std::string(name).starts_with("Sprung") ? "BearTrapActivated" : "BearTrap");
    }
    vettraTakesPlayer();
    playUntil([this] { return nextMorning(); }, 8);
    // One more frame lets the removal take effect before the traps are looked up.
    play(kDt);
    EXPECT_EQ(world->find("Sprung1"), nullptr);
    EXPECT_EQ(world->find("Sprung2"), nullptr);
    EXPECT_NE(world->find("Waiting"), nullptr);
    // The list still has its two entries after the traps are gone, which shows that the waiting
    // trap was never collected.
    EXPECT_EQ(dayEnd().beartraps.size(), 2u);
}

// Found under bed 2: black within 1.7 s and the fade, the view turned back to
// its resting angle, the player out from under the bed for a moment (what he
// holds drops there) and then in bed like after any catch.
TEST_F(DayEnd, UnderTheBedTheViewTurnsBackAndThePlayerWakesInBed) {
    // Lies under bed 2 by hand: the player is off, the bed's camera on and turned to 40 degrees,
    // its follow script off and the hiding flags up. Each of these has to be undone by the day
    // end.
    obj("Player").setActive(false);
    obj("bedCam2Holder").setActive(true);
    obj("bedCam2Holder/BedCam2").setLocalEulerAngles({0, 40, 0});
    probe<Eyes2Probe>("bedCam2Holder/BedCam2").lookAtVettra = true;
    obj("bedCam2Holder/BedCam2").get<CameraFollowExample>()->setEnabled(false);
    probe<HideButtonProbe>("AllBedButtons/bedButton2").PlayerHiding = true;
    brain().vettraLookUnderBed = brain().playerHidingUnderBed = brain().hidingUnderBed2 = true;
    world->frame(kDt);

    obj("GameController").get<playerCaughtUnderBed>()->EndDayUnderBed();
    auto black = [this] { return obj("BlackScreen").get<GuiTexture>()->color.a >= 0.5f; };
    // 1.7 s of waiting plus half a second of fade make 2.2 s until the black screen covers the
    // view.
    EXPECT_NEAR(playUntil(black, 3), 1.7f + 0.5f, 0.05f);  // alpha 0..1 at speed 1 covers at half way
    EXPECT_TRUE(probe<TeddyMusicProbe>("SoundHolder2").playerCaught);

    // He is switched on only briefly between leaving the bed and waking. The state is checked at
    // this very moment, because by the morning he is off again.
    playUntil([this] { return active("Player"); }, 4);
    EXPECT_FALSE(active("bedCam2Holder"));
    expectNear(obj("bedCam2Holder/BedCam2").localEulerAngles(), {0, 90, 0});
    EXPECT_FALSE(probe<Eyes2Probe>("bedCam2Holder/BedCam2").lookAtVettra);
    EXPECT_TRUE(obj("bedCam2Holder/BedCam2").get<CameraFollowExample>()->enabled());
    EXPECT_FALSE(probe<HideButtonProbe>("AllBedButtons/bedButton2").PlayerHiding);
    EXPECT_FALSE(active("AllBedButtons/bedButton2"));
    // The drop has been asked for while he stands in the room, and must be settled again before
    // the morning, as checked further down.
    EXPECT_TRUE(probe<HandsProbe>("Hands").dropObject);

    playUntil([this] { return nextMorning(); }, 1);
    EXPECT_FALSE(active("Player"));
    expectNear(obj("Player").position(), {17, 4.2f, 3.6f});
    expectNear(obj("VettraParent").position(), {26, -4.2f, 15.5f});
    EXPECT_TRUE(active("PlayerInBed"));
    EXPECT_FALSE(brain().enabled());
    EXPECT_FALSE(brain().vettraLookUnderBed || brain().playerHidingUnderBed || brain().hidingUnderBed2);
    // Nothing is left pending: the first item taken tomorrow stays in the hand.
    EXPECT_FALSE(probe<HandsProbe>("Hands").dropObject || probe<HandsProbe>("Hands").playerTaken);
    EXPECT_FALSE(active("DropButtonHolder/DropButton"));
    EXPECT_EQ(probe<FurnitureProbe>("GameController").calls, 1);
    // Time for a second end of the day, which would raise the counter to 3.
    play(1);
    EXPECT_FLOAT_EQ(day().daysCounter, 2);
}

// Whichever way the day ends first, it ends once.
TEST_F(DayEnd, TheTwoDayEndsDoNotBothRun) {
    vettraTakesPlayer();
    playUntil([this] { return dayEnd().enDayStart; }, 1);
    // Comes while the catch's day end is running. The shared enDayStart flag is up, so this call
    // must do nothing.
    obj("GameController").get<playerCaughtUnderBed>()->EndDayUnderBed();
    playUntil([this] { return !dayEnd().enDayStart; }, 8);
    // Some 9 s have now passed since the ignored call, longer than an under-bed end takes, so a
    // hidden second run would have shown in the counters.
    play(3);
    EXPECT_FLOAT_EQ(day().daysCounter, 2);
    EXPECT_EQ(probe<FurnitureProbe>("GameController").calls, 1);

    // And the other way round: a catch while the under-bed end runs is ignored.
    obj("GameController").get<playerCaughtUnderBed>()->EndDayUnderBed();
    play(0.5f);
    EXPECT_TRUE(dayEnd().enDayStart);
    // The reverse order: the ordinary end is called while the under-bed one holds the flag.
    dayEnd().EndDay();
    play(7);
    // One for the start and one for each of the two ends that really ran; a second run in either
    // half would make it 4 or more.
    EXPECT_FLOAT_EQ(day().daysCounter, 3);
    EXPECT_FALSE(dayEnd().enDayStart);
}

// ---------------------------------------------------------------- the doors

// Every door, drawer and cupboard door gets its own closing clip; one that is
// missing does not keep the others open.
TEST(DayEndDoors, ResetDaysPlaysEachClosingClip) {
    World world;
    auto& reset = *world.create("GameController")->add<resetDay>();
    // closings() pairs each door's field name with a pointer to the member that holds it, so the
    // loop fills the doors without naming them.
    for (const auto& c : resetDay::closings()) {
        // door7 stays unset, and the doors listed after it must still be closed.
        if (std::string_view(c.field) == "door7") continue;  // not built yet
        // Named after its field, which is how the table below finds the door again.
        Object* door = world.create(c.field);
        auto* anim = door->add<Animation>();
        // Each door gets all twelve clips, not just its own, so a door given the wrong clip would
        // play it and be caught.
        for (const char* clip : {"InnerdoorClose", "SmallDoorClose", "Garde1Close", "Loda1Close", "Loda2Close",
                                 "KylClose", "KitchenDoor1Close", "KitchenDoor2Close", "VitrindoorVRLClose",
                                 "VitrindoorVRRClose", "VitrindoorHallLClose", "VitrindoorHallClose"})
            anim->addClip(std::make_shared<Clip>(clip));
        reset.*c.door = door;
    }
    reset.resetDays();

    // Spelled out by hand rather than taken from closings(), so a wrong clip in that table cannot
    // confirm itself.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"door1", "InnerdoorClose"},       {"door4", "InnerdoorClose"},      {"door5", "SmallDoorClose"},
        {"door6", "SmallDoorClose"},       {"door10", "SmallDoorClose"},     {"door8", "Garde1Close"},
        {"door9", "Garde1Close"},          {"loda1", "Loda1Close"},          {"loda2", "Loda1Close"},
        {"loda11", "Loda1Close"},          {"loda12", "Loda1Close"},         {"loda3", "Loda2Close"},
        {"loda10", "Loda2Close"},          {"kylDoor", "KylClose"},          {"kitchenDoor1", "KitchenDoor1Close"},
        {"kitchenDoor4", "KitchenDoor1Close"}, {"kitchenDoor5", "KitchenDoor2Close"},
        {"kitchenDoor6", "KitchenDoor2Close"}, {"vitrinDoor1", "VitrindoorVRLClose"},
        {"vitrinDoor2", "VitrindoorVRRClose"}, {"vitrinDoor3", "VitrindoorHallLClose"},
        {"vitrinDoor4", "VitrindoorHallClose"},
    };
    for (auto& [door, clip] : expected) {
        SCOPED_TRACE(door);
        Animation& anim = *world.find(door)->get<Animation>();
        EXPECT_TRUE(anim.isPlaying(clip));
        int playing = 0;
        // Counts the clips running at once; exactly one means that no other clip was started
        // beside the right one.
        for (auto& s : anim.states()) playing += s->playing();
        EXPECT_EQ(playing, 1);
    }
    // Goes over the whole table, including the doors not listed above. The unset door7 gives null
    // and is skipped, and the 32 that remain must each be playing a clip.
    int closing = 0;
    for (const auto& c : resetDay::closings())
        if (Object* o = (reset.*c.door).tryGet()) closing += o->get<Animation>()->isPlaying();
    EXPECT_EQ(closing, 32);
}

}  // namespace
}  // namespace vt
