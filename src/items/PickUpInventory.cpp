// The inventory of pickUp: the table of items, taking one, the one-item swap,
// dropping and placing the plank.
#include <algorithm>

#include "items/PickUp.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace vt {

namespace {

using Sound = ItemKind::Sound;
using Extra = ItemKind::Extra;

// Each member name is given once and used twice, as a pointer to member and, for held, world and
// have, as a string. The string of the world member becomes the template's name in the
// MissingReference texts, so renaming such a member in the class changes those texts too.
#define VT_ITEM(tag, held, world, have, text, sound, extra) \
    ItemKind { tag, #held, &pickUp::held, #world, &pickUp::world, #have, &pickUp::have, text, sound, extra }

// The fixed order in which the have flags are tested. Built on first use: the
// registry reads it while the program's statics are still being made.
const std::vector<ItemKind>& itemTable() {
    static const std::vector<ItemKind> table = {
    VT_ITEM("avbitare", avbitare, newAvbitare, haveAvbitare, &pickUp::AvbitarTongText, Sound::Object, Extra::None),
    VT_ITEM("hammer", hammare, newHammare, haveHammare, &pickUp::hammerText, Sound::Object, Extra::None),
    VT_ITEM("vas", vas, newvas, havevas, nullptr, Sound::Object, Extra::None),
    VT_ITEM("vas2", vas2, newvas2, havevas2, nullptr, Sound::Object, Extra::None),
    VT_ITEM("safekey", safeKey, newsafeKey, havesafeKey, &pickUp::safeKeyText, Sound::Key, Extra::None),
    VT_ITEM("exitkey", exitKey, newexitKey, haveexitKey, &pickUp::HusnyckelText, Sound::Key, Extra::None),
    VT_ITEM("hanglockkey", hanglockKey, newhanglockKey, havehanglockKey, &pickUp::hangLockKeyText, Sound::Key,
            Extra::None),
    VT_ITEM("dpadlockCode", padlockCode, newpadlockCode, havepadlockCode, &pickUp::padlockCodeText, Sound::Object,
            Extra::None),
    VT_ITEM("armborst", armborst, newarmborst, havearmborst, &pickUp::CrossbowText, Sound::Crossbow,
            Extra::Crossbow),
    VT_ITEM("weaponkey", weaponKey, newweaponKey, haveweaponKey, &pickUp::weaponKeyText, Sound::Object,
            Extra::None),
    VT_ITEM("screwdriver", screwdriver, newscrewdriver, havescrewdriver, &pickUp::screwdriverText, Sound::Object,
            Extra::None),
    VT_ITEM("plankawalk", planka, newplanka, haveplanka, &pickUp::plankText, Sound::Object, Extra::Plank),
    VT_ITEM("battery", battery, newbattery, havebattery, &pickUp::batteryText, Sound::Object, Extra::None),
    VT_ITEM("tb1", tb1, newtb1, havetb1, &pickUp::tavelbitText, Sound::Object, Extra::None),
    VT_ITEM("tb2", tb2, newtb2, havetb2, &pickUp::tavelbitText, Sound::Object, Extra::None),
    VT_ITEM("tb3", tb3, newtb3, havetb3, &pickUp::tavelbitText, Sound::Object, Extra::None),
    VT_ITEM("tb4", tb4, newtb4, havetb4, &pickUp::tavelbitText, Sound::Object, Extra::None),
    VT_ITEM("playhousekey", playhouseKey, newplayhouseKey, haveplayhouseKey, &pickUp::playhouseKeyText, Sound::Key,
            Extra::None),
    VT_ITEM("melon", melon, newmelon, havemelon, &pickUp::melonText, Sound::Object, Extra::Melon),
    VT_ITEM("teddy", teddy, newteddy, haveteddy, &pickUp::teddyText, Sound::Teddy, Extra::Teddy),
    VT_ITEM("kugg1", kugg1, newkugg1, havekugg1, &pickUp::cogwheelText, Sound::Object, Extra::None),
    VT_ITEM("kugg2", kugg2, newkugg2, havekugg2, &pickUp::cogwheelText, Sound::Object, Extra::None),
    VT_ITEM("message", message, newmessage, havemessage, nullptr, Sound::Object, Extra::None),
    VT_ITEM("brunnsvevpickup", brunnsvev, newbrunnsvev, havebrunnsvev, &pickUp::winchhandleText, Sound::Object,
            Extra::None),
    VT_ITEM("shotgun", oldShotgun, newoldShotgun, haveoldShotgun, &pickUp::ShotgunText, Sound::Object,
            Extra::Shotgun),
    VT_ITEM("shotgunp1", gunDel1, newgunDel1, havegunDel1, &pickUp::PartOfShotgunText, Sound::Object, Extra::None),
    VT_ITEM("shotgunp2", gunDel2, newgunDel2, havegunDel2, &pickUp::PartOfShotgunText, Sound::Object, Extra::None),
    VT_ITEM("shotgunp3", gunDel3, newgunDel3, havegunDel3, &pickUp::PartOfShotgunText, Sound::Object, Extra::None),
    VT_ITEM("carkey", carKey, newcarKey, havecarKey, &pickUp::carKeyText, Sound::Object, Extra::None),
    };
    return table;
}

#undef VT_ITEM

}  // namespace

const std::vector<ItemKind>& pickUp::items() { return itemTable(); }

// The match is exact. The pointer refers into the static table, which is never changed after it is
// built, so it stays valid and can be compared by address. A tag without an entry gives null, and
// a caller that dereferences the result at once must pass a tag that is in the table.
const ItemKind* pickUp::itemForTag(std::string_view tag) {
    for (const ItemKind& k : items())
        if (tag == k.tag) return &k;
    return nullptr;
}

const std::vector<Ref<Object> pickUp::*>& pickUp::nameTexts() {
    // The inventory's texts plus the two of the weapons' loose pieces.
    static const std::vector<Ref<Object> pickUp::*> texts = [] {
        std::vector<Ref<Object> pickUp::*> out{&pickUp::TranquilizerDartText, &pickUp::AmmoText};
        // Kinds without a name text (vas, vas2, message) are skipped, and a shared text goes in
        // once: tb1 to tb4 all point at tavelbitText, so tb1 adds it and the other three find it
        // already there.
        for (const ItemKind& k : items())
            if (k.nameText && std::find(out.begin(), out.end(), k.nameText) == out.end()) out.push_back(k.nameText);
        return out;
    }();
    return texts;
}

// Nothing else records what is held; the have flags are the state. The first set flag in table
// order wins, so the answer is dependable only while at most one flag is set. Empty hands give
// null.
const ItemKind* pickUp::heldItem() const {
    for (const ItemKind& k : items())
        if (this->*k.have) return &k;
    return nullptr;
}

// Pick-up procedure: the prompt while targeted, the take on a press.
void pickUp::targetItem(const ItemKind& kind, Object& loose) {
    showPrompts(kind.nameText);
    // The prompt is renewed on each call, while the take waits for PickUp, which take() clears so
    // that one press takes one item.
    if (PickUp) take(kind, loose);
}

void pickUp::take(const ItemKind& kind, Object& loose) {
    // Read before the new flag is set, because for a moment two flags are set during a swap. With
    // the hammer in hand and avbitare being taken, a later call would find avbitare, which stands
    // first in the table, and the hammer would never be put down.
    const ItemKind* old = heldItem();
    // Everything that could fail is checked before anything changes, so that a
    // scene with a missing template never loses the item in the hand.
    if (old) checkCanPutDown(*old, dropPoint);

    PickUp = false;
    loose.destroy();
    setShown(this->*kind.held, true);
    this->*kind.have = true;
    setShown(dropObjectButton, true);
    setShown(mittenRing, false);
    if (kind.nameText) setShown(this->*kind.nameText, false);
    playSound(soundFor(kind.sound));
    takeExtras(kind);

    // Entries are compared by address, so kind has to be the table's own entry and not a copy of
    // it. For the same kind putDown() must not run: it would hide the held object and clear the
    // flag that were set just above.
    if (old == &kind) {
        // The same kind again (a second plank): the extra one goes down, one stays in the hand.
        makeLooseCopy(this->*kind.world, dropPoint, kind.templateName);
    } else if (old) {
        // The old item goes down after the new one is up. putDown() leaves dropObjectButton alone,
        // so the button shown above stays on for the new item.
        putDown(*old, dropPoint);
    }
}

void pickUp::takeExtras(const ItemKind& kind) {
    switch (kind.extra) {
    case Extra::Crossbow:  // always taken unloaded
        setShown(arrowButton, false);
        setShown(arrowArmborst, false);
        setShown(Armborstladdad, false);
        setShown(ArmborstOladdad, true);
        break;
    case Extra::Melon:
        // Restarting the time on each take gives a message that is already up its full time again.
        // The melon's own hint is shown on the first take alone, guarded by haveSeenMelonText.
        textTimer = 0;
        if (!haveSeenMelonText) {
            showMessage(&pickUp::somethingInsideMelonText);
            haveSeenMelonText = true;
        }
        break;
    case Extra::Teddy:
        links_.setBool(Vettra, "EnemyAIVettra", "playerHaveTeddy", true);
        break;
    case Extra::Shotgun:
        showShotgunLook();
        break;
    case Extra::Plank:
    case Extra::None:
        break;
    }
}

void pickUp::checkCanPutDown(const ItemKind& kind, const Ref<Object>& at) const {
    if (!(this->*kind.world)) throw MissingReference(std::string("pickUp.") + kind.templateName + " is not set");
    // Called for its check alone; the result is not used. makeLooseCopy() fetches the same point
    // again when the copy is made.
    at.get();
    // A loaded crossbow leaves two loose copies, itself and its dart, so the dart's template has
    // to be there as well. Unloaded, it can go down without newArrow.
    if (kind.extra == Extra::Crossbow && armborstArrowOK && !newArrow)
        throw MissingReference("pickUp.newArrow is not set");
}

// The held item leaves the hand as a loose copy at `at`; it is never thrown.
void pickUp::putDown(const ItemKind& kind, const Ref<Object>& at) {
    // take() has made this check already, but dropHeld() comes here directly. It has to stand
    // before the held object is hidden and its flag cleared, or a missing template would cost the
    // player the item.
    checkCanPutDown(kind, at);
    setShown(this->*kind.held, false);
    this->*kind.have = false;
    makeLooseCopy(this->*kind.world, at, kind.templateName);
    putDownExtras(kind);
}

void pickUp::putDownExtras(const ItemKind& kind) {
    switch (kind.extra) {
    case Extra::Crossbow:
        setShown(arrowButton, false);
        setShown(shootArrowRay, false);
        // The dart comes off as a loose copy of its own, which fits takeExtras() showing the
        // crossbow unloaded. armborstArrowOK is tested before it is cleared below, and haveArrow
        // is cleared too, since targetArrow() would otherwise treat the next dart as a swap and
        // lay down a second one.
        if (armborstArrowOK) makeLooseCopy(newArrow, dropPoint, "newArrow");
        haveArrow = false;
        armborstArrowOK = false;
        break;
    case Extra::Plank:
        setShown(placeObjectButton, false);
        placeObject = false;
        break;
    case Extra::Teddy:
        links_.setBool(Vettra, "EnemyAIVettra", "playerHaveTeddy", false);
        break;
    case Extra::Shotgun:  // the shell stays in it: oldShotgunLoaded keeps its value
        setShown(shootButton, false);
        setShown(shootRay, false);
        break;
    case Extra::Melon:
    case Extra::None:
        break;
    }
}

// A drop asked for with empty hands is forgotten: kept, it would throw the next
// item taken straight down again.
void pickUp::dropHeld() {
    const ItemKind* kind = heldItem();
    if (!kind) {
        dropObject = false;
        return;
    }
    // The plank has a drop point of its own here. When it is swapped for another item, take() puts
    // it at dropPoint like the rest.
    putDown(*kind, kind->extra == Extra::Plank ? dropPointPlanka : dropPoint);
    PickUp = false;
    dropObject = false;
    setShown(dropObjectButton, false);
    setShown(mittenRing, false);
}

// The held plank goes into the hole of the bridge and is used up.
void pickUp::placePlank() {
    // The plank does not pass through putDown(), so no loose copy appears; plankaHole is shown in
    // its place. The flags and buttons that putDownExtras() and dropHeld() would reset are
    // therefore reset here by hand.
    plankaHighlighted = false;
    setShown(highlightedPlanka, false);
    setShown(highlightedPlankaTrigger, false);
    setShown(plankaHole, true);
    setShown(planka, false);
    haveplanka = false;
    PickUp = false;
    dropObject = false;
    placeObject = false;
    setShown(placeObjectButton, false);
    setShown(dropObjectButton, false);
    setShown(mittenRing, false);
}

Object* pickUp::makeLooseCopy(const TemplateRef& tpl, const Ref<Object>& at, const char* templateName) {
    // Repeats the test of checkCanPutDown() because targetArrow() and the same-kind branch of
    // take() call this directly. The copy takes both position and rotation from the point.
    if (!tpl) throw MissingReference(std::string("pickUp.") + templateName + " is not set");
    Object* point = at.get();
    return world().instantiate(*tpl.tpl, point->position(), point->rotation());
}

const AudioClipRef& pickUp::soundFor(ItemKind::Sound s) const {
    switch (s) {
    case Sound::Key: return plockaUppNyckel;
    case Sound::Crossbow: return plockaUppCrossbow;
    case Sound::Teddy: return pickUpTeddy;
    // The plain object sound is also the fallback after the switch, so the function returns a clip
    // for every value.
    case Sound::Object: break;
    }
    return plockaUppObject;
}

void pickUp::playSound(const AudioClipRef& clip) {
    // Without an AudioSource on the player's object the sound is skipped and the action goes on.
    if (auto* source = object().get<AudioSource>()) source->playOneShot(clip);
}

}  // namespace vt
