// Every reference a component follows is either required (the scene checker
// reports it when a scene leaves it unset) or declared optional in its
// registration, with what the component does without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Registry.h"

namespace vt {
namespace {

TEST(References, EveryReferenceIsRequiredOrOptionalWithAReason) {
    std::vector<std::string> undecided, both;
    for (const auto& t : Registry::instance().types())
        for (const FieldInfo& f : t->fields) {
            if (!f.reference) continue;
            const std::string name = t->name + "." + f.name;
            if (f.required && !f.optionalWhy.empty()) both.push_back(name);
            if (!f.required && f.optionalWhy.empty()) undecided.push_back(name);
        }
    std::string list;
    for (auto& n : undecided) list += "\n  " + n;
    EXPECT_TRUE(undecided.empty())
        << undecided.size() << " references neither required nor optional (add .required(), or .optional(\"what "
        << "the component does without it\") to the field's registration):" << list;
    EXPECT_TRUE(both.empty()) << "required and optional at once: " << (both.empty() ? "" : both.front());
}

}  // namespace
}  // namespace vt
