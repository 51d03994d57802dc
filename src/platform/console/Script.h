#pragma once
// Scenario scripts: the console language read from a file and played frame by
// frame. Exit status: 0 every command done and every expectation held; 1 an
// expect or wait-until failed, or a reference was missing while it played
// (unless the script said `expect-missing-reference COMPONENT[.FIELD]` first,
// to show such a reference handled); 2 a script that does not parse, an
// unknown path or command, or a malformed value.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/console/Console.h"

namespace vt {

struct ScriptCommand {
    std::string name;
    std::vector<std::string> args;
    std::string file;
    int line = 0;
    std::string where() const { return file + ":" + std::to_string(line); }
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// Parses a script; commands and their argument counts are checked here.
bool parseScript(const std::string& text, const std::string& file, Script& out, std::string& error);
bool loadScriptFile(const std::string& path, Script& out, std::string& error);

// Plays a script against a world. Call advance() before each frame: it runs
// commands until one has to wait for frames, and returns false once the script
// has ended (or failed).
class ScriptRunner {
public:
    ScriptRunner(World& world, Script script, std::ostream& out);
    bool advance();
    bool finished() const { return finished_; }
    // Where the script waits now ("file:line"), empty when it does not.
    std::string waitingAt() const { return waiting_ && waiting_->command ? waiting_->command->where() : std::string(); }
    int exitCode() const { return exitCode_; }
    // Runs one line typed into the in-game console; returns what it printed.
    static std::string runLine(World& world, const std::string& line);

private:
    struct Waiting {
        enum Kind { Frames, Seconds, Until } kind = Frames;
        long long frames = 0;
        float deadline = 0;  // unscaled seconds
        const ScriptCommand* command = nullptr;
    };
    // Runs one command; returns false when the script must stop.
    bool execute(const ScriptCommand& c);
    bool checkUntil(const ScriptCommand& c, bool& holds);
    bool checkMissingReferences();
    bool checkExpectedMissingSeen();
    void fail(int code, const std::string& message);

    struct ExpectedMissing {
        std::string component, field, where;
        bool seen = false;
    };

    World& world_;
    Script script_;
    std::ostream& out_;
    std::size_t next_ = 0;
    std::optional<Waiting> waiting_;
    bool finished_ = false;
    int exitCode_ = 0;
    std::size_t missingSeen_;  // reports of the world already looked at
    std::vector<ExpectedMissing> expectedMissing_;
};

// The built-in commands (wait, frames, set, get, expect, ...) for the parser.
void registerBuiltinConsoleCommands();

}  // namespace vt
