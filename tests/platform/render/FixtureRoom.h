/*
 * Fills a World with one fixed indoor scene through a single call to buildRoom. That function
 * places the visible shapes through piece and adds the settings, light, particle emitter and
 * camera by hand. Its Room result carries plain pointers to the parts a caller may want to aim at
 * or change, while the objects themselves are created in the World. Nothing here advances or draws
 * the world, so a caller runs its own frames, and the dust has to be given time that way before it
 * shows.
 */
#pragma once
// A small lamp-lit room built in code: wood floor, papered walls, a table with
// a lamp, a chair, a door and a picture. Used by the look tests and screenshots.
#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderSettings.h"

namespace vt::fixture {

// The position is local to the parent, or the place in the room when there is no parent. The size
// is the full extent, centred on that position: the floor is t = 0.1 high and placed at y = -0.05,
// so its top lies at exactly 0.
inline MeshRenderer* piece(World& w, const std::string& name, Shape shape, Vec3 pos, Vec3 size, Color c,
                           std::string texture = {}, Object* parent = nullptr) {
    Object* o = w.create(name, parent);
    o->setLocalPosition(pos);
    auto* m = o->add<MeshRenderer>();
    m->shape = shape;
    m->size = size;
    m->color = c;
    m->texture = std::move(texture);
    return m;
}

// The pointers stay null until buildRoom sets them, and they are usable for as long as the objects
// they name live. The lamp is the object at the foot, while its light is on a child 0.42 higher.
struct Room {
    Object* camera = nullptr;
    Object* lamp = nullptr;
    Light* lampLight = nullptr;
    RenderSettings* settings = nullptr;
};

// The origin is the middle of the floor. The inside runs from -2.5 to 2.5 in x, -2.25 to 2.25 in z
// and 0 to 2.8 in y. A second call on the same World would put another room in the same place.
inline Room buildRoom(World& w) {
    Room room;
    const float W = 5, H = 2.8f, D = 4.5f, t = 0.1f;
    Object* settingsObj = w.create("RenderSettings");
    room.settings = settingsObj->add<RenderSettings>();
    room.settings->ambient = {0.06f, 0.058f, 0.07f, 1};
    room.settings->fog = true;
    room.settings->fogColor = {0.01f, 0.01f, 0.012f, 1};
    room.settings->fogDensity = 0.09f;

    const Color white{1, 1, 1, 1};
    piece(w, "Floor", Shape::Box, {0, -t / 2, 0}, {W, t, D}, {0.85f, 0.8f, 0.75f, 1}, "wood");
    piece(w, "Ceiling", Shape::Box, {0, H + t / 2, 0}, {W, t, D}, {0.8f, 0.78f, 0.74f, 1}, "plaster");
    // Each wall is pushed out by half its thickness so that its inner face lies on the edge of the
    // room: the centre is at 2.25 + 0.05 = 2.3 and the inner face at 2.25.
    piece(w, "WallBack", Shape::Box, {0, H / 2, D / 2 + t / 2}, {W, H, t}, white, "wallpaper");
    piece(w, "WallLeft", Shape::Box, {-W / 2 - t / 2, H / 2, 0}, {t, H, D}, white, "wallpaper");
    piece(w, "WallRight", Shape::Box, {W / 2 + t / 2, H / 2, 0}, {t, H, D}, white, "wallpaper");
    piece(w, "WallFront", Shape::Box, {0, H / 2, -D / 2 - t / 2}, {W, H, t}, white, "wallpaper");
    // Skirting boards.
    piece(w, "SkirtBack", Shape::Box, {0, 0.06f, D / 2 - 0.01f}, {W, 0.12f, 0.03f}, {0.35f, 0.25f, 0.18f, 1}, "wood");
    // The board spans x from -2.505 to -2.475, so its back is sunk 0.005 into the wall and shares
    // no plane with it.
    piece(w, "SkirtLeft", Shape::Box, {-W / 2 + 0.01f, 0.06f, 0}, {0.03f, 0.12f, D}, {0.35f, 0.25f, 0.18f, 1}, "wood");

    // Table with a lamp on it.
    Object* table = w.create("Table");
    table->setLocalPosition({0.6f, 0, 1.0f});
    // The top, legs, cloth and lamp are children of the table, so this turn carries them along and
    // their positions stay simple.
    table->setLocalEulerAngles({0, 8, 0});
    const Color tableColor{0.55f, 0.42f, 0.32f, 1};
    piece(w, "Top", Shape::Box, {0, 0.76f, 0}, {1.3f, 0.05f, 0.8f}, tableColor, "wood", table);
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the side in x and bit 1 the side in z, which gives the four corners: i
        // = 2 gives x = -0.58 and z = 0.33.
        const float x = (i & 1) ? 0.58f : -0.58f, z = (i & 2) ? 0.33f : -0.33f;
        piece(w, "Leg" + std::to_string(i), Shape::Box, {x, 0.37f, z}, {0.06f, 0.74f, 0.06f}, tableColor, "wood",
              table);
    }
    // The table top ends at 0.76 + 0.025 = 0.785, which is where the underside of the cloth
    // begins.
    piece(w, "Cloth", Shape::Box, {0.1f, 0.79f, 0}, {0.5f, 0.01f, 0.5f}, {0.8f, 0.75f, 0.7f, 1}, "fabric", table);

    room.lamp = w.create("Lamp", table);
    room.lamp->setLocalPosition({-0.35f, 0.79f, 0.1f});
    piece(w, "Base", Shape::Cylinder, {0, 0.02f, 0}, {0.16f, 0.04f, 0.16f}, {0.5f, 0.45f, 0.4f, 1}, "metal", room.lamp);
    piece(w, "Stem", Shape::Cylinder, {0, 0.2f, 0}, {0.025f, 0.36f, 0.025f}, {0.5f, 0.45f, 0.4f, 1}, "metal",
          room.lamp);
    auto* shade = piece(w, "Shade", Shape::Cylinder, {0, 0.42f, 0}, {0.3f, 0.2f, 0.3f}, {0.9f, 0.75f, 0.5f, 1},
                        "fabric", room.lamp);
    // The bulb is at the centre of the shade, so the outside of the shade faces away from it. The
    // emission makes that outside glow on its own.
    shade->emission = {0.75f, 0.52f, 0.25f, 1};
    shade->doubleSided = true;
    Object* bulb = w.create("Bulb", room.lamp);
    bulb->setLocalPosition({0, 0.42f, 0});
    room.lampLight = bulb->add<Light>();
    room.lampLight->color = {1.0f, 0.72f, 0.42f, 1};
    room.lampLight->intensity = 2.2f;
    // The farthest corner is less than 5 from the bulb, so the whole room is in range.
    room.lampLight->range = 6;

    // A chair by the table.
    Object* chair = w.create("Chair");
    chair->setLocalPosition({1.4f, 0, 0.55f});
    chair->setLocalEulerAngles({0, -35, 0});
    const Color chairColor{0.45f, 0.33f, 0.25f, 1};
    piece(w, "Seat", Shape::Box, {0, 0.45f, 0}, {0.45f, 0.04f, 0.45f}, chairColor, "wood", chair);
    piece(w, "Back", Shape::Box, {0, 0.72f, 0.21f}, {0.45f, 0.5f, 0.04f}, chairColor, "boards", chair);
    for (int i = 0; i < 4; ++i) {
        const float x = (i & 1) ? 0.2f : -0.2f, z = (i & 2) ? 0.2f : -0.2f;
        piece(w, "ChairLeg" + std::to_string(i), Shape::Box, {x, 0.22f, z}, {0.04f, 0.44f, 0.04f}, chairColor, "wood",
              chair);
    }

    // A door in the back wall and a picture on the left wall.
    piece(w, "Door", Shape::Box, {-1.4f, 1.0f, D / 2 - 0.03f}, {0.9f, 2.0f, 0.05f}, {0.6f, 0.5f, 0.42f, 1}, "boards");
    piece(w, "Handle", Shape::Sphere, {-1.05f, 1.0f, D / 2 - 0.07f}, {0.06f, 0.06f, 0.06f}, {0.7f, 0.6f, 0.4f, 1},
          "metal")
        ->specular = 0.8f;
    auto* frame = piece(w, "Frame", Shape::Box, {-W / 2 + 0.03f, 1.55f, 0.6f}, {0.04f, 0.6f, 0.5f},
                        {0.3f, 0.2f, 0.12f, 1}, "wood");
    (void)frame;
    auto* picture = piece(w, "Picture", Shape::Quad, {-W / 2 + 0.055f, 1.55f, 0.6f}, {0.42f, 0.52f, 1},
                          {0.5f, 0.45f, 0.4f, 1}, "stone");
    // An unturned quad shows its front towards -z. This turn points it to +x, into the room, and
    // the 0.055 offset keeps it 0.005 in front of the frame.
    picture->object().setLocalEulerAngles({0, -90, 0});
    picture->textureScale = {0, 0};
    // A rug, and a bed end in the corner.
    piece(w, "Rug", Shape::Box, {0.2f, 0.005f, -0.3f}, {2.0f, 0.01f, 1.4f}, {0.6f, 0.3f, 0.25f, 1}, "fabric");
    piece(w, "Bed", Shape::Box, {-1.7f, 0.3f, -1.0f}, {1.2f, 0.3f, 2.0f}, {0.7f, 0.68f, 0.62f, 1}, "fabric");
    // The frame reaches up to 0.2 and the bed starts at 0.15, so they overlap without a gap, and
    // the frame stands out 0.025 on each side.
    piece(w, "BedFrame", Shape::Box, {-1.7f, 0.1f, -1.0f}, {1.25f, 0.2f, 2.05f}, {0.4f, 0.28f, 0.2f, 1}, "wood");

    // Dust in the lamp light.
    Object* dust = w.create("Dust");
    dust->setLocalPosition({0.3f, 1.3f, 1.0f});
    auto* e = dust->add<ParticleEmitter>();
    e->rate = 6;
    e->lifetime = 6;
    e->speed = 0.03f;
    e->spread = 180;
    e->size = 0.015f;
    e->endSize = 0.015f;
    e->color = {1, 0.9f, 0.7f, 0.5f};
    // Same colour with alpha 0, so a speck fades out instead of vanishing at the end of its life.
    e->endColor = {1, 0.9f, 0.7f, 0};
    e->boxSize = {1.5f, 0.8f, 1.2f};

    room.camera = w.create("Camera");
    // Inside the room, 0.25 from the front wall. The position has to be set before lookAt, which
    // aims from where the object stands.
    room.camera->setLocalPosition({1.9f, 1.6f, -2.0f});
    room.camera->lookAt({-0.3f, 0.9f, 1.2f});
    room.camera->add<Camera>()->fieldOfView = 62;
    return room;
}

}  // namespace vt::fixture
