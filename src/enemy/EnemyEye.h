#pragma once
// Vettra's sight. EnemyEye, on her eye, looks for the player each frame: he is
// seen inside her view, on a clear line and within a range that shrinks when
// he crouches or hides and grows with the difficulty. vettraSeePlayerTrigger,
// a volume around her, makes her see a player who is already near her.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Camera;
class Collider;

class EnemyEye : public Component {
public:
    int layerMask = 1024;  // inverted when created: every layer but 10
    Ref<Object> eyePoint;
    Ref<Object> target;    // the point of the player she looks for
    Ref<Camera> cam;       // on this object, for the view test only
    Ref<Object> vettra;    // carries EnemyAIVettra
    float seeRange = 200;  // compared with the squared distance
    Ref<Object> playerCrouch;  // carries playerCrawl

    void start() override;
    void update() override;

private:
    bool crouched() const;
};

class vettraSeePlayerTrigger : public Component {
public:
    Ref<Object> vettra;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void seenClose(Collider& other);
};

}  // namespace vt
