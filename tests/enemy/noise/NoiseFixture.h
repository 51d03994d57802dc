#pragma once
// A room for the noise tests: real physics and a silent audio device, Vettra's
// brain switched off (so only the noises change her fields), the house's own
// marker templates, and floors of each kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemy/EnemyAIVettra.h"
#include "enemy/LandingNoise.h"
#include "enemy/NoiseMarkers.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt::test {

// How a falling thing for the tests is made (see NoiseRoom::faller).
struct Shape {
    bool floating = true;
    const char* name = "Vas";
    bool childVolume = false;
    bool source = true;
};

class NoiseRoom : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        previousSink_ = setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
        setLogToStderr(false);
        build();
    }
    void TearDown() override {
        if (HasFailure())
            for (auto& l : logLines) std::printf("log: %s\n", l.c_str());
        world.reset();
        setLogSink(previousSink_);
        setLogToStderr(true);
    }

    // A fresh room (tables of cases build one per case).
    void build() {
        world.reset();
        world = std::make_unique<World>(VETTRA_SOURCE_DIR "/assets");
        world->random.seed(1);
        physics = world->addSystem<PhysicsSystem>(world.get());
        audio = world->addSystem<AudioSystem>(AudioSystem::Device::Null);
        std::vector<LoadError> errors;
        world->scenes().file(VETTRA_SOURCE_DIR "/assets/scenes/templates/noise/NoiseMarkers.tpl", errors);
        for (auto& e : errors) ADD_FAILURE() << e.text();
        marker.tpl = world->scenes().findTemplate("TempNavObjects");
        marker.name = "TempNavObjects";
        ASSERT_TRUE(marker);

        Object* v = world->create("VettraParent");
        vettra = v->add<EnemyAIVettra>();
        vettra->setEnabled(false);
        golv = surface("Golv", "golv", {0, -0.5f, 0}, {40, 1, 40});
        grus = surface("Grus", "grus", {60, -0.5f, 0}, {10, 1, 10});
        terrain = surface("Terrain", "Terrain", {-60, -0.5f, 0}, {10, 1, 10});
        resetFloor = surface("ResetFloor", "resetfloor", {0, -50, 0}, {100, 1, 100});
        Object* reset = world->create("ObjectResetPoint");
        reset->setPosition({16, 1, 5});
        thud = AudioClip::fromSamples(std::vector<std::int16_t>(22050, 1200), 1, 22050, "thud");
        world->frame(kDt);
    }

    Collider* surface(const char* name, const char* tag, Vec3 at, Vec3 size) {
        Object* o = world->create(name);
        o->setTag(tag);
        o->setStatic(true);
        o->setPosition(at);
        o->add<BoxCollider>()->size = size;
        physics->syncTransforms();
        return o->get<Collider>();
    }

    // Something that can fall, with its landing volume (a trigger) beside its
    // solid collider as the house's pieces have it, or on a child of its own.
    // A floating one hangs where it is put until a test lets it fall.
    struct Faller {
        Object* body = nullptr;
        Object* landing = nullptr;  // the object with the volume and the noise component
        LandingNoise* noise = nullptr;
        BoxCollider* solid = nullptr;
        BoxCollider* volume = nullptr;
    };
    Faller faller(const std::string& type, Vec3 at, Shape shape = {}) {
        Faller f;
        f.body = world->create(shape.name);
        f.body->setPosition(at);
        f.solid = f.body->add<BoxCollider>();
        f.solid->size = {0.3f, 0.5f, 0.3f};
        f.body->add<Rigidbody>()->useGravity = !shape.floating;
        f.landing = shape.childVolume ? world->create("Landing", f.body) : f.body;
        f.volume = f.landing->add<BoxCollider>();
        f.volume->isTrigger = true;
        f.volume->size = {0.36f, 0.56f, 0.36f};
        if (shape.source) f.landing->add<AudioSource>()->playOnAwake = false;
        f.noise = dynamic_cast<LandingNoise*>(f.landing->addByType(type));
        EXPECT_TRUE(f.noise) << type;
        f.noise->spawnObject = marker;
        f.noise->ParentObject = f.body;
        if (auto* one = dynamic_cast<OneClipLanding*>(f.noise)) one->ObjectLjud = thud;
        if (auto* painting = dynamic_cast<objectsFallFloorTavla*>(f.noise)) painting->ObjectLjud = {thud, thud};
        physics->syncTransforms();
        world->frame(kDt);  // its start(): Vettra and the reset point are found
        return f;
    }

    void play(float seconds) {
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) world->frame(kDt);
    }

    Object* current() { return world->find(noise::kMarker); }
    Object* old() { return world->find(noise::kOldMarker); }
    int markers() {
        int n = 0;
        for (auto& o : world->objects())
            if (!o->destroyPending() && (o->name() == noise::kMarker || o->name() == noise::kOldMarker)) ++n;
        return n;
    }
    Object* placeMarker(Vec3 at, std::string_view name) {
        Object* m = world->instantiate(*marker.tpl, at, Quat(1, 0, 0, 0));
        m->setName(std::string(name));
        return m;
    }
    bool sounding(const Faller& f) {
        auto* s = f.landing->get<AudioSource>();
        return s && s->isPlaying();
    }

    std::unique_ptr<World> world;
    PhysicsSystem* physics = nullptr;
    AudioSystem* audio = nullptr;
    EnemyAIVettra* vettra = nullptr;
    TemplateRef marker;
    Collider *golv = nullptr, *grus = nullptr, *terrain = nullptr, *resetFloor = nullptr;
    AudioClipRef thud;
    std::vector<std::string> logLines;

private:
    LogSink previousSink_;
};

}  // namespace vt::test
