/*
 * Runs the course of a fall from first contact to the piece being settled or removed.
 * onTriggerEnter sorts contacts by tag, and a floor contact starts landing(), which alerts Vettra,
 * updates the noise markers, plays the clip and then waits on afterNoise(). A constant set of
 * LandingRules per component picks the branches, so the subclasses add little more than their
 * clip. The markers are found by name across the world, so overlapping landings of different
 * objects work on the same ones.
 */
#include "enemy/LandingNoise.h"

#include <string>

#include "enemy/NoiseMarkers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

namespace {

constexpr std::string_view kResetPointName = "ObjectResetPoint";

// Furniture knocked over: it lands once, lies still and is tidied away later.
constexpr LandingRules kFallFloor{.onceOnly = true};
// The pauses add up: the piece loses its solid collider after 3 s and goes 10 s later, 13 s after
// the after-noise step began.
constexpr LandingRules kFallFloorDestroys{
    .onceOnly = true, .after = AfterNoise::SettleThenDestroy, .afterPause = 3, .destroyPause = 10};
// All defaults: touchGround is not consulted, so what ends the noises is Settle switching the
// landing volume off.
constexpr LandingRules kFallFloorMultiple{};
constexpr LandingRules kCandlestick{.after = AfterNoise::Candlestick, .afterPause = 3};
constexpr LandingRules kPainting{.oldOnly = OldMarkerOnly::SoundOnly, .after = AfterNoise::Painting, .afterPause = 6};
// This component registers no ParentObject, so its rules must keep to steps that work on its own
// object: no settling, no player contact, no reset floor.
constexpr LandingRules kNoiceObject{
    .hearsGravel = true, .oldOnly = OldMarkerOnly::Nothing, .after = AfterNoise::RemoveSelf, .afterPause = 5};
// What the player drops, throws about or kicks lands as often as it falls.
constexpr LandingRules kHandObject{.oldOnly = OldMarkerOnly::Nothing,
                                   .after = AfterNoise::Nothing,
                                   .player = PlayerContact::PassThrough,
                                   .resetFloor = true};
constexpr LandingRules kKartong{.oldOnly = OldMarkerOnly::Nothing,
                                .after = AfterNoise::LetPlayerThrough,
                                .afterPause = 2,
                                .player = PlayerContact::PassThroughAfterNoise};
// A copy of the box's rules: a change to kKartong changes the planks too.
constexpr LandingRules kPlanks = kKartong;
constexpr LandingRules kArrowFalls{.after = AfterNoise::Nothing, .resetFloor = true};

Rigidbody& bodyOf(const Ref<Object>& o) { return need(o->get<Rigidbody>(), "Rigidbody"); }

void switchOff(Collider* c) {
    if (c) c->setEnabled(false);
}

// A piece may carry its landing volume on itself, beside the collider it
// stands on: the volume is its trigger, the body its solid collider.
template <class C = Collider>
C* colliderOf(const Object& o, bool trigger) {
    // The first collider with the wanted trigger flag wins; failing that, the first of the type,
    // or null if there is none. With a single solid collider, landingVolume() and solidOf()
    // therefore both return that one.
    C* any = nullptr;
    for (C* c : o.getAll<C>()) {
        if (c->isTrigger == trigger) return c;
        if (!any) any = c;
    }
    return any;
}
Collider* landingVolume(const Object& o) { return colliderOf(o, true); }
Collider* solidOf(const Object& o) { return colliderOf(o, false); }

}  // namespace

// ---------------------------------------------------------------- the shared course

void LandingNoise::start() {
    // A failed search leaves the ref as it was, so one set beforehand survives. landing() tries
    // again for Vettra, but nothing repeats the search for the reset point.
    if (Object* v = world().find(noise::kVettraName)) Vettra = v;
    if (Object* p = world().find(kResetPointName)) objectResetPos = p;
}

bool LandingNoise::makesNoise(const Object& other) const {
    return other.compareTag("golv") || (rules_.hearsGravel && other.compareTag("grus"));
}

void LandingNoise::onTriggerEnter(Collider& other) {
    Object& o = other.object();
    if (makesNoise(o)) {
        if (rules_.onceOnly) {
            if (touchGround) return;
            // Set before the sequence starts, so a second floor contact during its pauses is
            // already turned away.
            touchGround = true;
        }
        startSequence(landing());
    } else if (o.compareTag("Player")) {
        touchedByPlayer(other);
    } else if (rules_.resetFloor && o.compareTag("resetfloor")) {
        // Only the position is put back; the rotation stays as it was. Needs objectResetPos to be
        // set.
        ParentObject->setPosition(objectResetPos->position());
    }
}

void LandingNoise::touchedByPlayer(Collider& player) {
    if (rules_.player == PlayerContact::Ignore) return;
    // afterNoise() raises haveMakedSound once its pause is over; until then the piece still blocks
    // the player. The test is made only as he enters the volume.
    if (rules_.player == PlayerContact::PassThroughAfterNoise && !haveMakedSound) return;
    physics::ignoreCollision(need(solidOf(*ParentObject), "Collider"), player);
}

Sequence LandingNoise::landing() {
    if (!Vettra)
        if (Object* v = world().find(noise::kVettraName)) Vettra = v;  // she came after this object
    noise::tellVettra(*this, *Vettra);
    const AudioClipRef clip = landingClip();
    World& w = world();
    if (Object* current = w.find(noise::kMarker)) {
        // Renamed before the new marker is made, so that a search for the current name does not
        // hit the previous one. Say noise A leaves a marker at 0 s, B lands at 0.2 s and C at 0.4
        // s: A's and B's markers are then both old, and the waits ending at 0.7 s and 0.9 s remove
        // one each.
        current->setName(std::string(noise::kOldMarker));
        noise::placeMarker(w, spawnObject, object());
        playLanding(clip);
        // Only this branch waits, so the after-noise step begins half a second later here than in
        // the other two.
        co_await seconds(noise::kOldMarkerLife);
        // Whichever marker carries the old name now: overlapping noises share it.
        if (Object* old = w.find(noise::kOldMarker)) old->destroy();
    } else if (Object* old = w.find(noise::kOldMarker)) {
        // No newer noise is replacing it here, so it goes at once. A painting then plays its clip
        // without a new marker, while a dart gets both.
        old->destroy();
        if (rules_.oldOnly == OldMarkerOnly::NewMarker) noise::placeMarker(w, spawnObject, object());
        if (rules_.oldOnly != OldMarkerOnly::Nothing) playLanding(clip);
    } else {
        noise::placeMarker(w, spawnObject, object());
        playLanding(clip);
    }
    // The sequence goes on from here by the rules alone, whichever marker branch ran.
    co_await afterNoise();
}

Sequence LandingNoise::afterNoise() {
    switch (rules_.after) {
        case AfterNoise::Settle:
        case AfterNoise::SettleThenDestroy:
            // Stopped at once so that the piece lies still through the pause; its solid collider
            // stays on until settleParent().
            bodyOf(ParentObject).isKinematic = true;
            switchOff(landingVolume(object()));  // no second noise
            co_await seconds(rules_.afterPause);
            settleParent();
            noise::markFallen(*ParentObject);
            if (rules_.after == AfterNoise::SettleThenDestroy) {
                co_await seconds(rules_.destroyPause);
                ParentObject->destroy();
            }
            break;
        case AfterNoise::Candlestick: {
            switchOff(landingVolume(object()));
            co_await seconds(rules_.afterPause);
            Object& stick = *ParentObject;
            // Each collider type is looked up by itself, and switchOff() accepts null, so a stick
            // with only one of them works. No wait separates this from the body being stopped, so
            // it gets no time to drop through the floor.
            switchOff(colliderOf<CapsuleCollider>(stick, false));
            switchOff(colliderOf<BoxCollider>(stick, false));
            bodyOf(ParentObject).isKinematic = true;
            noise::markFallen(stick);
            break;
        }
        case AfterNoise::Painting:
            // The landing volume stays on, so a painting can land again during the pause and start
            // another sequence; nameIt() keeps the later ones from renaming it.
            co_await seconds(rules_.afterPause);
            settleParent();
            nameIt();
            break;
        case AfterNoise::RemoveSelf:
            // Works on the component's own object, which must carry the Rigidbody itself.
            need(object().get<Rigidbody>(), "Rigidbody").isKinematic = true;
            co_await seconds(rules_.afterPause);
            object().destroy();
            break;
        case AfterNoise::LetPlayerThrough:
            co_await seconds(rules_.afterPause);
            // touchedByPlayer() reads this on the player's next entry into the volume.
            haveMakedSound = true;
            break;
        case AfterNoise::Nothing:
            break;
    }
}

// On its own source when it has one, else as a one-shot where it landed.
void LandingNoise::playLanding(const AudioClipRef& clip) {
    // An empty clip is a normal case: noiceObjectFalls keeps the base landingClip(), which returns
    // none.
    if (!clip) return;
    if (auto* source = object().get<AudioSource>())
        source->playOneShot(clip);
    else
        playClipAtPoint(world(), clip, object().position());
}

void LandingNoise::settleParent() {
    // Kinematic first: gravity no longer moves the body, so it stays in place when its collider
    // goes.
    bodyOf(ParentObject).isKinematic = true;
    switchOff(solidOf(*ParentObject));
}

// A painting counts as fallen once, however often it lands.
void LandingNoise::nameIt() {
    if (notMore) return;
    notMore = true;
    noise::markFallen(*ParentObject);
}

AudioClipRef objectsFallFloorTavla::landingClip() {
    // Without this an empty list would ask for a random index between 0 and -1.
    if (ObjectLjud.empty()) return {};
    return ObjectLjud[std::size_t(world().random.range(0, int(ObjectLjud.size()) - 1))];
}

// ---------------------------------------------------------------- the ten

objectFallFloor::objectFallFloor() : OneClipLanding(kFallFloor) {}
ObjectFallFloorDestroys::ObjectFallFloorDestroys() : OneClipLanding(kFallFloorDestroys) {}
ObjectFallFloorMultiple::ObjectFallFloorMultiple() : OneClipLanding(kFallFloorMultiple) {}
ljusstakeFallFloar::ljusstakeFallFloar() : OneClipLanding(kCandlestick) {}
HandObjectFalls::HandObjectFalls() : OneClipLanding(kHandObject) {}
KartongMakeSound::KartongMakeSound() : OneClipLanding(kKartong) {}
PlanksMakesSound::PlanksMakesSound() : OneClipLanding(kPlanks) {}
arrowFalls::arrowFalls() : OneClipLanding(kArrowFalls) {}
objectsFallFloorTavla::objectsFallFloorTavla() : LandingNoise(kPainting) {}
noiceObjectFalls::noiceObjectFalls() : LandingNoise(kNoiceObject) {}

namespace {

template <class T>
void markerFields(TypeBuilder<T>& d) {
    // Kept apart from fallingFields() for the component that has neither a parent nor a clip.
    d.field("Vettra", &T::Vettra).optional("found by name when created (and again when it lands)");
    d.field("spawnObject", &T::spawnObject).required();
}

template <class T>
void fallingFields(TypeBuilder<T>& d) {
    markerFields(d);
    d.field("ParentObject", &T::ParentObject).required();
    // A single clip in most components and a list in the painting; taking the member from T lets
    // one template register both.
    d.field("ObjectLjud", &T::ObjectLjud);
}

}  // namespace

VT_COMPONENT(objectFallFloor) {
    fallingFields(d);
    d.field("touchGround", &objectFallFloor::touchGround);
}
VT_COMPONENT(ObjectFallFloorDestroys) {
    fallingFields(d);
    d.field("touchGround", &ObjectFallFloorDestroys::touchGround);
}
VT_COMPONENT(ObjectFallFloorMultiple) { fallingFields(d); }
VT_COMPONENT(ljusstakeFallFloar) { fallingFields(d); }
VT_COMPONENT(objectsFallFloorTavla) {
    fallingFields(d);
    // Registered here alone, as only the Painting step goes through nameIt().
    d.field("notMore", &objectsFallFloorTavla::notMore);
}
VT_COMPONENT(noiceObjectFalls) { markerFields(d); }
VT_COMPONENT(HandObjectFalls) {
    fallingFields(d);
    d.field("objectResetPos", &HandObjectFalls::objectResetPos).optional("found by the name 'ObjectResetPoint' when created");
}
VT_COMPONENT(KartongMakeSound) {
    fallingFields(d);
    d.field("objectResetPos", &KartongMakeSound::objectResetPos).optional("found by the name 'ObjectResetPoint' when created");
    d.field("haveMakedSound", &KartongMakeSound::haveMakedSound);
}
VT_COMPONENT(arrowFalls) {
    fallingFields(d);
    d.field("objectResetPos", &arrowFalls::objectResetPos).optional("found by the name 'ObjectResetPoint' when created");
}
VT_COMPONENT(PlanksMakesSound) {
    fallingFields(d);
    d.field("haveMakedSound", &PlanksMakesSound::haveMakedSound);
    d.field("touchGround", &PlanksMakesSound::touchGround);  // nothing reads it
}

}  // namespace vt
