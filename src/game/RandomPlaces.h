#pragma once
// Items that lie at one of a few places, chosen once when the house starts.
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

// Switches on the place numbered `number` (1-based) out of `places`.
void showPlace(std::span<const Ref<Object>> places, int number);

class RandomKeyPlace : public Component {
public:
    int number = 0;
    Ref<Object> keyPlace1, keyPlace2, keyPlace3;
    void start() override;
};

// The crowbar.
class RandomKofotPlace : public Component {
public:
    int number = 0;
    Ref<Object> kofotPlace1, kofotPlace2, kofotPlace3;
    void start() override;
};

// The can.
class RandomDunkPlace : public Component {
public:
    int number = 0;
    Ref<Object> dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4;
    void start() override;
};

}  // namespace vt
