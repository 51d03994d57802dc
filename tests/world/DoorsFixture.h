#pragma once
// The doors room of tests/world/fixtures with the real systems: physics,
// animation, input (virtual fingers and keys), audio on the null device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "items/SeeObjects.h"
#include "platform/admediation/AdMediation.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/PhysicsSystem.h"
#include "world/OpenDoors.h"

namespace vt::test {

constexpr float kFrame = 1.0f / 60.0f;

inline std::filesystem::path fixtures() {
    return std::filesystem::path(VETTRA_SOURCE_DIR) / "tests" / "world" / "fixtures";
}

// A steady tone of `seconds`: door sounds are told apart by how long they last.
inline AudioClipRef tone(float seconds, std::string name) {
    const int rate = 22050;
    std::vector<std::int16_t> pcm(std::size_t(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = std::int16_t(8000 * std::sin(2 * 3.14159265 * 440 * double(i) / rate));
    return AudioClip::fromSamples(std::move(pcm), 1, rate, std::move(name));
}

class LogLines {
public:
    LogLines() {
        previous_ = setLogSink([this](std::string_view line) { lines.emplace_back(line); });
        setLogToStderr(false);
    }
    ~LogLines() {
        setLogToStderr(true);
        setLogSink(std::move(previous_));
    }
    int count(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    LogSink previous_;
};

class DoorsRoom : public ::testing::Test {
protected:
    LogLines log;
    World world{fixtures()};
    PhysicsSystem* physics = world.addSystem<PhysicsSystem>(&world);
    AnimationSystem* animations = world.addSystem<AnimationSystem>(world);
    InputSystem* input = world.addSystem<InputSystem>(InputSystem::Source::Virtual);
    AudioSystem* audio = world.addSystem<AudioSystem>(AudioSystem::Device::Null);

    Object* player = nullptr;
    Object* head = nullptr;
    openDoors* doors = nullptr;
    Object* button = nullptr;

    void SetUp() override {
        SeeObjects::counter = 0;
        SeeObjects::maxCounter = 12;
        world.scenes().allowFolder(std::filesystem::path(VETTRA_SOURCE_DIR) / "assets");
        ASSERT_TRUE(world.loadSceneNow("Doors"));
        ASSERT_EQ(log.count(".scene:") + log.count(".tpl:"), 0) << "the fixture scene and its templates load cleanly";
        player = world.find("Player");
        head = world.find("Player/Head");
        doors = player->get<openDoors>();
        button = world.findAny("DoorButton");
        ASSERT_TRUE(player && head && doors && button);
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    void run(float seconds) { frames(int(std::lround(seconds / kFrame))); }

    // Turns the head: yaw 0 is north (+z), 90 east; a positive pitch looks down.
    void look(float yaw, float pitch = 0) {
        head->setLocalEulerAngles({pitch, yaw, 0});
        frames(1);
    }
    void lookNorth() { look(0); }
    void lookEast() { look(90); }
    void lookSouth() { look(180); }
    void lookWest() { look(270); }

    // A finger down on the door button in one frame and up in the next; the
    // frame after that the door ray has acted on the press.
    void tapButton() {
        const Vec2 at = button->get<GuiElement>()->screenRect().center();
        const int finger = input->beginTouch(at);
        input->endTouch(finger, at);
        frames(3);
    }
    void pressDoorKey() {
        input->injectKey(Key::F, true);
        frames(1);
        input->injectKey(Key::F, false);
        frames(1);
    }
    bool buttonShown() const { return button->activeSelf(); }

    Object* door(std::string_view name) const { return world.find(name); }
    static bool sounding(const Object* o) { return o->get<AudioSource>()->isPlaying(); }
};

}  // namespace vt::test
