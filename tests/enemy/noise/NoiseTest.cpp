// The nine landing noises: what each tells Vettra, which marker it leaves in
// each marker situation, what follows the noise, and how the player and the
// floors of the house meet them.
#include <cmath>
#include <functional>

#include "NoiseFixture.h"

namespace vt::test {
namespace {

// How the nine differ, as the player of the house meets them.
struct Variant {
    const char* type;
    bool hearsGravel = false;
    bool landsAgain = true;        // a second floor contact makes a second noise
    bool sound = true;
    bool markerIfOnlyOld = true;   // a landing while only the old marker is left
    bool soundIfOnlyOld = true;
};
const Variant kVariants[] = {
    {"objectFallFloor", false, false},
    {"ObjectFallFloorDestroys", false, false},
    {"ObjectFallFloorMultiple"},
    {"ljusstakeFallFloar"},
    {"objectsFallFloorTavla", false, true, true, false, true},
    {"noiceObjectFalls", true, true, false, false, false},
    {"HandObjectFalls", false, true, true, false, false},
    {"KartongMakeSound", false, true, true, false, false},
    {"PlanksMakesSound", false, true, true, false, false},
};

class NoiseLanding : public NoiseRoom {
protected:
    void searching() {
        vettra->vettraHearObject = false;
        vettra->startTimerSearch = vettra->VettraSearching = true;
        vettra->timerSearch = 3;
    }
    void expectToldVettra() {
        EXPECT_TRUE(vettra->vettraHearObject);
        EXPECT_FALSE(vettra->startTimerSearch || vettra->VettraSearching);
        EXPECT_EQ(vettra->timerSearch, 0);
    }
};

// Only the floor makes a noise (gravel too for the kind that lies outside);
// the noise raises her hearing flag, ends her search, and leaves a marker
// where the thing landed, with the landing sound.
TEST_F(NoiseLanding, ItTellsHerAndLeavesAMarkerWhereItFell) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.type);
        build();
        Faller f = faller(v.type, {3, 10, -2});
        searching();
        f.noise->onTriggerEnter(*terrain);
        f.noise->onTriggerEnter(*grus);
        EXPECT_EQ(vettra->vettraHearObject, v.hearsGravel);
        if (!v.hearsGravel) f.noise->onTriggerEnter(*golv);
        expectToldVettra();
        ASSERT_NE(current(), nullptr);
        EXPECT_EQ(current()->position(), f.landing->position());
        EXPECT_EQ(current()->tag(), "noiseobject");
        EXPECT_EQ(markers(), 1);
        EXPECT_EQ(sounding(f), v.sound);
    }
}

// A current marker is renamed "Old" and replaced at once, and is gone half a
// second later; an old one without a current one goes at once, and only some
// kinds put a new one down in its place.
TEST_F(NoiseLanding, ItReplacesTheMarkersThatAreThere) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.type);
        {
            build();
            Faller f = faller(v.type, {3, 10, -2});
            Object* before = placeMarker({-5, 0, 5}, noise::kMarker);
            f.noise->onTriggerEnter(*golv);
            EXPECT_EQ(before->name(), noise::kOldMarker);
            ASSERT_NE(current(), nullptr);
            EXPECT_EQ(current()->position(), f.landing->position());
            EXPECT_EQ(sounding(f), v.sound);
            play(0.45f);
            EXPECT_EQ(old(), before);
            play(0.1f);
            EXPECT_EQ(old(), nullptr);
            EXPECT_EQ(markers(), 1);
        }
        {
            build();
            Faller f = faller(v.type, {3, 10, -2});
            placeMarker({-5, 0, 5}, noise::kOldMarker);
            searching();
            f.noise->onTriggerEnter(*golv);
            expectToldVettra();  // she keeps her target where no marker is made
            EXPECT_EQ(old(), nullptr);
            EXPECT_EQ(current() != nullptr, v.markerIfOnlyOld);
            EXPECT_EQ(sounding(f), v.soundIfOnlyOld);
        }
    }
}

// The once-only kinds keep quiet the second time, even with their volume on.
TEST_F(NoiseLanding, TheOnceOnlyKindsLandOnce) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.type);
        build();
        Faller f = faller(v.type, {3, 10, -2});
        f.noise->onTriggerEnter(*golv);
        current()->destroy();
        vettra->vettraHearObject = false;
        play(0.1f);
        f.noise->onTriggerEnter(*golv);
        EXPECT_EQ(vettra->vettraHearObject, v.landsAgain);
        EXPECT_EQ(current() != nullptr, v.landsAgain);
    }
}

// What follows the noise, kind by kind, sampled over 14 seconds (never = -1):
// when the fallen thing is called "<name>(Clone)", loses its collider and lies
// still; when it or the volume's own object goes; when the player may walk
// through it.
struct Aftermath {
    const char* type;
    bool stillAtOnce;          // the fallen thing stops moving at once
    bool ownVolumeOffAtOnce;   // no second noise from this volume
    float fallenAt;            // name gets "(Clone)", collider off, kinematic
    float parentGoneAt = -1;
    float selfGoneAt = -1;
    float passAt = -1;         // haveMakedSound
};
const Aftermath kAftermaths[] = {
    {"objectFallFloor", true, true, 5},
    {"ObjectFallFloorDestroys", true, true, 3, 13},
    {"ObjectFallFloorMultiple", true, true, 5},
    {"ljusstakeFallFloar", false, true, 3},
    {"objectsFallFloorTavla", false, false, 6},
    {"noiceObjectFalls", true, false, -1, -1, 5},
    {"HandObjectFalls", false, false, -1},
    {"KartongMakeSound", false, false, -1, -1, -1, 2},
    {"PlanksMakesSound", false, false, -1, -1, -1, 2},
};

TEST_F(NoiseLanding, WhatFollowsTheNoise) {
    const float samples[] = {0.05f, 1.9f, 2.1f, 2.9f, 3.1f, 4.9f, 5.1f, 5.9f, 6.1f, 12.9f, 13.1f, 14};
    for (const Aftermath& a : kAftermaths) {
        SCOPED_TRACE(a.type);
        build();
        Faller f = faller(a.type, {3, 10, -2});
        const Ref<Object> body(f.body);
        f.noise->onTriggerEnter(*(std::string_view(a.type) == "noiceObjectFalls" ? grus : golv));
        float t = 0;
        for (const float at : samples) {
            play(at - t);
            t = at;
            SCOPED_TRACE(at);
            const auto past = [at](float when) { return when >= 0 && at > when; };
            EXPECT_EQ(!body, past(a.parentGoneAt) || past(a.selfGoneAt));
            if (!body) continue;
            const bool fallen = past(a.fallenAt);
            EXPECT_EQ(body->name(), fallen ? "Vas(Clone)" : "Vas");
            EXPECT_EQ(body->get<Rigidbody>()->isKinematic, a.stillAtOnce || fallen);
            EXPECT_EQ(f.solid->enabled(), !fallen);
            EXPECT_EQ(f.volume->enabled(), !a.ownVolumeOffAtOnce);
            EXPECT_EQ(f.noise->haveMakedSound, past(a.passAt));
        }
    }
}

// The candlestick loses both its colliders; a painting that lands again is
// still called fallen only once.
TEST_F(NoiseLanding, CandlesticksAndPaintingsSettleTheirOwnWay) {
    Faller stick = faller("ljusstakeFallFloar", {3, 10, -2}, {.name = "LjusstakeHall"});
    stick.body->add<CapsuleCollider>();
    stick.noise->onTriggerEnter(*golv);
    EXPECT_FALSE(stick.volume->enabled());
    play(2.9f);
    EXPECT_TRUE(stick.body->get<CapsuleCollider>()->enabled());
    play(0.2f);
    EXPECT_FALSE(stick.body->get<CapsuleCollider>()->enabled());
    EXPECT_FALSE(stick.solid->enabled());
    EXPECT_EQ(stick.body->name(), "LjusstakeHall(Clone)");

    Faller painting = faller("objectsFallFloorTavla", {-3, 10, -2}, {.name = "TavlaVR"});
    painting.noise->onTriggerEnter(*golv);
    play(6.1f);
    painting.noise->onTriggerEnter(*golv);
    play(6.1f);
    EXPECT_EQ(painting.body->name(), "TavlaVR(Clone)");
}

// Without a source of its own it is heard where it landed.
TEST_F(NoiseLanding, WithoutASourceItSoundsWhereItLanded) {
    Faller f = faller("objectFallFloor", {3, 10, -2}, {.source = false});
    f.noise->onTriggerEnter(*golv);
    Object* sound = world->find("One shot audio");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->position(), f.body->position());
    EXPECT_TRUE(sound->get<AudioSource>()->isPlaying());
}

// Two things landing 0.2 s apart (and a third soon after): one marker is left,
// at the last spot; the earlier ones are gone.
TEST_F(NoiseLanding, OverlappingNoisesLeaveOneMarkerAtTheLastSpot) {
    Faller first = faller("ObjectFallFloorMultiple", {3, 10, -2});
    Faller second = faller("HandObjectFalls", {-4, 10, 6});
    Faller third = faller("objectsFallFloorTavla", {8, 10, 1});
    first.noise->onTriggerEnter(*golv);
    const Ref<Object> firstMarker(current());
    play(0.2f);
    second.noise->onTriggerEnter(*golv);
    const Ref<Object> secondMarker(current());
    EXPECT_EQ(firstMarker->name(), noise::kOldMarker);
    play(0.6f);
    EXPECT_FALSE(firstMarker);
    EXPECT_EQ(markers(), 1);
    EXPECT_EQ(current()->position(), second.landing->position());

    third.noise->onTriggerEnter(*golv);
    play(0.1f);
    first.noise->onTriggerEnter(*golv);  // still on the floor: it lands again
    play(0.1f);
    second.noise->onTriggerEnter(*golv);
    play(0.7f);
    EXPECT_FALSE(secondMarker);
    EXPECT_EQ(markers(), 1);
    EXPECT_EQ(current()->position(), second.landing->position());
}

// A dropped item lets the player through once he has touched it, and comes
// back when it falls out of the world; the box and the planks only after their
// noise has settled; furniture never.
TEST_F(NoiseLanding, ThePlayerAndTheResetFloor) {
    struct Case {
        const char* type;
        bool passBeforeNoise, passAfter2s, putBack;
    };
    for (const Case c : {Case{"HandObjectFalls", true, true, true}, Case{"KartongMakeSound", false, true, false},
                         Case{"PlanksMakesSound", false, true, false}, Case{"objectFallFloor", false, false, false}}) {
        SCOPED_TRACE(c.type);
        build();
        Object* player = world->create("Player");
        player->setTag("Player");
        player->setPosition({0, 20, 20});
        auto* capsule = player->add<CharacterController>();
        Faller f = faller(c.type, {3, 10, -2});
        Collider& body = *f.solid;
        f.noise->onTriggerEnter(*capsule);
        EXPECT_EQ(physics->collisionIgnored(body, *capsule), c.passBeforeNoise);
        f.noise->onTriggerEnter(*golv);
        play(2.1f);
        f.noise->onTriggerEnter(*capsule);
        EXPECT_EQ(physics->collisionIgnored(body, *capsule), c.passAfter2s);
        EXPECT_EQ(markers(), 1);  // meeting the player is no noise

        f.noise->onTriggerEnter(*resetFloor);
        EXPECT_EQ(glm::length(f.body->position() - Vec3(16, 1, 5)) < 1e-3f, c.putBack);
    }
}

// Real falls on the real physics: a vase pushed off a shelf lands on the floor
// below it and tells her; a dropped item makes a noise each time it lands,
// furniture only the first time.
TEST_F(NoiseLanding, RealFallsOffAShelf) {
    struct Case {
        const char* type;
        int noises;
        bool childVolume;  // the volume on a child of the falling thing
    };
    for (const Case c : {Case{"HandObjectFalls", 2, false}, Case{"objectFallFloor", 1, false},
                         Case{"objectFallFloor", 1, true}}) {
        SCOPED_TRACE(c.type);
        build();
        surface("Shelf", "Untagged", {0, 1, 0}, {1, 0.1f, 0.4f});
        physics->syncTransforms();
        Faller vase = faller(c.type, {0, 1.35f, 0}, {.floating = false, .childVolume = c.childVolume});
        play(0.5f);
        EXPECT_EQ(current(), nullptr);  // standing on the shelf
        vase.body->get<Rigidbody>()->setVelocity({2.5f, 0, 0});
        int noises = 0;
        for (int drop = 0; drop < 2; ++drop) {
            vettra->vettraHearObject = false;
            const float t = [&] {
                float s = 0;
                while (!vettra->vettraHearObject && s < 3) {
                    world->frame(kDt);
                    s += kDt;
                }
                return s;
            }();
            if (vettra->vettraHearObject) {
                ++noises;
                ASSERT_NE(current(), nullptr);
                EXPECT_GT(current()->position().x, 0.5f);  // off the shelf's end
                EXPECT_LT(current()->position().y, 0.6f);  // down on the floor
                EXPECT_LT(t, 1.5f);
            }
            // Picked up and dropped again from chest height.
            if (Object* m = current()) m->destroy();
            auto* rb = vase.body->get<Rigidbody>();
            rb->isKinematic = false;
            rb->setVelocity({0, 0, 0});
            vase.body->setPosition({2, 1.5f, 0});
            play(0.1f);
        }
        EXPECT_EQ(noises, c.noises);
    }
}

}  // namespace
}  // namespace vt::test
