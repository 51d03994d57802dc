#pragma once
// What the walls do to a sound: one per scene (on the game controller) tells
// the audio layer how many walls, floors and closed doors a ray from the
// listener to a positioned sound passes through. Loose items, people and
// trigger volumes do not count.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vt {

class soundOcclusion : public Component {
public:
    // Layers that never stop sound: the ignore-ray layer, the player (8) and
    // Vettra with the window glass (10).
    int passLayers = (1 << 2) | (1 << 8) | (1 << 10);
    float sourceGap = 0.6f;  // the ray stops this short of the sound, so its own body does not count

    void start() override;
    void onDestroy() override;
    // How many blocking colliders lie between the two points.
    float wallsBetween(Vec3 listener, Vec3 source) const;
};

}  // namespace vt
