/*
 * Registers the recording components declared in PlayerFixture.h under the names by which scene
 * data and by-name calls reach their fields and operations.
 */
#include "PlayerFixture.h"

namespace vt::test {

VT_COMPONENT(soundEffects) {
    d.op("playerLandSound", &soundEffects::playerLandSound);
    d.op("hukarSig", &soundEffects::hukarSig);
    d.op("standUp", &soundEffects::standUp);
}
VT_COMPONENT(EnemyAIVettra) {
    d.field("playerGetCaught", &EnemyAIVettra::playerGetCaught);
    d.field("playerFallDeath", &EnemyAIVettra::playerFallDeath);
}
VT_COMPONENT(playerCaught) { d.op("fallingDead", &playerCaught::fallingDead); }

}  // namespace vt::test
