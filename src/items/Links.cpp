#include "items/Links.h"

namespace vt {

bool Links::setBool(const Ref<Object>& holder, std::string_view type, std::string_view field, bool value) {
    return reach_.set(holder.tryGet(), type, field, value ? "true" : "false");
}

bool Links::call(const Ref<Object>& holder, std::string_view type, std::string_view op) {
    return reach_.call(holder.tryGet(), type, op);
}

}  // namespace vt
