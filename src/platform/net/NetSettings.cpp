/*
 * Defines the two shared addresses, both empty until something assigns them.
 */
#include "platform/net/NetSettings.h"

namespace vt {

std::string WebAddresses::configUrl;
std::string WebAddresses::geoUrl;

}  // namespace vt
