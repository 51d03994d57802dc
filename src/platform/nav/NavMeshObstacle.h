#pragma once
// A box that carves a hole into the navmesh while the component is enabled,
// its object active and `carve` set. Doors switch `carve` as they open and
// close; the hole follows the object when it moves or turns.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/nav/NavMesh.h"

namespace vt {

class NavMeshObstacle : public Component {
public:
    Vec3 center{0, 0, 0};  // in the object's local space
    Vec3 size{1, 1, 1};
    bool carve = true;
    // The hole is cut again once a corner of the box has moved this far.
    float moveThreshold = 0.1f;

    void onEnable() override;

    // Whether the hole is in the navmesh now.
    bool isCarving() const { return carving_; }
    // The box in world space, turned about the vertical axis only.
    CarveBox worldBox() const;

private:
    friend class NavigationSystem;
    bool carving_ = false;
};

}  // namespace vt
