/*
 * Keeps references to the Animations to play and evaluates each one once a frame, passing over
 * those that were destroyed or disabled.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animation.h"

namespace vt {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    for (auto* a : world.findComponents<Animation>(true))
        if (a->activeAndEnabled()) add(*a);
}

// Adding one twice has no effect; a second entry would move its states twice per frame.
void AnimationSystem::add(Animation& animation) {
    const bool known = std::any_of(animations_.begin(), animations_.end(),
                                   [&](const Ref<Animation>& r) { return r.tryGet() == &animation; });
    if (!known) animations_.emplace_back(&animation);
}

void AnimationSystem::remove(Animation& animation) {
    std::erase_if(animations_, [&](const Ref<Animation>& r) { return !r.valid() || r.tryGet() == &animation; });
}

void AnimationSystem::afterUpdate() {
    const float dt = world_.time.deltaTime;
    // An Animation added during the loop is in animations_ alone, so its first evaluation comes
    // next frame.
    running_ = animations_;
    for (auto& ref : running_) {
        Animation* a = ref.tryGet();
        if (!a || !a->activeAndEnabled()) continue;
        world_.call(*a, "animation", [&] { a->evaluate(dt); });
    }
    running_.clear();
    std::erase_if(animations_, [](const Ref<Animation>& r) { return !r.valid(); });
}

}  // namespace vt
