#pragma once
// Small worlds for the physics tests: a real PhysicsSystem and helpers that
// place boxes, run physics steps and record trigger traffic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt::test {

class PhysicsTest : public ::testing::Test {
protected:
    World world;
    PhysicsSystem* physics = world.addSystem<PhysicsSystem>(&world);

    Object* box(const std::string& name, Vec3 position, Vec3 size, int layer = 0, bool trigger = false,
                Object* parent = nullptr) {
        Object* o = world.create(name, parent);
        o->setLayer(layer);
        o->setPosition(position);
        auto* c = o->add<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        // add() sent onEnable before the fields were set: let the physics world see the real shape.
        physics->syncTransforms();
        return o;
    }
    Object* floor(float top = 0) { return box("Floor", {0, top - 0.5f, 0}, {40, 1, 40}); }
    Rigidbody* dynamicBox(const std::string& name, Vec3 position, Vec3 size = Vec3(0.5f)) {
        Object* o = box(name, position, size);
        return o->add<Rigidbody>();
    }
    // One frame of exactly one physics step.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.frame(Time::kFixedStep);
    }
};

// Writes "<event> <this object> <other collider's object>" for every trigger callback.
struct TriggerLog : Component {
    std::vector<std::string>* out = nullptr;
    void onTriggerEnter(Collider& c) override { note("enter", c); }
    void onTriggerStay(Collider& c) override { note("stay", c); }
    void onTriggerExit(Collider& c) override { note("exit", c); }
    void note(const char* what, Collider& c) {
        if (out) out->push_back(std::string(what) + " " + object().name() + " " + c.object().name());
    }
};

}  // namespace vt::test
