// The furniture reset: fallen pieces ("<name>(Clone)") are swapped for fresh
// copies standing at their places, half a second each.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enemy/furnitureControlls.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

namespace vt {
namespace {

constexpr float kDt = 1.0f / 60;

class Furniture : public ::testing::Test {
protected:
    // Every piece stands at its place, made from its template as the house makes it.
    void SetUp() override {
        reset = world.create("GameController")->add<furnitureControlls>();
        int i = 0;
        for (const auto& p : furnitureControlls::pieces()) {
            auto t = std::make_unique<Template>();
            t->name = std::string(p.name);
            t->root.name = t->name;
            reset->*p.tpl = TemplateRef{world.scenes().addTemplate(std::move(t)), std::string(p.name)};
            Object* place = world.create(p.placeField);
            place->setPosition({float(i), 1, float(-i)});
            place->setEulerAngles({0, float(10 * i), 0});
            reset->*p.place = place;
            world.instantiate(*(reset->*p.tpl).tpl, place->position(), place->rotation())->setName(std::string(p.name));
            ++i;
        }
        world.frame(kDt);
    }

    Object* piece(std::string_view name) { return world.find(name); }
    // Knocked over somewhere and marked fallen by its noise component.
    void fall(std::string_view name) {
        Object* p = piece(name);
        p->setPosition({50, 0, 50});
        p->setName(std::string(name) + "(Clone)");
    }
    int count(std::string_view name) {
        int n = 0;
        for (auto& o : world.objects()) n += o->name() == name && !o->destroyPending();
        return n;
    }
    void play(float seconds) {
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) world.frame(kDt);
    }
    void expectAllInPlace() {
        for (const auto& p : furnitureControlls::pieces()) {
            SCOPED_TRACE(std::string(p.name));
            EXPECT_EQ(count(p.name), 1);
            EXPECT_EQ(count(std::string(p.name) + "(Clone)"), 0);
            const Object* place = (reset->*p.place).get();
            EXPECT_NEAR(glm::length(piece(p.name)->position() - place->position()), 0, 1e-4f);
            EXPECT_NEAR(angleDegrees(piece(p.name)->rotation(), place->rotation()), 0, 0.01f);
        }
    }

    World world;
    furnitureControlls* reset = nullptr;
};

TEST_F(Furniture, WithNothingFallenItEndsInTheSameFrame) {
    const Object* lamp = piece("LampaVR");
    reset->cleanUp();
    EXPECT_EQ(reset->runningSequences(), 0);
    world.frame(kDt);
    EXPECT_EQ(piece("LampaVR"), lamp);
    expectAllInPlace();
}

// Three fallen pieces take 1.5 s; a fallen thing that is not furniture stays
// where it fell.
TEST_F(Furniture, FallenPiecesStandAgainAtTheirPlaces) {
    for (const char* name : {"LampaVR", "Tallrik2", "MetalCanOuthouse"}) fall(name);
    Object* vase = world.create("Vas(Clone)");
    vase->setPosition({7, 0, 7});
    const Object* table = piece("LitetBordVR");

    reset->cleanUp();
    world.frame(kDt);
    EXPECT_EQ(count("LampaVR(Clone)"), 1);  // the new copy, still under its copy name
    EXPECT_EQ(piece("LampaVR(Clone)")->position(), (reset->lampaVRPos)->position());
    play(1.35f);
    EXPECT_EQ(count("LampaVR"), 1);
    EXPECT_EQ(count("Tallrik2"), 1);
    EXPECT_EQ(count("MetalCanOuthouse(Clone)"), 1);  // the third is still settling
    play(0.2f);
    EXPECT_EQ(reset->runningSequences(), 0);
    expectAllInPlace();
    EXPECT_EQ(piece("LitetBordVR"), table);  // standing pieces are left alone
    EXPECT_EQ(world.find("Vas(Clone)"), vase);
    EXPECT_EQ(vase->position(), Vec3(7, 0, 7));
}

// Vettra's reset and the day end's may run at once: each piece still ends up
// there once.
TEST_F(Furniture, OverlappingResetsLeaveEachPieceOnce) {
    for (const char* name : {"TavlaVR", "ChairSR1", "Galge", "ManikinDoll"}) fall(name);
    reset->cleanUp();
    reset->cleanUp();
    play(0.2f);
    reset->cleanUp();
    play(3);
    expectAllInPlace();
}

}  // namespace
}  // namespace vt
