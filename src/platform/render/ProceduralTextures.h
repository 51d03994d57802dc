#pragma once
// Surface textures made from seeded noise, the same on every run: wood,
// boards, wallpaper, plaster, tiles, grass, gravel, metal, fabric, brick,
// dirt, stone. All tile seamlessly.
#include <string_view>
#include <vector>

#include "platform/gui/Gui.h"

namespace vt {

constexpr int kProceduralTextureSize = 256;

bool isProceduralTexture(std::string_view name);
// RGBA8 pixels; false for an unknown name.
bool makeProceduralTexture(std::string_view name, GuiImage& out);
const std::vector<std::string_view>& proceduralTextureNames();

}  // namespace vt
