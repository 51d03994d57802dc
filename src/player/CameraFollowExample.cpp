#include "player/CameraFollowExample.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "player/saveSensitivityData.h"

namespace vt {

VT_COMPONENT(CameraFollowExample) {
    d.field("PitchSpeed", &CameraFollowExample::PitchSpeed);
    d.field("YawSpeed", &CameraFollowExample::YawSpeed);
    d.field("player", &CameraFollowExample::player).required();
    d.field("playerHead", &CameraFollowExample::playerHead).required();
    d.field("rotationx", &CameraFollowExample::rotationx);
    d.field("playerActive", &CameraFollowExample::playerActive).required();
}

void CameraFollowExample::start() {
    const float s = saveSensitivityData::get();
    PitchSpeed = s * 0.5f;
    YawSpeed = s;
}

void CameraFollowExample::update() {
    const float s = saveSensitivityData::get();
    YawSpeed = s;
    PitchSpeed = playerActive->activeInHierarchy() ? s * 0.5f : 0;

    const float dt = deltaTime();
    rotationx += dt * Input::getAxis("Mouse Y") * PitchSpeed * 1.2f;
    const float yaw = dt * Input::getAxis("Mouse X") * YawSpeed * 1.2f;
    player->setRotation(glm::angleAxis(glm::radians(yaw), kUp) * player->rotation());
    applyPitch();
}

void CameraFollowExample::applyPitch() {
    rotationx = std::clamp(rotationx, -kPitchLimit, kPitchLimit);
    // The head keeps the way it faces about the vertical (a view under a bed
    // faces along the room, not along its holder); only its pitch is set.
    Object& head = *playerHead;
    const float yaw = head.localEulerAngles().y;
    head.setLocalEulerAngles({-rotationx, yaw, 0});
}

}  // namespace vt
