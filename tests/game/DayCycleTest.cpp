// The day cycle played on the game controller's own part, with stand-ins for
// the player rig, the enemy and the sound holders that other parts bring.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdValues.h"
#include "ads/MyData.h"
#include "game/playerDead.h"
#include "game/startNewDay.h"
#include "platform/admediation/AdMediation.h"
#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/Store.h"
#include "player/saveSensitivityData.h"

namespace vt {
namespace {

// One simulated frame. Tests step the world by this amount and express their tolerances as
// multiples of it.
constexpr float kDt = 1.0f / 60;

// Stand-ins for components other parts own, registered under their names when
// this test runs without them.
struct EnemyProbe : Component {
    // The starting values differ from those a new morning must write (timerBed 7 against 0,
    // bastuTimer 0 against 15, the flags true against false), so the day two test can tell a reset
    // field from one that was never touched.
    float timerBed = 7, bastuTimer = 0, bastuDoorTimer = 0;
    bool playerNearVettra = true, playerHaveTeddy = true, playerHiding = true, vettraInBastu = true,
         bastuTimeOff = true;
};
// Starts at 12 because the day two test expects 200; an equal start would prove nothing.
struct EyeProbe : Component {
    float seeRange = 12;
};
struct SoundProbe : Component {
    bool fadeUp = false;
};
struct DayFlagsProbe : Component {
    bool day2 = false, day3 = false;
};
// Gives the same two flags a C++ type of their own for the second registration, so the player's
// flags and the footsteps' flags are separate component types.
struct FootstepsProbe : DayFlagsProbe {};

// A name that is already registered keeps its component, so the same tests run against the real
// one. That works because they reach these components by registered name and field name, not by
// C++ type.
template <class T>
void registerUnlessKnown(const char* name, void (*describe)(TypeBuilder<T>&)) {
    if (!Registry::instance().byName(name)) registerComponent<T>(name, describe);
}

void registerStandIns() {
    registerUnlessKnown<EnemyProbe>("EnemyAIVettra", [](TypeBuilder<EnemyProbe>& d) {
        d.field("timerBed", &EnemyProbe::timerBed);
        d.field("bastuTimer", &EnemyProbe::bastuTimer);
        d.field("bastuDoorTimer", &EnemyProbe::bastuDoorTimer);
        d.field("playerNearVettra", &EnemyProbe::playerNearVettra);
        d.field("playerHaveTeddy", &EnemyProbe::playerHaveTeddy);
        d.field("playerHiding", &EnemyProbe::playerHiding);
        d.field("vettraInBastu", &EnemyProbe::vettraInBastu);
        d.field("bastuTimeOff", &EnemyProbe::bastuTimeOff);
    });
    registerUnlessKnown<EyeProbe>("EnemyEye", [](TypeBuilder<EyeProbe>& d) { d.field("seeRange", &EyeProbe::seeRange); });
    registerUnlessKnown<SoundProbe>("backgroundSound",
                                    [](TypeBuilder<SoundProbe>& d) { d.field("fadeUp", &SoundProbe::fadeUp); });
    registerUnlessKnown<DayFlagsProbe>("FPSControllerNEW", [](TypeBuilder<DayFlagsProbe>& d) {
        d.field("day2", &DayFlagsProbe::day2);
        d.field("day3", &DayFlagsProbe::day3);
    });
    registerUnlessKnown<FootstepsProbe>("Footsteps", [](TypeBuilder<FootstepsProbe>& d) {
        d.field("day2", &FootstepsProbe::day2);
        d.field("day3", &FootstepsProbe::day3);
    });
}

class DayCycle : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the names are known by the time load() builds a
    // scene that mentions them.
    static void SetUpTestSuite() { registerStandIns(); }

    void SetUp() override {
        // Class values outlive a world, and the tests count from their starting values. load()
        // does not repeat this reset, which lets a test set class values first and load
        // afterwards, as OwnPromotionEveryThirdNewDay does.
        Registry::instance().resetClassValues();
        // Drops what was stored before. Tests that load several times call this again between
        // cases, or a number such as randomNR would carry over into the next case.
        setPrefs(nullptr);
        // The sink captures this fixture, so TearDown() must put the previous one back before the
        // fixture is destroyed.
        previousSink_ = setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
        setLogToStderr(false);
    }
    void TearDown() override {
        if (HasFailure())
            for (auto& l : logLines) std::printf("log: %s\n", l.c_str());
        // The world goes first, while the sink is still in place, so lines logged during its
        // destruction still land in logLines rather than in the previous sink.
        world.reset();
        setLogSink(previousSink_);
        setLogToStderr(true);
    }

    // Stores the given settings, builds the scene and runs one frame. The settings must be stored
    // first because the part reads them as it starts; tests check the outcome straight after this
    // call. Calling it again replaces the world but keeps the stored settings.
    void load(std::initializer_list<std::pair<const char*, int>> stored = {}) {
        for (auto& [key, value] : stored) prefs().setInt(key, value);
        // Destroys the old world before the new one is constructed; the assignment alone would
        // have both alive for a moment.
        world.reset();
        world = std::make_unique<World>(VETTRA_SOURCE_DIR "/assets");
        // A fixed seed makes the random draws, such as the place of the painting piece, repeat
        // from run to run.
        world->random.seed(1);
        std::vector<LoadError> errors;
        const SceneFile* f = world->scenes().file(VETTRA_SOURCE_DIR "/tests/game/DayCycle.scene", errors);
        ASSERT_TRUE(f);
        auto built = buildScene(*world, *f);
        // Errors from reading and from building go into one list, so the filter below judges both
        // alike.
        errors.insert(errors.end(), built.begin(), built.end());
        // The stand-ins carry the real components where those are built; what
        // the part needs from the rest of the house (the day end points at rooms,
        // doors and Vettra) is checked on the whole house by the scene checker.
        const auto outsideThisTest = [](const LoadError& e) {
            for (const char* m : {"is required but not set", "resolves to nothing", "unknown component"})
                if (e.message.find(m) != std::string::npos) return true;
            // Matches messages that say an object lacks a component. Both the middle and the
            // ending are checked, so another message that merely contains the first words still
            // fails the test.
            return e.message.find("' has no ") != std::string::npos && e.message.ends_with(" component");
        };
        for (auto& e : errors)
            if (!outsideThisTest(e)) ADD_FAILURE() << e.text();
        world->frame(kDt);
    }

    void play(float seconds) {
        // Rounds to the nearest frame: 0.2 s gives 12. Plain truncation could lose a frame when
        // the division lands just under a whole number.
        const int frames = int(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) world->frame(kDt);
    }
    // Plays until the condition holds (at most `limit` seconds); the time it took.
    float playUntil(const std::function<bool()>& done, float limit) {
        // The condition is tested before each frame, so one that already holds costs no frames and
        // returns 0. Reaching the limit records a failure but does not stop the calling test.
        float t = 0;
        while (!done() && t < limit) {
            world->frame(kDt);
            t += kDt;
        }
        EXPECT_TRUE(done()) << "not reached within " << limit << " s";
        return t;
    }

    // Finds inactive objects as well, which active() depends on. A missing object throws, and the
    // test framework reports that as a failure of the test instead of a null dereference.
    Object& obj(std::string_view path) {
        Object* o = world->findAny(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    // An object that is switched on still counts as inactive here while one of its parents is off.
    bool active(std::string_view path) { return obj(path).activeInHierarchy(); }
    startNewDay& day() { return *world->findComponent<startNewDay>(true); }
    // Reads the text's alpha if there is a text, otherwise the texture's. The object must have one
    // of the two, since the texture is dereferenced unchecked.
    float alpha(std::string_view path) {
        Object& o = obj(path);
        if (auto* t = o.get<GuiText>()) return t->color.a;
        return o.get<GuiTexture>()->color.a;
    }
    std::string field(std::string_view path, std::string_view type, std::string_view name) {
        Component* c = obj(path).getByType(type);
        return c->type()->field(name)->format(*c);
    }
    int linesWith(std::string_view text) const {
        int n = 0;
        // Adds 1 for each line that contains the text, however often it occurs within that line.
        for (auto& l : logLines) n += l.find(text) != std::string::npos;
        return n;
    }

    // Through the first morning until the controls are handed over.
    void playFirstDay() { playUntil([this] { return active("CrouchButtonParent"); }, 25); }
    // What the day end leaves behind when it hands over to the new day: the
    // player back in bed behind the black screen, the controls away.
    void newDay() {
        obj("Player").setActive(false);
        obj("PlayerInBed").setActive(true);
        obj("BlackScreen").setActive(true);
        // Half alpha is where the overlay's clearing starts; the bound on blackAtClear in the
        // first morning's test uses the same half.
        obj("BlackScreen").get<GuiTexture>()->color.a = 0.5f;
        for (const char* o : {"JoystickParent", "CrouchButtonParent", "OptionButton", "mittPrick", "AllBedButtons"})
            obj(o).setActive(false);
        // She is switched off so that finding her enabled later proves the morning did it. The
        // check for null serves MissingEnemyIsLoggedOnceAndTheDaysGoOn, which destroys this
        // component.
        if (Component* enemy = obj("Vettra").getByType("EnemyAIVettra")) enemy->setEnabled(false);
        day().newDay();
    }
    // Needs load() first, since the template comes from that world's scenes. The instance is
    // called "Teddy(Clone)" and has no rotation, as the quaternion takes w first.
    Object* dropTeddy(Vec3 where) {
        const Template* tpl = world->scenes().findTemplate("Teddy");
        return world->instantiate(*tpl, where, Quat(1, 0, 0, 0));
    }

    std::unique_ptr<World> world;
    std::vector<std::string> logLines;

private:
    LogSink previousSink_;
};

// The first morning's schedule: 5 s of darkness, the title in (scene speed 1)
// and out (speed 1) with 2 s between, the overlay clearing at speed 0.5, 6 s
// in bed, then the joystick in over 1 s. Each wait may end a frame late.
TEST_F(DayCycle, FirstMorningFollowsItsSchedule) {
    load();
    EXPECT_FLOAT_EQ(day().daysCounter, 1);
    EXPECT_TRUE(active("AllTexts"));
    EXPECT_TRUE(active("BlackScreen"));
    EXPECT_TRUE(active("PlayerInBed"));
    EXPECT_FALSE(active("Player"));

    struct Moment {
        const char* what;
        std::function<bool()> seen;
        float expected;
        float at = -1;
    };
    // The expected times add up the schedule: 5 s dark, 5 + 1 = 6 title in, 6 + 2 + 1 = 9 title
    // out, 9 + 1 / 0.5 = 11 screen clear, 11 + 6 = 17 up, 17 + 1 = 18 controls. A moment that is
    // never seen keeps -1 and fails the comparison.
    std::vector<Moment> moments = {
        {"title starts", [&] { return alpha("AllTexts/Day1Text") > 0; }, 5},
        {"interstitial", [&] { return AdMediation::interstitials == 1; }, 6},
        {"title gone", [&] { return !active("AllTexts"); }, 9},
        {"climbing out", [&] { return active("KliverUrBedLjud"); }, 9},
        {"screen clear", [&] { return !active("BlackScreen"); }, 11},
        {"player up", [&] { return active("Player") && !active("PlayerInBed"); }, 17},
        {"controls", [&] { return active("CrouchButtonParent") && active("OptionButton") && active("mittPrick"); }, 18},
    };
    float titleAtInterstitial = -1, blackAtClear = -1;
    for (float t = kDt; t < 20; t += kDt) {
        world->frame(kDt);
        for (auto& m : moments)
            if (m.at < 0 && m.seen()) {
                // Only the first frame in which the moment is seen counts. The expected time also
                // serves as a key below: 6 picks the title's last alpha, 11 the overlay's, so
                // changing those numbers in the table means changing them here.
                m.at = t;
                if (m.expected == 6) titleAtInterstitial = alpha("AllTexts/Day1Text");
                if (m.expected == 11) blackAtClear = alpha("BlackScreen");
            }
    }
    // Eight frames, about 0.13 s, leave room for the late frames that add up over the consecutive
    // waits.
    for (auto& m : moments) EXPECT_NEAR(m.at, m.expected, 8 * kDt) << m.what;

    // Fades end as soon as t reaches 1 and keep the last value they wrote.
    EXPECT_LT(titleAtInterstitial, 1.0f);
    // At speed 1 the title gains 1/60 a frame, so its last written value lies within two frames of
    // 1, above about 0.967.
    EXPECT_GT(titleAtInterstitial, 1.0f - 2 * kDt);
    EXPECT_GT(blackAtClear, 0.0f);
    // The overlay starts at 0.5 and clears at speed 0.5, so two frames are worth 0.5 * 0.5 * 2/60,
    // about 0.0083; no more than that may remain.
    EXPECT_LE(blackAtClear, 0.5f * 0.5f * 2 * kDt);

    EXPECT_FLOAT_EQ(alpha("JoystickParent/Joystick"), 0.5f);
    EXPECT_FLOAT_EQ(alpha("JoystickParent/JoystickRing"), 0.5f);
    EXPECT_TRUE(obj("Vettra").getByType("EnemyAIVettra")->enabled());
    EXPECT_FALSE(active("KliverUrBedLjud"));
    EXPECT_TRUE(active("MusicHolder"));
    EXPECT_FALSE(active("AllBedButtons")) << "the first morning leaves the bed buttons as they are";
    EXPECT_EQ(field("SoundHolder2", "backgroundSound", "fadeUp"), "true");
    EXPECT_TRUE(obj("PlayerInBed/BedCamHolder").get<Animation>()->isPlaying("PlayerInBed"));
}

TEST_F(DayCycle, FirstMorningSetsTheHouseUpFromTheStoredSettings) {
    struct Case {
        int diff, fogExtreme, fogOption, music, slide;
        bool floors, floorsExtreme, painting, fog;
        float density;
        bool musicOn;
        float sensitivity;
    };
    // A slide value of 0 is replaced by 150, which is also written back, while 320 is kept. A
    // music value of 1 means silence. The fog option gives density 0.15 and the extreme setting
    // 0.25.
    const Case cases[] = {
        {0, 0, 0, 0, 0, true, false, true, false, 0, true, 150},
        {1, 0, 1, 1, 320, false, false, true, true, 0.15f, false, 320},
        {2, 0, 0, 0, 0, true, false, false, false, 0, true, 150},
        {3, 1, 0, 0, 0, false, true, false, true, 0.25f, true, 150},
        {7, 0, 0, 0, 0, true, false, false, false, 0, true, 150},  // the scene's own floors stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.diff));
        // SetUp() ran once for the whole table, so each row clears the settings and the static
        // slider value itself.
        setPrefs(nullptr);
        Registry::instance().resetClassValues();
        load({{"DiffData", c.diff}, {"fogOnExtreme", c.fogExtreme}, {"fogOnOff", c.fogOption},
              {"musikOnOff", c.music}, {"slideData", c.slide}});
        EXPECT_EQ(active("KnarrandeGolv"), c.floors);
        EXPECT_EQ(active("KnarrandeGolvExtreme"), c.floorsExtreme);
        EXPECT_EQ(active("tavla"), c.painting);
        // Exactly one of the three places is on when the painting is there, and its number must
        // equal the drawn one; without the painting none is on.
        int places = 0;
        for (int i = 1; i <= 3; ++i)
            if (active("tavelBitPlace" + std::to_string(i))) {
                ++places;
                EXPECT_FLOAT_EQ(day().RandomNRTavelbitar, float(i));
            }
        EXPECT_EQ(places, c.painting ? 1 : 0);
        const RenderSettings& r = RenderSettings::current(*world);
        EXPECT_EQ(r.fog, c.fog);
        // Density and colour are compared only with fog on; the 0 in the other rows is just a
        // filler.
        if (c.fog) {
            EXPECT_FLOAT_EQ(r.fogDensity, c.density);
            EXPECT_EQ(r.fogColor, (Color{0, 0, 0, 1}));
        }
        EXPECT_FLOAT_EQ(saveSensitivityData::sliderValue, c.sensitivity);
        EXPECT_EQ(prefs().getInt("slideData"), int(c.sensitivity));
        play(10);
        EXPECT_EQ(active("MusicHolder"), c.musicOn);
    }
}

TEST_F(DayCycle, PlacementSetFollowsTheStoredNumber) {
    // Row 0 is empty so that the row index equals the stored set number. Shorter rows are padded
    // with null, which the counting loop skips.
    const char* sets[6][5] = {{},
                              {"OP1", "OP1_2", "OP1_5", "OP1_6", "OP1_7"},
                              {"OP2", "OP2_3", "OP2_4"},
                              {"OP3", "OP3_2", "OP3_3", "OP3_4", "OP3_5"},
                              {"OP4", "OP4_2", "OP4_3", "OP4_4", "OP4_5"},
                              {"OP5", "OP5_2", "OP5_3", "OP5_4"}};
    auto setsOn = [&] {
        std::vector<int> on;
        for (int s = 1; s <= 5; ++s) {
            int n = 0, total = 0;
            for (const char* name : sets[s])
                if (name) ++total, n += active(name);
            // One active object is enough to list the set; the check below then fails if the rest
            // of that set is not on too.
            if (n) on.push_back(s);
            EXPECT_TRUE(n == 0 || n == total) << "set " << s << " is only partly on";
        }
        return on;
    };
    struct Case {
        int stored;
        std::vector<int> on;
        int next;
    };
    // A stored number picks its set and moves on by one, 5 wrapping round to 1. A number without a
    // set, such as 9, turns nothing on and stays as it is.
    for (const Case& c : {Case{3, {3}, 4}, Case{5, {5}, 1}, Case{9, {}, 9}}) {
        setPrefs(nullptr);
        load({{"randomNR", c.stored}});
        EXPECT_EQ(setsOn(), c.on) << "stored " << c.stored;
        EXPECT_EQ(prefs().getInt("randomNR"), c.next) << "stored " << c.stored;
    }
    setPrefs(nullptr);
    load();
    const std::vector<int> on = setsOn();
    // Must be fatal, because on[0] is read next.
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(prefs().getInt("randomNR"), on[0]) << "a fresh install stores the set it drew";
}

TEST_F(DayCycle, DayTwoPutsTheTeddyBackAndShowsTheNotice) {
    load();
    playFirstDay();
    Object* dropped = dropTeddy({10, 0, 10});
    // A Ref turns false once its object is destroyed, so it can still be asked afterwards, when
    // the raw pointer would dangle.
    Ref<Object> droppedRef(dropped);
    newDay();
    EXPECT_FLOAT_EQ(day().daysCounter, 2);
    EXPECT_EQ(AdsBanner::countOurAds, 4);
    // One from the first morning and one from this new day.
    EXPECT_EQ(AdMediation::interstitials, 2) << "no own promotion configured: the platform's";
    EXPECT_TRUE(active("AllTexts"));

    // Title in at speed 3, then 2 s: the dropped teddy goes, a new one stands at its place.
    play(0.34f + 2 + 2 * kDt);
    // Speed 3 makes the title's fade last 1/3 s; the time just played covers that, the 2 s wait
    // and two spare frames.
    EXPECT_FALSE(droppedRef);
    Object* fresh = world->find("Teddy(Clone)");
    ASSERT_TRUE(fresh);
    EXPECT_NEAR(glm::distance(fresh->position(), obj("TeddyPos").position()), 0, 1e-4);
    EXPECT_NEAR(angleDegrees(fresh->rotation(), obj("TeddyPos").rotation()), 0, 0.01);
    // For about half a second the new teddy still carries its clone name; then it is renamed,
    // which the next check relies on.
    play(0.5f + kDt);
    EXPECT_EQ(fresh->name(), "Teddy");

    playUntil([this] { return active("Player"); }, 12);
    EXPECT_TRUE(active("HaveToLeaveText"));
    EXPECT_EQ(field("Player", "FPSControllerNEW", "day2"), "true");
    EXPECT_EQ(field("Player/CameraShakeAnim/Main Camera", "Footsteps", "day2"), "true");
    EXPECT_TRUE(obj("PlayerInBed/BedCamHolder").get<Animation>()->isPlaying("PlayerInBed2"));
    EXPECT_FALSE(active("BloodScreen"));

    playUntil([this] { return active("AllBedButtons"); }, 2);
    Component* enemy = obj("Vettra").getByType("EnemyAIVettra");
    EXPECT_TRUE(enemy->enabled());
    for (auto [name, value] : {std::pair{"timerBed", "0"}, {"playerNearVettra", "false"}, {"playerHaveTeddy", "false"},
                               {"playerHiding", "false"}, {"vettraInBastu", "false"}, {"bastuTimer", "15"},
                               {"bastuDoorTimer", "20"}, {"bastuTimeOff", "false"}})
        EXPECT_EQ(field("Vettra", "EnemyAIVettra", name), value) << name;
    EXPECT_EQ(field("VettraEye", "EnemyEye", "seeRange"), "200");
    EXPECT_EQ(obj("VettraEyeColor").get<MeshRenderer>()->color, (Color{0.588f, 0.588f, 0.588f, 1}));
    EXPECT_FALSE(active("KliverUrBedLjud"));

    // The notice fades and is gone three seconds after it came.
    play(3.1f);
    // The search includes inactive objects, so null means the notice was destroyed, not merely
    // hidden.
    EXPECT_FALSE(world->findAny("HaveToLeaveText"));
}

TEST_F(DayCycle, TeddyStaysWhenHeldOrOnceTheSecondCharacterHasAppeared) {
    load();
    playFirstDay();
    newDay();  // nothing dropped: nothing to put back
    // Well past the 2.33 s at which day two swaps a dropped teddy.
    play(4);
    EXPECT_FALSE(world->findAny("Teddy(Clone)"));
    EXPECT_FALSE(world->findAny("Teddy"));

    playUntil([this] { return active("AllBedButtons"); }, 15);
    day().pallithAppeard = true;
    // Dropped before the new day starts, so that only the flag set above can be what keeps it in
    // place.
    Ref<Object> dropped(dropTeddy({10, 0, 10}));
    newDay();
    play(4);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->name(), "Teddy(Clone)");
    EXPECT_EQ(dropped->position(), Vec3(10, 0, 10));
}

// Day three locks the door again and runs its wake-up twice: the climbing-out
// sound starts twice and the joystick fades in twice.
TEST_F(DayCycle, DayThreeWakesUpTwice) {
    load();
    playFirstDay();
    // newDay() raises the counter itself, so the tests set it to one less than the day they want.
    day().daysCounter = 2;
    newDay();
    std::vector<float> climbs, joystickFades;
    bool wasClimbing = false, wasFading = false;
    for (float t = 0; t < 30; t += kDt) {
        // The window is one frame wide, so the pause is set once. At 14 s the first joystick fade
        // is over (12.33 s) and the second climb has not begun (16.67 s); the check for
        // audioPaused at the end therefore shows that the second wake-up lifts it.
        if (t > 14 && t < 14 + kDt) world->time.audioPaused = true;  // during the pause between the two
        world->frame(kDt);
        const bool climbing = active("KliverUrBedLjud");
        const float a = alpha("JoystickParent/Joystick");
        // 0.5 is the joystick's full alpha, so only values strictly between 0 and 0.5 count as a
        // fade under way.
        const bool fading = active("JoystickParent") && a > 0 && a < 0.5f;
        // Records only the change from off to on, so a sound that stays active for many frames
        // counts as one climb.
        if (climbing && !wasClimbing) climbs.push_back(t);
        if (fading && !wasFading) joystickFades.push_back(t);
        wasClimbing = climbing;
        wasFading = fading;
    }
    ASSERT_EQ(climbs.size(), 2u);
    ASSERT_EQ(joystickFades.size(), 2u);
    // One wake-up takes 0.33 + 2 + 1 s of title, 2 s of clearing, 6 s in bed and 1 s of joystick; 1 s between.
    EXPECT_NEAR(climbs[0], 3.33f, 0.1f);
    // The same point in both wake-ups lies one whole wake-up and one pause apart: 3.33 + 2 + 6 + 1
    // + 1 = 13.33 s.
    EXPECT_NEAR(climbs[1] - climbs[0], 13.33f, 0.15f);
    EXPECT_NEAR(joystickFades[1] - joystickFades[0], 13.33f, 0.15f);
    EXPECT_EQ(obj("Dorrar/SR2Doorway/door2").tag(), "innerdoorLocked");
    EXPECT_EQ(field("Player", "FPSControllerNEW", "day2"), "false");
    EXPECT_EQ(field("Player", "FPSControllerNEW", "day3"), "true");
    EXPECT_EQ(field("Player/CameraShakeAnim/Main Camera", "Footsteps", "day3"), "true");
    EXPECT_FALSE(active("AllTexts")) << "the second wake-up shows no title";
    EXPECT_FALSE(world->time.audioPaused);
    EXPECT_FLOAT_EQ(world->time.timeScale, 1);
    EXPECT_FALSE(active("HaveToLeaveText"));
}

TEST_F(DayCycle, DayFourBringsTheBlood) {
    load();
    playFirstDay();
    day().daysCounter = 3;
    newDay();
    playUntil([this] { return active("KliverUrBedLjud"); }, 5);
    EXPECT_TRUE(active("BloodScreen"));
    EXPECT_TRUE(active("BloodOnBed"));
    playUntil([this] { return active("AllBedButtons"); }, 12);
    // Day two was skipped by setting the counter, so the notice still exists and can be looked up;
    // after a played day two it would be gone and obj() would throw.
    EXPECT_FALSE(active("HaveToLeaveText"));
}

TEST_F(DayCycle, DayFiveAnnouncesTheLastDayUnlessThePaintingIsWhole) {
    struct Case {
        int diff;
        bool pieces;
        const char* shown;
        const char* hidden;
    };
    // With all four pieces, difficulties 0 and 1 get the plain title. Difficulty 2 gets the
    // last-day title even with the pieces, and difficulty 0 gets it without them.
    for (const Case& c : {Case{0, false, "Day5LastDayText", "Day5Text"}, Case{0, true, "Day5Text", "Day5LastDayText"},
                          Case{1, true, "Day5Text", "Day5LastDayText"}, Case{2, true, "Day5LastDayText", "Day5Text"}}) {
        SCOPED_TRACE(std::to_string(c.diff) + (c.pieces ? " with pieces" : " without pieces"));
        setPrefs(nullptr);
        load({{"DiffData", c.diff}});
        playFirstDay();
        day().daysCounter = 4;
        day().tavelbit1 = day().tavelbit2 = day().tavelbit3 = day().tavelbit4 = c.pieces;
        newDay();
        play(0.2f);
        // At speed 3 the title has reached about 0.6 after 0.2 s, comfortably above the bound,
        // while the other title must not have been touched.
        EXPECT_GT(alpha(std::string("AllTexts/") + c.shown), 0.3f);
        EXPECT_EQ(alpha(std::string("AllTexts/") + c.hidden), 0);
        playUntil([this] { return active("KliverUrBedLjud"); }, 5);
        auto* anim = obj("PlayerInBed/BedCamHolder").get<Animation>();
        EXPECT_TRUE(anim->isPlaying("PlayerInBed"));
        EXPECT_FLOAT_EQ(anim->state("PlayerInBed").speed, 1);
        EXPECT_FALSE(active("BloodScreen"));
    }
}

// "PlayerInBed" is left rewinding at a high negative speed by the day end; the
// morning must play it forwards from the start.
TEST_F(DayCycle, GettingUpPlaysForwardsAfterTheRewind) {
    load();
    playFirstDay();
    auto* anim = obj("PlayerInBed/BedCamHolder").get<Animation>();
    // Recreates the rewind by hand, since newDay() in this fixture does not run the day end that
    // would leave it behind.
    anim->state("PlayerInBed").speed = -50;
    anim->play("PlayerInBed");
    day().daysCounter = 4;
    newDay();
    playUntil([this] { return active("KliverUrBedLjud"); }, 5);
    const AnimationState& s = anim->state("PlayerInBed");
    EXPECT_TRUE(s.playing());
    EXPECT_FLOAT_EQ(s.speed, 1);
    // The climb has only just begun, so a clip restarted from its beginning is still within its
    // first half second.
    EXPECT_LT(s.time, 0.5f);
}

TEST_F(DayCycle, LosingTheLastDayAlternatesTheGameOverScenes) {
    load();
    playFirstDay();
    // Day six without the painting: game over, the first scene.
    day().daysCounter = 5;
    newDay();
    EXPECT_FLOAT_EQ(day().daysCounter, 6);
    // Only the first scene marks itself as running (Vettra's knock-out reactions read it).
    auto& dead = *world->find("GameController")->get<playerDead>();
    EXPECT_TRUE(dead.endSceneRunning);
    // The stored number picks the scene for the next lost game: it goes from 0 to 1 here and back
    // to 0 after the second loss.
    EXPECT_EQ(prefs().getInt("DiffGOsceneData"), 1);
    bool wokeUp = false;
    // A normal morning starts climbing after about 3.3 s, so 15 s without it or the day six title
    // is long enough to show that none is coming.
    for (int i = 0; i < 15 * 60; ++i) {
        world->frame(kDt);
        wokeUp = wokeUp || active("KliverUrBedLjud") || (active("AllTexts/Day6Text") && alpha("AllTexts/Day6Text") > 0);
    }
    EXPECT_FALSE(wokeUp) << "no wake-up after game over";

    // The next lost game (day seven after an earned sixth day) plays the second.
    day().daysCounter = 6;
    // Cleared by hand, so that finding it still false after the second loss shows that the second
    // scene leaves it alone.
    dead.endSceneRunning = false;
    newDay();
    EXPECT_FALSE(dead.endSceneRunning);
    EXPECT_EQ(prefs().getInt("DiffGOsceneData"), 0);
}

TEST_F(DayCycle, DaySixIsPlayedWithThePaintingWhole) {
    load();
    playFirstDay();
    day().daysCounter = 5;
    // The pieces must be in place before newDay(), which decides between playing day six and game
    // over.
    day().tavelbit1 = day().tavelbit2 = day().tavelbit3 = day().tavelbit4 = true;
    newDay();
    play(0.2f);
    EXPECT_GT(alpha("AllTexts/Day6Text"), 0.3f);
    playUntil([this] { return active("KliverUrBedLjud"); }, 5);
    EXPECT_TRUE(active("BloodScreen"));
    playUntil([this] { return active("AllBedButtons"); }, 12);
    EXPECT_EQ(linesWith("game over"), 0);
}

TEST_F(DayCycle, OwnPromotionEveryThirdNewDay) {
    MyData::our_ads_inter_image_url = "http://example.invalid/inter.png";
    MyData::our_ads_inter_activation = "true";
    load();
    playFirstDay();
    // The first morning has already shown one, so the checks below compare against this count
    // instead of a fixed number.
    const int platform = AdMediation::interstitials;
    newDay();  // the counter starts at 3
    EXPECT_TRUE(active("OurAds/OwnInterstitial"));
    EXPECT_EQ(AdMediation::interstitials, platform);
    playUntil([this] { return active("AllBedButtons"); }, 15);
    // Closed by hand; left open, it would make the next check see the old promotion rather than a
    // new one.
    obj("OurAds/OwnInterstitial").setActive(false);
    newDay();  // 4
    EXPECT_FALSE(active("OurAds/OwnInterstitial"));
    EXPECT_EQ(AdMediation::interstitials, platform + 1);
    EXPECT_EQ(AdsBanner::countOurAds, 5);
}

TEST_F(DayCycle, PaintingWatchEarnsTheExtraDayOnce) {
    load();
    auto* notice = obj("PlayerGetExtraDay").get<GuiText>();
    // Three of the four pieces must not be enough, so the flag and the notice are checked before
    // the last one is set.
    day().tavelbit1 = day().tavelbit2 = day().tavelbit3 = true;
    play(0.1f);
    EXPECT_FALSE(day().allaTavelbitarOnPlace);
    EXPECT_FALSE(notice->enabled());
    day().tavelbit4 = true;
    play(0.1f);
    EXPECT_TRUE(day().allaTavelbitarOnPlace);
    EXPECT_TRUE(notice->enabled());
}

TEST_F(DayCycle, MissingEnemyIsLoggedOnceAndTheDaysGoOn) {
    load();
    // Removed after loading but before any morning needs them. Two mornings are then played, so a
    // count of one proves the message is not repeated.
    world->destroy(obj("Vettra").getByType("EnemyAIVettra"));
    world->destroy(obj("VettraEye").getByType("EnemyEye"));
    playFirstDay();
    newDay();
    playUntil([this] { return active("AllBedButtons"); }, 15);
    EXPECT_EQ(linesWith("no EnemyAIVettra"), 1);
    EXPECT_EQ(linesWith("no EnemyEye"), 1);
    EXPECT_FLOAT_EQ(day().daysCounter, 2);
}

}  // namespace
}  // namespace vt
