#pragma once
// The furniture reset: every loose piece of the house that has fallen (its name
// ends in "(Clone)") is replaced by a fresh copy of its template, standing at
// its start place under its plain name.
#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace vt {

class furnitureControlls : public Component {
public:
    // A new copy keeps the template's "(Clone)" name this long before it is renamed.
    static constexpr float kSettle = 0.5f;

    TemplateRef bordVR, lampaVR, TavlaVR, TavlaRumBV, LampaRumBV, LjusstakeHall, LjusstakeHall2, LjusstakeCellar,
        LitenTavla1, LitenTavla2, LitenTavla3, TavlaSR1, ChairSR1, Galge, LampaSR2, LitetBordSR3, TavlaSR3,
        TavlaKitchen, Tallrik1, Tallrik2, Tallrik3, GallerDoor, WoodenBox, Pedistal, Manikin, BurkOH;
    Ref<Object> bordVRPos, lampaVRPos, TavlaVRPos, TavlaRumBVPos, LampaRumBVPos, LjusstakeHallPos,
        LjusstakeHallPos2, LjusstakeCellarPos, LitenTavla1Pos, LitenTavla2Pos, LitenTavla3Pos, TavlaSR1Pos,
        ChairSR1Pos, GalgePos, LampaSR2Pos, LitetBordSR3Pos, TavlaSR3Pos, TavlaKitchenPos, Tallrik1Pos, Tallrik2Pos,
        Tallrik3Pos, GallerDoorPos, WoodenBoxPos, PedistalPos, ManikinPos, BurkOHPos;

    // One piece of the list: its name in place, its template and its start place.
    struct Piece {
        std::string_view name;
        const char* templateField;
        TemplateRef furnitureControlls::*tpl;
        const char* placeField;
        Ref<Object> furnitureControlls::*place;
    };
    static const std::array<Piece, 26>& pieces();

    // Starts the reset and returns at once.
    void cleanUp();

private:
    Sequence reset();
    Sequence resetPiece(const Piece& piece);
};

}  // namespace vt
