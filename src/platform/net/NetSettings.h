#pragma once
// Where the game's web resources are, set from the command line or the
// environment at start-up. Empty: that resource is not requested.
#include <string>

namespace vt {

struct WebAddresses {
    static std::string configUrl;  // the remote advertising configuration (JSON)
    static std::string geoUrl;     // the IP-geolocation answer (JSON with "countryName")
};

}  // namespace vt
