#pragma once
// The corridor of tests/enemy/fixtures with Vettra's real rig and the real
// systems: physics, navigation, animation, audio on the null device. The
// room's wall has one doorway with a room door; she starts at Nav1 in the west
// half, the player stands out of the way in the east.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "enemy/EnemyAIVettra.h"
#include "enemy/EnemyEye.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/store/Store.h"

namespace vt::test {

constexpr float kFrame = 1.0f / 60.0f;

inline std::filesystem::path sourceDir() { return VETTRA_SOURCE_DIR; }

class QuietLog {
public:
    QuietLog() {
        previous_ = setLogSink([this](std::string_view line) { lines.emplace_back(line); });
        setLogToStderr(false);
    }
    ~QuietLog() {
        setLogToStderr(true);
        setLogSink(std::move(previous_));
    }
    std::vector<std::string> lines;

private:
    LogSink previous_;
};

class Corridor : public ::testing::Test {
protected:
    QuietLog log;
    World world{sourceDir() / "assets"};
    PhysicsSystem* physics = world.addSystem<PhysicsSystem>(&world);
    NavigationSystem* nav = world.addSystem<NavigationSystem>(world);
    AnimationSystem* animations = world.addSystem<AnimationSystem>(world);
    AudioSystem* audio = world.addSystem<AudioSystem>(AudioSystem::Device::Null);

    Object* vettra = nullptr;
    EnemyAIVettra* brain = nullptr;
    NavMeshAgent* agent = nullptr;
    Object* player = nullptr;

    // Difficulty and language before the room is built: her creation reads them.
    virtual void settings() {}

    void SetUp() override {
        setPrefs(nullptr);
        world.random.seed(1);
        settings();
        std::vector<LoadError> errors;
        const SceneFile* file = world.scenes().file(sourceDir() / "tests/enemy/fixtures/Corridor.scene", errors);
        ASSERT_TRUE(file);
        auto built = buildScene(world, *file);
        errors.insert(errors.end(), built.begin(), built.end());
        for (auto& e : errors) ADD_FAILURE() << e.text();
        ASSERT_TRUE(nav->rebuild());
        vettra = world.find("Vettra");
        player = world.find("Player");
        ASSERT_TRUE(vettra && player);
        brain = vettra->get<EnemyAIVettra>();
        agent = vettra->get<NavMeshAgent>();
        ASSERT_TRUE(brain && agent);
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    void run(float seconds) { frames(int(std::lround(seconds / kFrame))); }
    // Plays until pred holds; the seconds it took, or -1 after `limit`.
    float runUntil(const std::function<bool()>& pred, float limit) {
        for (float t = 0; t <= limit; t += kFrame) {
            if (pred()) return t;
            world.frame(kFrame);
        }
        return -1;
    }

    Object* at(std::string_view name) const { return world.findAny(name); }
    // Her brain alone decides: the eye is switched off and sight is set by hand.
    void blindfold() { vettra->findChild("VettraEye")->get<EnemyEye>()->setEnabled(false); }
    // Puts her somewhere on the floor, facing along yawDegrees (0 is +z, 90 is +x).
    void placeVettra(Vec3 p, float yawDegrees = 90) {
        agent->warp(p);
        vettra->setEulerAngles({0, yawDegrees, 0});
    }
    void placePlayer(Vec3 p) {
        player->setPosition(p);
        physics->syncTransforms();
    }
    void goTo(std::string_view point) {
        brain->target.reset(at(point));
        brain->waypointStart = true;
        brain->waypointStop = false;
    }
    bool playing(std::string_view object, std::string_view clip) const {
        auto* anim = at(object)->get<Animation>();
        return anim && anim->isPlaying(clip);
    }
};

}  // namespace vt::test
