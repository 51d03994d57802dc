#pragma once
// Vettra's looks: the stored "vettraIndex" picks a texture of the list for the
// renderer on the same object (her dress: on a model, the material named by
// `material`; "own" is the model's own); her eyes glow in their colour.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace vt {

class VettraTextureManager : public Component {
public:
    std::vector<std::string> texture;
    std::string material = "Dress";

    void start() override;
};

// Her eyes glow in their own colour, so that the red of the teddy shows in the dark.
class VettraEyeGlow : public Component {
public:
    float strength = 0.6f;

    void update() override;
};

}  // namespace vt
