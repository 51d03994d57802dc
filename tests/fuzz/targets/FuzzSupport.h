#pragma once
// Shared by the fuzz targets: quiet logs, and the game's assets for lookups.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace vt::fuzz {

inline void quiet() {
    static const bool done = [] {
        setLogToStderr(false);
        return true;
    }();
    (void)done;
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline const char* assets() { return VETTRA_SOURCE_DIR "/assets"; }

}  // namespace vt::fuzz
