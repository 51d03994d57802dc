// SDL events through the real SDL queue into touches, keys and window requests.
#include <SDL.h>

#include "InputTestUtil.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace vt::test {
namespace {

// The counterpart of InputWorld that reads SDL's event queue. Events pushed by a test take effect
// in the next frame().
struct SdlWorld {
    World world;
    InputSystem* input = world.addSystem<InputSystem>(InputSystem::Source::Sdl);
    void frame() { world.frame(kFrame); }
};

// Queues a finger event. SDL gives x and y as fractions of the window, from the top-left corner. A
// failed ASSERT leaves only this helper, not the test that called it.
void pushFinger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Only the scancode is filled in, so keys must be recognised by their place on the keyboard and
// not by the character they type.
void pushKey(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(inputSdlEvents, FingersBecomeTouchesInPixelsFromTheBottomLeft) {
    SdlWorld w;
    pushFinger(SDL_FINGERDOWN, 7, 123456, 0.25f, 0.25f);
    pushFinger(SDL_FINGERDOWN, 7, 99, 0.5f, 0.5f);
    w.frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, 0) << "SDL's finger ids become small numbers";
    EXPECT_EQ(Input::touch(1).fingerId, 1);
    // 0.25 × 1280 = 320 across. A quarter down from the top is three quarters up from the bottom:
    // 0.75 × 720 = 540.
    EXPECT_EQ(Input::touch(0).position, Vec2(320, 540));

    pushFinger(SDL_FINGERMOTION, 7, 123456, 0.5f, 0.25f);
    pushFinger(SDL_FINGERUP, 7, 99, 0.5f, 0.5f);
    w.frame();
    // The lifted finger is still listed in this frame as Ended, so the first finger keeps index 0
    // and the second keeps index 1.
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).position, Vec2(640, 540));
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Ended);
}

TEST(inputSdlEvents, MouseMadeFromTouchesIsNotASecondFinger) {
    SdlWorld w;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL can make mouse events out of touches and touches out of mouse events, and marks both
    // with special ids. Either kind would count one press twice, so both are pushed here and
    // neither may become a touch.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    pushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f);
    w.frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(inputSdlEvents, MouseButtonEmulatesAFinger) {
    SdlWorld w;
    // The zeroed event has 0 in "which", not the touch mark, so it counts as a real mouse.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 19;
    SDL_PushEvent(&e);
    w.frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).fingerId, 0);
    // Row 19 from the top becomes 720 - 1 - 19 = 700, so the lowest row, 719, becomes 0.
    EXPECT_EQ(Input::touch(0).position, Vec2(100, 700)) << "no window: coordinates are pixels, flipped";
}

TEST(inputSdlEvents, KeysIgnoreRepeatsAndQuitIsRecorded) {
    SdlWorld w;
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_E);
    w.frame();
    EXPECT_TRUE(Input::getButtonDown("use"));
    // The repeat arrives with no release in between: the action stays held but has no new down
    // edge.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_E, true);
    w.frame();
    EXPECT_FALSE(Input::getButtonDown("use")) << "a held key's repeats are not presses";
    EXPECT_TRUE(Input::getButton("use"));

    // Checked before the event too, so that the true below comes from SDL_QUIT alone.
    EXPECT_FALSE(w.input->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    w.frame();
    EXPECT_TRUE(w.input->quitRequested());
}

TEST(inputSdlEvents, FocusLossLetsGoOfEverything) {
    SdlWorld w;
    // One key and one finger are down when the focus goes. Their release may never reach a window
    // without focus, and the player would keep walking.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    pushFinger(SDL_FINGERDOWN, 1, 1, 0.1f, 0.1f);
    w.frame();
    EXPECT_EQ(Input::getAxis("Vertical"), 1);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    w.frame();
    EXPECT_EQ(Input::getAxis("Vertical"), 0);
    ASSERT_EQ(Input::touchCount(), 1);
    // Canceled and not Ended, so a button that acts on ended touches does not take this for a tap.
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);
}

TEST(inputSdlEvents, ListenersSeeEveryEvent) {
    SdlWorld w;
    int seen = 0;
    // Counts window events only, so other events in the queue cannot upset the total.
    w.input->addEventListener([&](const SDL_Event& e) { seen += e.type == SDL_WINDOWEVENT; });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&e);
    w.frame();
    EXPECT_EQ(seen, 1);
}

TEST(inputAccelerometer, ReadingsTurnWithTheScreen) {
    struct Case {
        ScreenOrientation orientation;
        Vec3 reading;  // m/s², portrait device axes
        Vec3 expected; // g, screen axes
    };
    // Readings are in m/s² and results in g, so one g of reading must come out with length 1.
    const float g = SDL_STANDARD_GRAVITY;
    // At rest the sensor reports the push against gravity, and the result is turned round to point
    // down. In Landscape the device's x axis points up on the screen, so a reading of +g on x
    // becomes -1 on y; the flipped orientations take the opposite sign.
    const Case cases[] = {
        {ScreenOrientation::Portrait, {0, 0, g}, {0, 0, -1}},  // face up on a table
        {ScreenOrientation::Portrait, {0, g, 0}, {0, -1, 0}},  // held upright
        {ScreenOrientation::Landscape, {g, 0, 0}, {0, -1, 0}}, // held upright, turned on its side
        {ScreenOrientation::LandscapeFlipped, {-g, 0, 0}, {0, -1, 0}},
        {ScreenOrientation::PortraitFlipped, {0, -g, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 got = screenAcceleration(c.reading, c.orientation);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << int(c.orientation);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << int(c.orientation);
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << int(c.orientation);
    }
}

}  // namespace
}  // namespace vt::test
