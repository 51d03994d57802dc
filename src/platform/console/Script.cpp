/*
 * Parses command scripts and plays them against a World over many frames. parseScript checks each
 * command's name and argument count up front, which lets execute index the arguments without
 * testing them again. ScriptRunner::advance runs commands until one of them sets waiting_, then
 * returns true so that the caller can play a frame and call again; the wait is looked at first on
 * the next call. Every failure goes through fail, which prints the reason, sets the exit code and
 * ends the run. Missing references reported by the world are checked between commands.
 */
#include "platform/console/Script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/AssetPath.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Log.h"
#include "platform/core/Tokenize.h"
#include "platform/core/World.h"

namespace vt {

namespace {

// Commands the runner handles itself because they wait for frames.
struct RunnerCommand {
    const char* name;
    const char* usage;
    // Counted with a PATH of one token; parseScript allows for the longer "dist" form. A negative
    // maxArgs means no upper limit.
    int minArgs, maxArgs;
};
// Both the parser and runLine look here by name, and the parser does so before the registered
// commands, so these names take precedence.
constexpr RunnerCommand kRunnerCommands[] = {
    {"wait", "wait SECONDS", 1, 1},
    {"frames", "frames N", 1, 1},
    {"wait-until", "wait-until PATH OP VALUE TIMEOUT", 4, -1},
    {"expect", "expect PATH OP VALUE", 3, -1},
    {"expect-missing-reference", "expect-missing-reference COMPONENT[.FIELD]", 1, 1},
};

const RunnerCommand* runnerCommand(std::string_view name) {
    for (auto& c : kRunnerCommands)
        if (name == c.name) return &c;
    return nullptr;
}

// How many arguments the PATH of expect, wait-until and get takes: three for
// "dist OBJECT OBJECT", else one.
std::size_t pathArgs(const std::vector<std::string>& args) { return !args.empty() && args[0] == "dist" ? 3 : 1; }

// The smaller count keeps first() within the list when "dist" is followed by too few tokens.
std::string pathOf(const std::vector<std::string>& args) {
    return joinTokens(std::span<const std::string>(args).first(std::min(pathArgs(args), args.size())));
}

bool arityFits(int n, int minArgs, int maxArgs) { return n >= minArgs && (maxArgs < 0 || n <= maxArgs); }

// Stands in for commands that another layer registers later under the same name. Until then a
// script using one parses, but stops with code 2 when it gets there.
CommandResult notAvailable(World&, std::span<const std::string>) {
    return CommandResult::usage("not available yet in this build");
}

}  // namespace

void registerBuiltinConsoleCommands() {
    // The flag keeps later calls from putting the placeholders back over real commands. The first
    // call does overwrite entries of the same names, so it has to come before the other layers
    // register theirs.
    static bool done = false;
    if (done) return;
    done = true;
    // A bad path or value is returned as a usage error, which ends a script with code 2; code 1 is
    // left for expectations that do not hold.
    registerConsoleCommand("set", "set PATH VALUE", 2, -1, [](World& w, std::span<const std::string> a) {
        std::string error;
        if (!setPath(w, a[0], a.subspan(1), error)) return CommandResult::usage(error);
        return CommandResult::ok();
    });
    registerConsoleCommand("get", "get PATH", 1, 3, [](World& w, std::span<const std::string> a) {
        const std::vector<std::string> args(a.begin(), a.end());
        // The registered range of 1 to 3 also lets two arguments through. Here the count must
        // match the path form exactly: one, or three for "dist A B".
        if (pathArgs(args) != args.size()) return CommandResult::usage("usage: get PATH");
        const std::string path = pathOf(args);
        std::string value, error;
        if (!getPath(w, path, value, error)) return CommandResult::usage(error);
        return CommandResult::ok(path + " = " + value);
    });
    registerConsoleCommand("call", "call Component.operation | OBJECT:Component.operation", 1, 1,
                           [](World& w, std::span<const std::string> a) {
                               std::string error;
                               if (!callPath(w, a[0], error)) return CommandResult::usage(error);
                               return CommandResult::ok();
                           });
    registerConsoleCommand("load", "load SCENE", 1, 1, [](World& w, std::span<const std::string> a) {
        if (!w.loadSceneNow(a[0])) return CommandResult::usage("cannot load scene '" + a[0] + "'");
        return CommandResult::ok();
    });
    registerConsoleCommand("timescale", "timescale X", 1, 1, [](World& w, std::span<const std::string> a) {
        float x;
        // Zero is accepted. Script waits are measured on unscaledTime, so they do not depend on
        // this value.
        if (!parseFloat(a[0], x) || x < 0) return CommandResult::usage("timescale expects a number >= 0");
        w.time.timeScale = x;
        return CommandResult::ok();
    });
    registerConsoleCommand("tp", "tp X Y Z", 3, 3, [](World& w, std::span<const std::string> a) {
        std::vector<float> n;
        if (!parseNumbers(a, n) || n.size() != 3) return CommandResult::usage("tp expects X Y Z");
        Object* player = w.findWithTag("Player");
        if (!player) return CommandResult::usage("no active object tagged 'Player'");
        player->setPosition({n[0], n[1], n[2]});
        return CommandResult::ok();
    });
    registerConsoleCommand("expect-log", "expect-log TEXT  (a line logged in this run contains TEXT)", 1, -1,
                           [](World&, std::span<const std::string> a) {
                               const std::string text = joinTokens(a);
                               if (loggedRecently(text)) return CommandResult::ok();
                               return CommandResult::failed("no line logged contains '" + text + "'");
                           });
    registerConsoleCommand("log", "log TEXT", 0, -1, [](World&, std::span<const std::string> a) {
        log(joinTokens(a));
        return CommandResult::ok();
    });
    // Filled in by the layers that own them; the parser knows them already.
    registerConsoleCommand("goto", "goto TARGET [DIST]", 1, 2, notAvailable);
    registerConsoleCommand("face", "face TARGET", 1, 1, notAvailable);
    registerConsoleCommand("look", "look YAW PITCH", 2, 2, notAvailable);
    registerConsoleCommand("axis", "axis NAME VALUE", 2, 2, notAvailable);
    registerConsoleCommand("tap", "tap TARGET", 1, 1, notAvailable);
    registerConsoleCommand("press", "press TARGET", 1, 1, notAvailable);
    registerConsoleCommand("release", "release TARGET", 1, 1, notAvailable);
    registerConsoleCommand("screenshot", "screenshot FILE.png", 1, 1, notAvailable);
}

// Stops at the first bad line. Commands from the lines before it have already been appended to
// out, so out should be used only when the result is true.
bool parseScript(const std::string& text, const std::string& file, Script& out, std::string& error) {
    // The names must be in the table before any line is checked, or the built-in commands would be
    // reported as unknown.
    registerBuiltinConsoleCommands();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before empty lines are skipped, so messages give the line's true place in the
        // file.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // written on Windows
        std::string tokError;
        auto tokens = tokenize(line, tokError);
        const std::string where = file + ":" + std::to_string(lineNo);
        if (!tokError.empty()) {
            error = where + ": " + tokError;
            return false;
        }
        if (tokens.empty()) continue;
        ScriptCommand c{tokens[0], {tokens.begin() + 1, tokens.end()}, file, lineNo};
        const int n = int(c.args.size());
        if (const RunnerCommand* rc = runnerCommand(c.name)) {
            // For "wait-until dist A B < 2 5" there are 6 arguments; taking off the 2 extra path
            // tokens leaves 4, the minimum. Only the commands without an upper limit take a PATH,
            // so the others get no allowance.
            const int extra = rc->maxArgs < 0 ? int(pathArgs(c.args)) - 1 : 0;  // a longer PATH
            if (!arityFits(n - extra, rc->minArgs, rc->maxArgs)) {
                error = where + ": usage: " + rc->usage;
                return false;
            }
        } else if (const ConsoleCommandInfo* info = findConsoleCommand(c.name)) {
            if (!arityFits(n, info->minArgs, info->maxArgs)) {
                error = where + ": usage: " + info->usage;
                return false;
            }
        } else {
            error = where + ": unknown command '" + c.name + "'";
            return false;
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}

bool loadScriptFile(const std::string& path, Script& out, std::string& error) {
    // 4 MiB, the limit handed to readTextFile.
    constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;
    std::string text, why;
    if (!readTextFile(path, kMaxScriptBytes, text, why)) {
        error = path + ": cannot read script (" + why + ")";
        return false;
    }
    return parseScript(text, path, out, error);
}

// missingSeen_ starts at the number of reports already present, so references found missing before
// this script began are not held against it.
ScriptRunner::ScriptRunner(World& world, Script script, std::ostream& out)
    : world_(world), script_(std::move(script)), out_(out), missingSeen_(world.missingReferences().size()) {
    registerBuiltinConsoleCommands();
}

// A missing reference fails the script unless the script said it shows that one handled.
bool ScriptRunner::checkMissingReferences() {
    const auto& reports = world_.missingReferences();
    // missingSeen_ is a cursor into the world's list: each report is judged once, however often
    // this is called.
    for (; missingSeen_ < reports.size(); ++missingSeen_) {
        const World::MissingReport& r = reports[missingSeen_];
        // An expectation without a field matches any field of its component. One expectation can
        // cover several reports, as it stays in the list after it has been seen.
        auto expected = std::find_if(expectedMissing_.begin(), expectedMissing_.end(), [&](const ExpectedMissing& e) {
            return e.component == r.component && (e.field.empty() || e.field == r.field);
        });
        if (expected != expectedMissing_.end()) {
            expected->seen = true;
            continue;
        }
        // The report is attributed to the command being waited on, else to the last one taken from
        // the script. With neither, it came before the first command.
        const std::string at = waiting_ && waiting_->command ? waiting_->command->where()
                               : next_ > 0                   ? script_.commands[next_ - 1].where()
                                                             : std::string("script");
        fail(1, at + ": " + r.text() + " (component " + r.component + ", field " +
                    (r.field.empty() ? std::string("unknown") : r.field) + ", object '" + r.object + "')");
        return false;
    }
    return true;
}

// Called only once all commands have run, because until then an expected report may still arrive.
bool ScriptRunner::checkExpectedMissingSeen() {
    for (const ExpectedMissing& e : expectedMissing_)
        if (!e.seen) {
            fail(1, e.where + ": expected a missing reference of " + e.component + (e.field.empty() ? "" : "." + e.field) +
                        ", none was reported");
            return false;
        }
    return true;
}

// The exit code is 1 when an expectation or check does not hold and 2 when a command could not be
// carried out as written.
void ScriptRunner::fail(int code, const std::string& message) {
    out_ << escapeControls(message) << std::endl;
    exitCode_ = code;
    finished_ = true;
}

// Needs waiting_ to be set, since the deadline is read from it. False means that the script has
// ended, by an error or by the timeout; otherwise holds tells whether the wait is over.
bool ScriptRunner::checkUntil(const ScriptCommand& c, bool& holds) {
    const std::size_t n = pathArgs(c.args);
    const std::string path = pathOf(c.args);
    std::string actual, error;
    if (!getPath(world_, path, actual, error)) {
        fail(2, c.where() + ": " + error);
        return false;
    }
    const std::string& op = c.args[n];
    // Between the operator and the final TIMEOUT lies the value. For "Door.angle >= 90 5" n is 1
    // and the count is 4 - 1 - 2 = 1, which leaves "90".
    const std::string wanted = joinTokens(std::span<const std::string>(c.args).subspan(n + 1, c.args.size() - n - 2));
    if (!compareValues(actual, op, wanted, holds, error)) {
        fail(2, c.where() + ": " + error);
        return false;
    }
    // The condition is judged before the deadline, so one that comes true on the last frame still
    // passes. The small margin absorbs float rounding in the summed time.
    if (!holds && world_.time.unscaledTime >= waiting_->deadline - 1e-5f)
        fail(1, c.where() + ": expected " + path + " " + op + " " + wanted + ", got " + actual);
    return !finished_;
}

// Returns true while the script needs another frame and false once it has ended, whether it passed
// or failed; the exit code tells which.
bool ScriptRunner::advance() {
    if (finished_) return false;
    if (!checkMissingReferences()) return false;
    if (waiting_) {
        Waiting& w = *waiting_;
        if (w.kind == Waiting::Frames) {
            // After "frames 2" the next call brings the count to 1 and returns, and the one after
            // that reaches 0 and goes on to the next command in the same call.
            if (--w.frames > 0) return true;
        } else if (w.kind == Waiting::Seconds) {
            if (world_.time.unscaledTime < w.deadline - 1e-5f) return true;
        } else {
            bool holds = false;
            if (!checkUntil(*w.command, holds)) return false;
            if (!holds) return true;
        }
        waiting_.reset();
    }
    while (next_ < script_.commands.size()) {
        // The index moves on before the command runs, which is why checkMissingReferences finds
        // the current command at next_ - 1. Waiting keeps a pointer to c, so script_.commands must
        // not change during a run.
        const ScriptCommand& c = script_.commands[next_++];
        if (!execute(c)) return false;
        // Checked after each command, so a report is attributed to the command that caused it and
        // not to a later one in the same frame.
        if (!checkMissingReferences()) return false;
        if (waiting_) return true;
    }
    if (!checkExpectedMissingSeen()) return false;
    finished_ = true;
    return false;
}

bool ScriptRunner::execute(const ScriptCommand& c) {
    const std::string where = c.where();
    if (c.name == "wait" || c.name == "frames") {
        float n;
        if (!parseFloat(c.args[0], n) || n < 0) {
            fail(2, where + ": " + c.name + " expects a number >= 0");
            return false;
        }
        if (c.name == "wait") {
            // "wait 0" sets no wait, and the next command runs in the same frame.
            if (n > 0) waiting_ = Waiting{Waiting::Seconds, 0, world_.time.unscaledTime + n, &c};
        } else if (n >= 1) {
            // Whole frames; far more than any run plays still waits to the end.
            const long long frames = n < 1e15f ? (long long)n : (long long)1e15;
            // The fraction is dropped: "frames 2.7" waits two frames, and "frames 0.5" does not
            // wait at all.
            waiting_ = Waiting{Waiting::Frames, frames, 0, &c};
        }
        return true;
    }
    if (c.name == "expect") {
        const std::size_t n = pathArgs(c.args);
        const std::string path = pathOf(c.args);
        std::string actual, error;
        if (!getPath(world_, path, actual, error)) {
            fail(2, where + ": " + error);
            return false;
        }
        const std::string& op = c.args[n];
        const std::string wanted = joinTokens(std::span<const std::string>(c.args).subspan(n + 1));
        bool holds = false;
        if (!compareValues(actual, op, wanted, holds, error)) {
            fail(2, where + ": " + error);
            return false;
        }
        if (!holds) {
            fail(1, where + ": expected " + path + " " + op + " " + wanted + ", got " + actual);
            return false;
        }
        return true;
    }
    if (c.name == "expect-missing-reference") {
        const std::string& what = c.args[0];
        const auto dot = what.find('.');
        // "Door.target" expects that one field, while "Door" leaves the field empty and so matches
        // any. It has to stand before the command that provokes the report, as reports are checked
        // right after each command.
        expectedMissing_.push_back({what.substr(0, dot), dot == std::string::npos ? "" : what.substr(dot + 1), where});
        return true;
    }
    if (c.name == "wait-until") {
        float timeout;
        if (!parseFloat(c.args.back(), timeout) || timeout < 0) {
            fail(2, where + ": wait-until expects a TIMEOUT in seconds last");
            return false;
        }
        // Set before the first check because checkUntil reads the deadline from it. A condition
        // that already holds clears the wait and costs no frame; with a timeout of 0 one that does
        // not hold fails at once.
        waiting_ = Waiting{Waiting::Until, 0, world_.time.unscaledTime + timeout, &c};
        bool holds = false;
        if (!checkUntil(c, holds)) return false;
        if (holds) waiting_.reset();
        return true;
    }
    const ConsoleCommandInfo* info = findConsoleCommand(c.name);
    if (!info) {
        fail(2, where + ": unknown command '" + c.name + "'");
        return false;
    }
    CommandResult r = info->fn(world_, c.args);
    if (r.status != CommandResult::Ok) {
        // The status value doubles as the exit code: Failed is 1 and BadUsage is 2.
        fail(int(r.status), where + ": " + r.message);
        return false;
    }
    if (!r.message.empty()) out_ << escapeControls(r.message) << std::endl;
    // Lets an ordinary command hold the script for some frames without being one of the runner's
    // own.
    if (r.waitFrames > 0) waiting_ = Waiting{Waiting::Frames, r.waitFrames, 0, &c};
    return true;
}

// Runs console input at once and returns what it printed, or the parse error. Each command gets a
// runner of its own, so a failing one does not keep the next from running.
std::string ScriptRunner::runLine(World& world, const std::string& line) {
    registerBuiltinConsoleCommands();
    std::string error;
    Script s;
    if (!parseScript(line, "console", s, error)) return error;
    std::ostringstream out;
    for (auto& c : s.commands) {
        // Each runner here is advanced once and then dropped, so commands that work across frames
        // are refused. "expect" is let through because it answers immediately.
        if (runnerCommand(c.name) && c.name != "expect") return c.name + " only works in scripts";
        ScriptRunner r(world, Script{{c}}, out);
        r.advance();
    }
    return out.str();
}

}  // namespace vt
