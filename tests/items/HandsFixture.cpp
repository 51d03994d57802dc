/*
 * Registers the component and its teddy flag for lookup by name.
 */
#include "HandsFixture.h"

namespace vt {
using test::EnemyAIVettra;
VT_COMPONENT(EnemyAIVettra) { d.field("playerHaveTeddy", &EnemyAIVettra::playerHaveTeddy); }
}  // namespace vt
