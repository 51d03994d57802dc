/*
 * Takes shotgun parts from the player's hands and lays them on the table while the player is
 * inside the trigger. For each part that pickUp says is carried, the hand object is swapped for
 * the table object and the part is marked as delivered. Those marks outlast the call, so parts may
 * come one at a time and in any order; the third one replaces the loose parts with the finished
 * shotgun and the ammo.
 */
#include "items/Firearms.h"
#include "items/PickUp.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

namespace vt {

void DeliverShotgunParts::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    pickUp* hands = Player->get<pickUp>();
    if (!hands) throw MissingReference("'" + Player->path() + "' has no pickUp");
    // Pointers to members tie one part's carried flag, delivered mark and two objects together, so
    // a single loop serves all three parts.
    struct Part {
        bool pickUp::*have;
        bool DeliverShotgunParts::*onTable;
        Ref<Object> DeliverShotgunParts::*table;
        Ref<Object> DeliverShotgunParts::*hand;
    };
    static constexpr Part kParts[] = {
        {&pickUp::havegunDel1, &DeliverShotgunParts::shotgunPart1, &DeliverShotgunParts::shotgunPart1Table,
         &DeliverShotgunParts::shotgunPart1Hand},
        {&pickUp::havegunDel2, &DeliverShotgunParts::shotgunPart2, &DeliverShotgunParts::shotgunPart2Table,
         &DeliverShotgunParts::shotgunPart2Hand},
        {&pickUp::havegunDel3, &DeliverShotgunParts::shotgunPart3, &DeliverShotgunParts::shotgunPart3Table,
         &DeliverShotgunParts::shotgunPart3Hand},
    };
    for (const Part& p : kParts) {
        if (!(hands->*p.have)) continue;
        (this->*p.table)->setActive(true);
        (this->*p.hand)->setActive(false);
        dropObjectButton->setActive(false);
        // The trigger callback repeats while the player stays, and this cleared flag is what stops
        // the same part from being delivered again.
        hands->*p.have = false;
        this->*p.onTable = true;
        if (auto* source = object().get<AudioSource>(); source && placeObjectSound)
            source->playOneShot(placeObjectSound, 1);
        // Tested right after a delivery, so a player merely standing here does not repeat the
        // swap. With parts 1 and 3 already marked, handing over part 2 completes the set, and its
        // table object, shown a moment ago, is hidden again.
        if (shotgunPart1 && shotgunPart2 && shotgunPart3) {
            Shotgun->setActive(true);
            moreAmmo->setActive(true);
            shotgunPart1Table->setActive(false);
            shotgunPart2Table->setActive(false);
            shotgunPart3Table->setActive(false);
        }
    }
}

VT_COMPONENT(DeliverShotgunParts) {
    d.field("Player", &DeliverShotgunParts::Player).required();
    d.field("shotgunPart1", &DeliverShotgunParts::shotgunPart1);
    d.field("shotgunPart2", &DeliverShotgunParts::shotgunPart2);
    d.field("shotgunPart3", &DeliverShotgunParts::shotgunPart3);
    d.field("shotgunPart1Table", &DeliverShotgunParts::shotgunPart1Table).required();
    d.field("shotgunPart2Table", &DeliverShotgunParts::shotgunPart2Table).required();
    d.field("shotgunPart3Table", &DeliverShotgunParts::shotgunPart3Table).required();
    d.field("shotgunPart1Hand", &DeliverShotgunParts::shotgunPart1Hand).required();
    d.field("shotgunPart2Hand", &DeliverShotgunParts::shotgunPart2Hand).required();
    d.field("shotgunPart3Hand", &DeliverShotgunParts::shotgunPart3Hand).required();
    d.field("dropObjectButton", &DeliverShotgunParts::dropObjectButton).required();
    d.field("Shotgun", &DeliverShotgunParts::Shotgun).required();
    d.field("moreAmmo", &DeliverShotgunParts::moreAmmo).required();
    d.field("placeObjectSound", &DeliverShotgunParts::placeObjectSound);
}

}  // namespace vt
