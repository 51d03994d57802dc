#pragma once
// Reaching a component of another part of the game by its registered type,
// field and operation names. A part that only needs a flag or an operation of
// another (the day cycle and the enemy, the doors and the sauna) does not need
// the other's header, and keeps playing while the other is not in the scene.
//
//   ByName reach("startNewDay");
//   reach.call(Vettra, "EnemyAIVettra", "newNav");
//   reach.set(Vettra, "EnemyAIVettra", "playerHaveTeddy", "false");
//
// What cannot be reached is logged once per world ("startNewDay: ...") and
// skipped. The names used this way are checked against the registry by the
// unit tests, so a typo fails a test rather than a player's day.
#include <optional>
#include <string>
#include <string_view>

namespace vt {

class Component;
class Object;
class World;

// Runs the registered operation `op` of c the way the engine runs callbacks: a
// missing reference inside it ends only that operation and is reported there.
// Returns "" or what was wrong ("pickUp has no operation 'x'").
std::string callByName(Component& c, std::string_view op);
// Writes a field from its scene-file text ("true", "15", "Nav4"); "" or the error.
std::string setByName(Component& c, std::string_view field, std::string_view value);
// The field as scene-file text; nullopt when the type has no such field.
std::optional<std::string> getByName(const Component& c, std::string_view field);
// The field's storage when it has that registered type name ("bool", "float"), else null.
void* fieldByName(Component& c, std::string_view field, std::string_view typeName);

// One owner's way to the components it reaches by name.
class ByName {
public:
    // owner starts every log line: a component type name, or "owner on 'path'".
    explicit ByName(std::string owner) : owner_(std::move(owner)) {}

    // The component of that type on holder; null (logged once) when the holder
    // is not set or does not carry one. holderField names the reference in the line.
    Component* on(const Object* holder, std::string_view type, std::string_view holderField = {});
    bool call(const Object* holder, std::string_view type, std::string_view op, std::string_view holderField = {});
    bool set(const Object* holder, std::string_view type, std::string_view field, std::string_view value,
             std::string_view holderField = {});
    std::optional<std::string> get(const Object* holder, std::string_view type, std::string_view field,
                                   std::string_view holderField = {});
    // A bool field; false while it cannot be read.
    bool flag(const Object* holder, std::string_view type, std::string_view field, std::string_view holderField = {});

    bool call(Component& c, std::string_view op);
    bool set(Component& c, std::string_view field, std::string_view value);

    // Logs "owner: what" once per world.
    void missing(const std::string& what, World* world = nullptr) const;
    const std::string& owner() const { return owner_; }

private:
    std::string owner_;
};

}  // namespace vt
