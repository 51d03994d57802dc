/*
 * Puts fallen furniture back by swapping each piece for a new copy at its stored place. cleanUp
 * starts reset, which takes the rows of pieces() one by one and waits for resetPiece each time. A
 * piece counts as fallen when the world has an object called by its name plus noise::kFallen. The
 * same table registers the component's fields, so lookup, template and place stay tied together in
 * one row.
 */
#include "enemy/furnitureControlls.h"

#include <string>

#include "enemy/NoiseMarkers.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

namespace {
using F = furnitureControlls;
}  // namespace

// Each row holds the object's name, then the template's field name and member, then the same for
// the place. The names follow no fixed pattern, as with the object LitetBordVR and its field
// bordVR, so they are written out and not built. A new row needs the size 26 raised here and in
// the header; a size larger than the list would leave rows with null names.
const std::array<F::Piece, 26>& furnitureControlls::pieces() {
    // Static, so the rows outlive the sequences, which hold references to them across their waits.
    static const std::array<Piece, 26> list{{
        {"LitetBordVR", "bordVR", &F::bordVR, "bordVRPos", &F::bordVRPos},
        {"LampaVR", "lampaVR", &F::lampaVR, "lampaVRPos", &F::lampaVRPos},
        {"TavlaVR", "TavlaVR", &F::TavlaVR, "TavlaVRPos", &F::TavlaVRPos},
        {"RumBVTavla", "TavlaRumBV", &F::TavlaRumBV, "TavlaRumBVPos", &F::TavlaRumBVPos},
        {"RumBVLampa", "LampaRumBV", &F::LampaRumBV, "LampaRumBVPos", &F::LampaRumBVPos},
        {"LjusstakeHall", "LjusstakeHall", &F::LjusstakeHall, "LjusstakeHallPos", &F::LjusstakeHallPos},
        {"LjusstakeHall2", "LjusstakeHall2", &F::LjusstakeHall2, "LjusstakeHallPos2", &F::LjusstakeHallPos2},
        {"LjusstakeCellar", "LjusstakeCellar", &F::LjusstakeCellar, "LjusstakeCellarPos", &F::LjusstakeCellarPos},
        {"LitenTavla1", "LitenTavla1", &F::LitenTavla1, "LitenTavla1Pos", &F::LitenTavla1Pos},
        {"LitenTavla2", "LitenTavla2", &F::LitenTavla2, "LitenTavla2Pos", &F::LitenTavla2Pos},
        {"LitenTavla3", "LitenTavla3", &F::LitenTavla3, "LitenTavla3Pos", &F::LitenTavla3Pos},
        {"TavlaSR1", "TavlaSR1", &F::TavlaSR1, "TavlaSR1Pos", &F::TavlaSR1Pos},
        {"ChairSR1", "ChairSR1", &F::ChairSR1, "ChairSR1Pos", &F::ChairSR1Pos},
        {"Galge", "Galge", &F::Galge, "GalgePos", &F::GalgePos},
        {"LampaSR2", "LampaSR2", &F::LampaSR2, "LampaSR2Pos", &F::LampaSR2Pos},
        {"LitetBordSR3", "LitetBordSR3", &F::LitetBordSR3, "LitetBordSR3Pos", &F::LitetBordSR3Pos},
        {"TavlaSR3", "TavlaSR3", &F::TavlaSR3, "TavlaSR3Pos", &F::TavlaSR3Pos},
        {"TavlaKitchen", "TavlaKitchen", &F::TavlaKitchen, "TavlaKitchenPos", &F::TavlaKitchenPos},
        {"Tallrik1", "Tallrik1", &F::Tallrik1, "Tallrik1Pos", &F::Tallrik1Pos},
        {"Tallrik2", "Tallrik2", &F::Tallrik2, "Tallrik2Pos", &F::Tallrik2Pos},
        {"Tallrik3", "Tallrik3", &F::Tallrik3, "Tallrik3Pos", &F::Tallrik3Pos},
        {"GallerDoor", "GallerDoor", &F::GallerDoor, "GallerDoorPos", &F::GallerDoorPos},
        {"WoodenBox", "WoodenBox", &F::WoodenBox, "WoodenBoxPos", &F::WoodenBoxPos},
        {"Pedistal", "Pedistal", &F::Pedistal, "PedistalPos", &F::PedistalPos},
        {"ManikinDoll", "Manikin", &F::Manikin, "ManikinPos", &F::ManikinPos},
        {"MetalCanOuthouse", "BurkOH", &F::BurkOH, "BurkOHPos", &F::BurkOHPos},
    }};
    return list;
}

// Returns without waiting for the work, which goes on as a sequence over later frames.
void furnitureControlls::cleanUp() { startSequence(reset()); }

Sequence furnitureControlls::reset() {
    // One piece at a time: three fallen pieces take three settling waits in a row.
    for (const Piece& piece : pieces()) co_await resetPiece(piece);
}

// Pieces that stand in place cost no time; a fallen one is swapped for a new copy.
Sequence furnitureControlls::resetPiece(const Piece& piece) {
    const std::string fallen = std::string(piece.name) + std::string(noise::kFallen);
    Object* old = world().find(fallen);  // skips one that is already on its way out
    if (!old) co_return;
    const TemplateRef& tpl = this->*piece.tpl;
    // Checked before the old piece is destroyed, so a missing template leaves the fallen one where
    // it lies.
    if (!tpl) throwMissingReference(piece.templateField);
    const Object& place = *(this->*piece.place);
    old->destroy();
    world().instantiate(*tpl.tpl, place.position(), place.rotation());
    co_await seconds(kSettle);
    // If the copy bears the fallen name after settling, it gets its plain name back; otherwise the
    // next cleanUp would swap it again. It is looked up anew because it may have gone during the
    // wait.
    if (Object* fresh = world().find(fallen)) fresh->setName(std::string(piece.name));
}

VT_COMPONENT(furnitureControlls) {
    // Each row gives two required fields. Their keys come from the table, so changing a field name
    // there also changes what the scene data must supply.
    for (const auto& p : furnitureControlls::pieces()) {
        d.field(p.templateField, p.tpl).required();
        d.field(p.placeField, p.place).required();
    }
    d.op("cleanUp", &furnitureControlls::cleanUp);
}

}  // namespace vt
