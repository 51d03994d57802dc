#pragma once
// Runs every enabled Animation once per frame after update() and the
// sequences, before lateUpdate(), on scaled time (a time scale of 0 freezes
// animations).
//
//   world.addSystem<vt::AnimationSystem>(world);
#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace vt {

class Animation;

class AnimationSystem : public System {
public:
    // Picks up the Animations that are already enabled in the world.
    explicit AnimationSystem(World& world);

    void afterUpdate() override;

    // Animations join when enabled and leave when disabled.
    void add(Animation& animation);
    void remove(Animation& animation);
    std::size_t count() const { return animations_.size(); }

private:
    World& world_;
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<Animation>> running_;  // this frame's copy: events may enable or disable others
};

}  // namespace vt
