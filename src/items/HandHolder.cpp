#include "items/HandHolder.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace vt {

void handObjectMoves::start() { vectOffset = object().position() - goFollow->position(); }

void handObjectMoves::lateUpdate() {
    const Object& followed = *goFollow;
    object().setPosition(followed.position() + vectOffset);
    // A long frame catches up fully rather than swinging past the camera.
    const float t = std::clamp(speed * deltaTime(), 0.0f, 1.0f);
    object().setRotation(glm::slerp(object().rotation(), followed.rotation(), t));
}

void pushRigidbody::onControllerColliderHit(const ControllerHit& hit) {
    Rigidbody* body = hit.rigidbody;
    if (!body || body->isKinematic) return;
    // The controller falls by its whole gravity every step, so even a walk on
    // level ground points steeply down: the contact tells what lies under the feet.
    if (hit.normal.y > kUnderFeet) return;
    body->setVelocity(Vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * pushPower);
}

namespace {
void raiseQueue(Object& o) {
    for (auto* r : o.getAll<MeshRenderer>()) r->queue = InvinsibleObj::kQueue;
    for (auto* c : o.children()) raiseQueue(*c);
}
}  // namespace

void InvinsibleObj::awake() { raiseQueue(object()); }

VT_COMPONENT(handObjectMoves) {
    d.field("goFollow", &handObjectMoves::goFollow).required();
    d.field("vectOffset", &handObjectMoves::vectOffset);
    d.field("speed", &handObjectMoves::speed);
}

VT_COMPONENT(pushRigidbody) { d.field("pushPower", &pushRigidbody::pushPower); }

VT_COMPONENT(InvinsibleObj) {}

}  // namespace vt
