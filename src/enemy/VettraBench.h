#pragma once
// Vettra hunting the player round the house: the player runs a fixed route
// over her patrol points and she chases him, opening doors on the way. The
// headless benchmark plays the house this way (`vettra --headless --bench`
// after runVettraBenchRoute), and the console starts it with `vettra-hunt`.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vt {

class World;
class EnemyAIVettra;
class CharacterController;

// Puts the hunt into the loaded house. False (and one log line) when the house
// has no Vettra or no player.
bool runVettraBenchRoute(World& world);

class VettraBenchRoute : public Component {
public:
    std::vector<Ref<Object>> route;  // the points the player runs to, in turn
    float runSpeed = 4.8f;           // a little faster than her normal chase
    float keepAway = 6.5f;           // nearer than this, the player slips ahead
    int next = 0;                    // the point he runs to
    int slips = 0;                   // times he had to slip ahead of her

    void start() override;
    void fixedUpdate() override;

private:
    void run(CharacterController& cc, float dt);
    void slipAhead();
    Vec3 feet() const;
    void replan();

    Ref<Object> player_, eye_;
    Ref<EnemyAIVettra> brain_;
    std::vector<Vec3> corners_;
    std::size_t corner_ = 0;
    float sinceProgress_ = 0, sincePlan_ = 0;
    float closest_ = 1e9f;
};

}  // namespace vt
