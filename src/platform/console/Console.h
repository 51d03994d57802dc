#pragma once
// The command language shared by the in-game developer console, the headless
// runner and the scenario scripts. Facilities add their own commands.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class World;
class Object;

struct CommandResult {
    enum Status { Ok = 0, Failed = 1, BadUsage = 2 };
    Status status = Ok;
    std::string message;   // printed (for Failed/BadUsage the reason)
    int waitFrames = 0;    // frames the runner plays before the next command
    static CommandResult ok(std::string msg = {}, int frames = 0) { return {Ok, std::move(msg), frames}; }
    static CommandResult failed(std::string msg) { return {Failed, std::move(msg), 0}; }
    static CommandResult usage(std::string msg) { return {BadUsage, std::move(msg), 0}; }
};

using CommandFn = std::function<CommandResult(World& world, std::span<const std::string> args)>;

// Adds or replaces a command. minArgs/maxArgs are checked when a script is
// parsed (maxArgs -1: any number).
void registerConsoleCommand(std::string name, std::string usage, int minArgs, int maxArgs, CommandFn fn);

// A TARGET: an object name or "Parent/Child" path, "tag:TAG" (the first active
// object with that tag), or a reference field ("pickUp.pickUpButton",
// "OBJECT:Component.field"). Null with error set when nothing matches.
Object* resolveTarget(World& world, std::string_view target, std::string& error);

}  // namespace vt

namespace vt {

// Reading and writing values by console path:
//   Component.field            the first such component in the loaded scenes
//   OBJECT:Component.field     on that object (name or path); .enabled works too
//   Class.field                a class-level value (SeeObjects.counter)
//   pref:KEY                   the settings store (a missing key reads 0)
//   scene                      the loaded scene's name
//   obj[TARGET].active|.activeSelf|.tag|.name|.position|.rotation|.layer|.exists
// On failure the result is empty and error says why.
bool getPath(World& world, std::string_view path, std::string& value, std::string& error);
bool setPath(World& world, std::string_view path, std::span<const std::string> value, std::string& error);
// Facilities add read-only paths of their own that begin with a prefix
// ("sound[" for what a source plays); the reader gets the whole path.
using PathReader = std::function<bool(World& world, std::string_view path, std::string& value, std::string& error)>;
void registerConsolePath(std::string prefix, PathReader read);
// Calls a named operation: "Component.op" or "OBJECT:Component.op".
bool callPath(World& world, std::string_view path, std::string& error);

// Compares a value as the console prints it with the wanted text; numbers and
// vectors numerically (within 0.001), everything else as text.
// op is one of == != < <= > >=; false with error for an unknown op or an
// ordering asked of text.
bool compareValues(std::string_view actual, std::string_view op, std::string_view wanted, bool& holds,
                   std::string& error);

struct ConsoleCommandInfo {
    std::string name, usage;
    int minArgs = 0, maxArgs = -1;
    CommandFn fn;
};
const ConsoleCommandInfo* findConsoleCommand(std::string_view name);
std::vector<const ConsoleCommandInfo*> consoleCommands();

}  // namespace vt
