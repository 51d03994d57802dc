#pragma once
// Which of her looks Vettra wears: the stored "vettraIndex" picks a texture of
// the list for the renderer on the same object (her dress).
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace vt {

class VettraTextureManager : public Component {
public:
    std::vector<std::string> texture;

    void start() override;
};

}  // namespace vt
