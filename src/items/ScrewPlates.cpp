/*
 * Releases a screwed-on plate in two delayed steps. A turn operation goes through screwOut, which
 * destroys that screw's object after kScrewGone and leaves the out flags alone. Separately, update
 * polls those flags and, once all are set, starts the sequence that hands the plate to physics
 * after kPlateFalls.
 */
#include "items/ScrewPlates.h"

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/Rigidbody.h"

namespace vt {

void ScrewPlate::update() {
    // Set before the fall sequence starts, this latch keeps later updates from starting it again
    // during the wait.
    if (skruvBorta) return;
    // Screws count from 1, because the four-screw plate indexes its arrays with n - 1.
    for (int n = 1; n <= screws(); ++n)
        if (!out(n)) return;
    skruvBorta = true;
    startSequence(plattaFaller());
}

void ScrewPlate::screwOut(int n) { startSequence(screwBort(n)); }

Sequence ScrewPlate::screwBort(int n) {
    co_await seconds(kScrewGone);
    screw(n)->destroy();
}

Sequence ScrewPlate::plattaFaller() {
    co_await seconds(kPlateFalls);
    Rigidbody* body = object().get<Rigidbody>();
    if (!body) throwMissingReference("Rigidbody");
    // A kinematic body ignores gravity, and a sleeping one could keep hanging, so both are
    // changed.
    body->isKinematic = false;
    body->wakeUp();
}

VT_COMPONENT(skruvplatta) {
    d.field("skruv1", &skruvplatta::skruv1);
    d.field("skruv2", &skruvplatta::skruv2);
    d.field("Screw1", &skruvplatta::Screw1).required();
    d.field("Screw2", &skruvplatta::Screw2).required();
    d.field("skruvBorta", &skruvplatta::skruvBorta);
    d.op("Screw1Bort", &skruvplatta::Screw1Bort);
    d.op("Screw2Bort", &skruvplatta::Screw2Bort);
}

VT_COMPONENT(skruvplattaOutside) {
    d.field("skruv1", &skruvplattaOutside::skruv1);
    d.field("skruv2", &skruvplattaOutside::skruv2);
    d.field("skruv3", &skruvplattaOutside::skruv3);
    d.field("skruv4", &skruvplattaOutside::skruv4);
    d.field("Screw1", &skruvplattaOutside::Screw1).required();
    d.field("Screw2", &skruvplattaOutside::Screw2).required();
    d.field("Screw3", &skruvplattaOutside::Screw3).required();
    d.field("Screw4", &skruvplattaOutside::Screw4).required();
    d.field("skruvBorta", &skruvplattaOutside::skruvBorta);
    d.op("Screw1Bort", &skruvplattaOutside::Screw1Bort);
    d.op("Screw2Bort", &skruvplattaOutside::Screw2Bort);
    d.op("Screw3Bort", &skruvplattaOutside::Screw3Bort);
    d.op("Screw4Bort", &skruvplattaOutside::Screw4Bort);
}

}  // namespace vt
