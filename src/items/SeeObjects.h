#pragma once
#include "platform/core/Component.h"

namespace vt {

// The pick-up/use button. Its class-level counter paces interstitials: every
// counted press raises counter, and reaching maxCounter asks for one.
class SeeObjects : public Component {
public:
    static int counter;
    static int maxCounter;  // 12, or "max_count_ads" from the remote configuration
};

}  // namespace vt
