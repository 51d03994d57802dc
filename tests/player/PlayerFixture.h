#pragma once
// The real player rig (assets/scenes/house/player.part) in a small world with
// the real physics, input, animation and (null-device) audio, plus helpers to
// lay out boxes and to drive the controls the way fingers do.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/store/Store.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/Joystick.h"
#include "player/playerCrawl.h"

namespace vt::test {

// Stand-ins for the components of other subsystems the player calls: they
// record what reached them.
struct soundEffects : Component {
    std::vector<std::string> calls;
    void playerLandSound() { calls.push_back("playerLandSound"); }
    void hukarSig() { calls.push_back("hukarSig"); }
    void standUp() { calls.push_back("standUp"); }
};
struct EnemyAIVettra : Component {
    bool playerGetCaught = false, playerFallDeath = false;
};
struct playerCaught : Component {
    int fallingDeadCalls = 0;
    void fallingDead() { ++fallingDeadCalls; }
};

// The fields of player.part whose value is a path into the house (not in these tests' world).
inline std::vector<std::string> fieldsIntoTheHouse() {
    std::vector<std::string> fields;
    std::ifstream in(VETTRA_SOURCE_DIR "/assets/scenes/house/player.part");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string field, value;
        if (!(words >> field >> value)) continue;
        for (const char* root : {"FrontDoor/", "House/", "Garden/"})
            if (value.rfind(root, 0) == 0) fields.push_back(field);
    }
    return fields;
}

class PlayerTest : public ::testing::Test {
protected:
    World world{VETTRA_SOURCE_DIR "/assets"};
    PhysicsSystem* physics = nullptr;
    InputSystem* input = nullptr;
    Object* player = nullptr;
    FPSControllerNEW* fps = nullptr;
    CharacterController* cc = nullptr;
    Object* camera = nullptr;
    Footsteps* steps = nullptr;
    Animation* headBob = nullptr;
    CameraFollowExample* look = nullptr;

    void SetUp() override {
        setPrefs(nullptr);
        Registry::instance().resetClassValues();
        Joystick::joysticks.clear();
        physics = world.addSystem<PhysicsSystem>(&world);
        input = world.addSystem<InputSystem>(InputSystem::Source::Virtual);
        world.addSystem<AnimationSystem>(world);
        world.addSystem<AudioSystem>(AudioSystem::Device::Null);
        // The house objects the rig points at.
        Object* vettra = world.create("Vettra", world.create("VettraParent"));
        world.create("VettraEye", vettra);
        vettra->parent()->setActive(false);
        for (const char* name : {"GameController", "HighlightedPlanka", "PlacePlankaTrigger", "PlankaHal", "OptionButton",
                                 "Giljotin", "GaragePort", "BastuSpak", "BastuSteam", "BastuBom", "BastuDoor",
                                 "NoiceObjectBastu", "FonsterKlattring", "PlayerResetPos"})
            world.create(name);
        world.create("BastuDoorCarv")->add<NavMeshObstacle>();
        world.create("MicroSparks", world.create("Mikro"));
        Object* secret = world.create("HemligDorr");
        world.create("secretDoor", secret);
        world.create("SecretDoorTrigger", secret);
        beforeRig();
        std::vector<LoadError> errors;
        const SceneFile* part = world.scenes().file(VETTRA_SOURCE_DIR "/assets/scenes/house/player.part", errors);
        ASSERT_TRUE(part);
        auto built = buildScene(world, *part);
        errors.insert(errors.end(), built.begin(), built.end());
        // The stand-ins of these tests have none of the real ones' fields.
        // The house itself is not in this world: the hands' places of use point into it.
        const auto intoTheHouse = [&](const std::string& m) {
            for (const char* root : {"reference 'FrontDoor/", "reference 'House/", "reference 'Garden/"})
                if (m.rfind(root, 0) == 0) return true;
            // ... and so those references stay unset, though the house must set them.
            for (const std::string& field : fieldsIntoTheHouse())
                if (m.rfind("pickUp." + field + " is required but not set", 0) == 0) return true;
            return false;
        };
        for (auto& e : errors)
            if (e.message.rfind("playerCaught has no field", 0) != 0 && e.message.rfind("soundEffects has no field", 0) != 0 &&
                !intoTheHouse(e.message))
                ADD_FAILURE() << e.text();
        // The morning sequence would switch these on.
        for (const char* name : {"Player", "JoystickParent", "CrouchButtonParent", "mittPrick"})
            world.findAny(name)->setActive(true);
        player = world.find("Player");
        player->setPosition({0, 1.4f, 0});
        player->setEulerAngles({0, 0, 0});
        fps = player->get<FPSControllerNEW>();
        cc = player->get<CharacterController>();
        camera = world.find("Main Camera");
        steps = camera->get<Footsteps>();
        headBob = camera->get<Animation>();
        look = camera->get<CameraFollowExample>();
    }
    void TearDown() override { setPrefs(nullptr); }
    // Runs before the rig is built (fixture geometry that must exist first).
    virtual void beforeRig() {}

    Object* box(const std::string& name, Vec3 centre, Vec3 size, std::string tag = "Untagged", bool trigger = false) {
        Object* o = world.create(name);
        o->setStatic(!trigger);
        o->setTag(std::move(tag));
        o->setPosition(centre);
        auto* c = o->add<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        physics->syncTransforms();
        return o;
    }
    // A floor whose top is at y, covering x -20..20 and the given z range.
    Object* floorAt(float y, float z0 = -20, float z1 = 20, std::string tag = "golv") {
        return box("Floor" + std::to_string(y), {0, y - 0.5f, (z0 + z1) / 2}, {40, 1, z1 - z0}, std::move(tag));
    }

    // One frame of exactly one physics step.
    void run(int n) {
        for (int i = 0; i < n; ++i) world.frame(Time::kFixedStep);
    }
    void hold(const char* axis, float value) { input->setAxisOverride(axis, value); }
    void releaseAxes() {
        for (auto n : InputSystem::axisNames()) input->setAxisOverride(n, 0);
    }
    Vec2 centreOf(const char* path) { return world.find(path)->get<GuiElement>()->screenRect().center(); }
    // Down in one frame, up in the next, as the console's tap.
    void tap(Vec2 at) {
        const int f = input->beginTouch(at);
        run(1);
        input->endTouch(f, at);
        run(1);
    }
    Vec3 flatVelocity() const {
        const Vec3 v = cc->velocity();
        return {v.x, 0, v.z};
    }
    float feet() const { return player->position().y + cc->center.y - cc->height * 0.5f; }
};

}  // namespace vt::test
