#pragma once
// The hands fixture: tests/items/fixtures/hands.scene built into a world with
// real physics, the virtual input source and the null audio device.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "items/PickUp.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt::test {

constexpr float kFrame = 1.0f / 60.0f;

// A stand-in for the enemy's teddy flag, which pickUp reaches by name on Vettra.
struct EnemyAIVettra : Component {
    bool playerHaveTeddy = false;
};

// A tone of exactly `seconds`, so that which pick-up sound is still playing tells them apart.
inline AudioClipRef tone(float seconds, const char* name) {
    const int rate = 22050;
    std::vector<std::int16_t> pcm(std::size_t(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = std::int16_t(8000 * std::sin(0.1 * double(i)));
    return AudioClip::fromSamples(std::move(pcm), 1, rate, name);
}

class HandsTest : public ::testing::Test {
protected:
    World world;
    InputSystem* input = world.addSystem<InputSystem>(InputSystem::Source::Virtual);
    PhysicsSystem* physics = world.addSystem<PhysicsSystem>(&world);
    AudioSystem* audio = world.addSystem<AudioSystem>(AudioSystem::Device::Null);
    pickUp* hands = nullptr;
    Object* camera = nullptr;
    std::vector<std::string> logLines;
    LogSink oldSink;

    void SetUp() override {
        oldSink = setLogSink([this](std::string_view l) { logLines.emplace_back(l); });
        std::vector<LoadError> errors;
        const auto path = std::filesystem::path(VETTRA_SOURCE_DIR) / "tests/items/fixtures/hands.scene";
        const SceneFile* file = world.scenes().file(path, errors);
        ASSERT_TRUE(file);
        for (auto& e : buildScene(world, *file)) errors.push_back(e);
        // The room has only the templates its tests use.
        for (auto& e : errors)
            if (e.message.find("required but not set") == std::string::npos) ADD_FAILURE() << e.text();
        hands = world.find("Player")->get<pickUp>();
        camera = world.find("Player/Main Camera");
        ASSERT_TRUE(hands && camera);
        hands->plockaUppObject = tone(0.3f, "object");
        hands->plockaUppNyckel = tone(1.0f, "key");
        hands->pickUpTeddy = tone(0.3f, "teddy");
        aim({0, 3, 0});  // at nothing
        frame();
    }
    void TearDown() override { setLogSink(oldSink); }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    Object* obj(const std::string& path) const { return world.findAny(path); }
    bool shown(const std::string& path) const {
        Object* o = obj(path);
        return o && o->activeSelf();
    }
    void aim(Vec3 point) { camera->lookAt(point); }
    void aimAt(const std::string& path) { aim(obj(path)->position()); }
    // Aims at a loose item and presses the pick-up button for one frame.
    void take(const std::string& path) {
        aimAt(path);
        hands->PickUp = true;
        frame();
    }
    int copies(const std::string& name) const {
        int n = 0;
        for (auto& o : world.objects())
            if (o->name() == name && !o->destroyPending()) ++n;
        return n;
    }
    bool logged(const std::string& line) const {
        for (auto& l : logLines)
            if (l == line) return true;
        return false;
    }
    // Taps an on-screen element: the touch begins in one frame and ends in the
    // next; pickUp acts on the request then or one frame later.
    void tap(const std::string& path) {
        const Vec2 p = obj(path)->get<GuiElement>()->screenRect().center();
        const int finger = input->beginTouch(p);
        input->endTouch(finger, p);
        frame(3);
    }
};

}  // namespace vt::test
