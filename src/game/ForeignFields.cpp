/*
 * Each lookup goes through a reference that may be empty. A missing holder, object or component is
 * reported to reach_ and comes back as null, and the setters then do nothing, so on() can feed
 * set() without a check in between.
 */
#include "game/ForeignFields.h"

#include "platform/core/Object.h"

namespace vt {

Component* ForeignFields::on(const Ref<Object>& holder, std::string_view type) {
    Object* o = holder.tryGet();
    Component* c = o ? o->getByType(type) : nullptr;
    // With type "pickUp" and a holder named "Hand" this reads: no pickUp on 'Hand' yet, left
    // alone.
    if (!c) reach_.missing("no " + std::string(type) + (o ? " on '" + o->name() + "'" : "") + " yet, left alone");
    return c;
}

Object* ForeignFields::object(const Ref<Object>& ref, std::string_view field) {
    Object* o = ref.tryGet();
    if (!o) reach_.missing(std::string(field) + " is not in the scene yet, left alone");
    return o;
}

void ForeignFields::set(Component* c, std::string_view field, std::string_view value) {
    if (c) reach_.set(*c, field, value);
}

void ForeignFields::set(const Ref<Object>& holder, std::string_view type, std::string_view field,
                        std::string_view value) {
    set(on(holder, type), field, value);
}

void ForeignFields::setEnabled(const Ref<Object>& holder, std::string_view type, bool enable) {
    if (Component* c = on(holder, type)) c->setEnabled(enable);
}

}  // namespace vt
