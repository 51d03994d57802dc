#pragma once
// A hinge: holds the Rigidbody on its own object to the world, or to
// connectedBody, turning only about `axis` through `anchor` (both in the
// object's local space). Disable or destroy the joint to let the body go.
// While the body is kinematic the hinge has nothing to do.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vt {

class Rigidbody;
namespace physics_detail {
class Engine;
}

class HingeJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;  // none: the world
    Vec3 anchor{0, 0, 0};
    Vec3 axis{1, 0, 0};
    bool useLimits = false;
    float minAngle = -90, maxAngle = 90;  // degrees, from where it was made

    ~HingeJoint() override;
    // Degrees turned about the axis since the hinge was made; 0 while it holds nothing.
    float angle() const;
    bool simulated() const { return engine_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class physics_detail::Engine;
    physics_detail::Engine* engine_ = nullptr;
};

}  // namespace vt
