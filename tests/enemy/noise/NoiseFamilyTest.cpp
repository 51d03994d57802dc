// The small members of the noise family: the floor that gives way, the
// sound-only landings, drawers that carry what lies in them, the loft planks
// Vettra knocks loose and the marker that removes itself.
#include "NoiseFixture.h"
#include "enemy/FloorNoises.h"
#include "platform/core/Registry.h"

namespace vt::test {
namespace {

// Stand-ins for the plank bridge and the player's sound holder.
struct PlankHoleProbe : Component {
    bool holeOpen = false;
};
struct PlayerSoundsProbe : Component {
    int fallFloor = 0;
    void playerFallFloor() { ++fallFloor; }
};

class NoiseFamily : public NoiseRoom {
protected:
    static void SetUpTestSuite() {
        if (!Registry::instance().byName("placePlanka"))
            registerComponent<PlankHoleProbe>(
                "placePlanka", [](TypeBuilder<PlankHoleProbe>& d) { d.field("holeOpen", &PlankHoleProbe::holeOpen); });
        if (!Registry::instance().byName("soundEffects"))
            registerComponent<PlayerSoundsProbe>("soundEffects", [](TypeBuilder<PlayerSoundsProbe>& d) {
                d.op("playerFallFloor", &PlayerSoundsProbe::playerFallFloor);
            });
    }

    Collider& toucher(const char* name, const char* tag) {
        Object* o = world->create(name);
        o->setTag(tag);
        o->setPosition({0, 30, 30});
        return *o->add<BoxCollider>();
    }
    Object* hangingBoard(const char* name) {
        Object* o = world->create(name);
        o->setPosition({0, 8, 0});
        o->add<BoxCollider>()->size = {1, 0.1f, 1};
        o->add<Rigidbody>()->isKinematic = true;
        return o;
    }
};

// Under the player the four boards fall, the plank hole opens, the fall is
// heard; then the volume is gone, so it happens once.
TEST_F(NoiseFamily, TheFloorGivesWayOnce) {
    Object* volume = world->create("FallFloorTrigger");
    auto& floor = *volume->add<triggerFallFloor>();
    std::vector<Object*> bits;
    for (Ref<Object>* bit : {&floor.bit1, &floor.bit2, &floor.bit3, &floor.bit4}) {
        bits.push_back(hangingBoard("FloorBit"));
        *bit = bits.back();
    }
    Object* hole = world->create("PlankHole");
    auto* holeOpen = hole->add<PlankHoleProbe>();
    floor.placePlankTrigger = hole;
    Object* sounds = world->create("SoundHolder");
    auto* playerSounds = sounds->add<PlayerSoundsProbe>();
    floor.soundHolder = sounds;

    floor.onTriggerEnter(toucher("Crate", "Untagged"));
    EXPECT_TRUE(bits[0]->get<Rigidbody>()->isKinematic);
    Collider& player = toucher("Player", "Player");
    floor.onTriggerEnter(player);
    floor.onTriggerEnter(player);  // the same frame, another part of the player
    for (Object* b : bits) EXPECT_FALSE(b->get<Rigidbody>()->isKinematic);
    EXPECT_TRUE(holeOpen->holeOpen);
    EXPECT_EQ(playerSounds->fallFloor, 1);
    EXPECT_FALSE(vettra->vettraHearObject);
    world->frame(kDt);
    EXPECT_EQ(world->find("FallFloorTrigger"), nullptr);
}

// Sound only, and only on its own ground; Vettra hears nothing. Without a
// clip they stay silent.
TEST_F(NoiseFamily, SoundOnlyLandings) {
    struct Case {
        const char* type;
        const char* sounds;
        const char* silent;
    };
    for (const Case c : {Case{"boxFall", "Terrain", "golv"}, Case{"onlySound", "golv", "Terrain"}}) {
        SCOPED_TRACE(c.type);
        for (const bool withClip : {true, false}) {
            build();
            Object* box = world->create("Box");
            auto* source = box->add<AudioSource>();
            source->playOnAwake = false;
            Component* landing = box->addByType(c.type);
            const AudioClipRef clip = withClip ? thud : AudioClipRef{};
            if (auto* b = dynamic_cast<boxFall*>(landing)) b->boxLjud = clip;
            if (auto* o = dynamic_cast<onlySound*>(landing)) o->ObjectLjud = clip;
            landing->onTriggerEnter(toucher("Ground", c.silent));
            EXPECT_FALSE(source->isPlaying());
            landing->onTriggerEnter(toucher("Ground", c.sounds));
            EXPECT_EQ(source->isPlaying(), withClip);
            EXPECT_FALSE(vettra->vettraHearObject);
            EXPECT_EQ(markers(), 0);
        }
    }
}

// What lies in a drawer moves with it: the drawer's bottom ("Loda") or the
// chest's drawer ("ByroLoda") takes it along, where it lies.
TEST_F(NoiseFamily, DrawersCarryWhatLiesInThem) {
    for (const char* name : {"Loda", "ByroLoda", "LodaHandtag"}) {
        SCOPED_TRACE(name);
        build();
        Object* drawer = world->create(name);
        drawer->setPosition({2, 1, 0});
        Object* key = world->create("HanglockKey");
        key->setPosition({2.1f, 1.05f, 0.2f});
        key->add<objectIsMoving>()->onTriggerEnter(*drawer->add<BoxCollider>());
        const bool carried = std::string_view(name) != "LodaHandtag";
        EXPECT_EQ(key->parent() == drawer, carried);
        drawer->setPosition({2, 1, 0.4f});
        EXPECT_NEAR(key->position().z, carried ? 0.6f : 0.2f, 1e-4f);
        EXPECT_NEAR(key->position().x, 2.1f, 1e-4f);
    }
}

// Walking through the volume she knocks down the loft planks that still hang
// there, each ready to be walked on; then the volume is gone.
TEST_F(NoiseFamily, VettraKnocksThePlanksLoose) {
    Object* volume = world->create("StopVettra");
    volume->add<AudioSource>()->playOnAwake = false;
    auto& stop = *volume->add<stopVettra>();
    stop.taBortPlanka = thud;
    stop.planka1 = hangingBoard("PlankaVind");
    stop.planka2 = hangingBoard("PlankaVind2");
    stop.planka3 = hangingBoard("PlankaVind3");
    stop.planka2->setActive(false);  // already taken down by the player

    stop.onTriggerEnter(toucher("Player", "Player"));
    EXPECT_TRUE(stop.planka1->get<Rigidbody>()->isKinematic);
    stop.onTriggerEnter(toucher("VettraBody", "vettra"));
    EXPECT_FALSE(stop.planka1->get<Rigidbody>()->isKinematic);
    EXPECT_FALSE(stop.planka3->get<Rigidbody>()->isKinematic);
    EXPECT_EQ(stop.planka1->tag(), "plankawalk");
    EXPECT_EQ(stop.planka3->tag(), "plankawalk");
    EXPECT_TRUE(stop.planka2->get<Rigidbody>()->isKinematic);
    EXPECT_EQ(stop.planka2->tag(), "Untagged");
    EXPECT_TRUE(volume->get<AudioSource>()->isPlaying());
    world->frame(kDt);
    EXPECT_EQ(world->find("StopVettra"), nullptr);
}

TEST_F(NoiseFamily, AMarkerThatRemovesItselfLastsFiveSeconds) {
    Object* m = placeMarker({1, 0, 1}, noise::kMarker);
    m->add<destroyTempNav>();
    const Ref<Object> marker(m);
    play(4.9f);
    EXPECT_TRUE(marker);
    play(0.2f);
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace vt::test
