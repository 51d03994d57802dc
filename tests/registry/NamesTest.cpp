// The game reaches some components by their registered names (ByName and the
// helpers over it): every such type, field and operation name written in src/
// must be one the registry knows, so that a typo fails here and not in a
// player's day.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Registry.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// What a use claims about its type. None means that only the type's name is checked, either
// because the helper takes no member or because the member is not a plain name.
enum class Member { None, Field, Op };

// A helper that takes names: which argument is the type (-1: the type is fixed)
// and which the member, for a call with that many arguments (0: any).
struct Shape {
    // Searched for as plain text with "(" directly after it, so it has to be spelled as callers
    // write it, qualifier or object name included.
    const char* call;
    int args;
    int typeArg;
    int memberArg;
    Member member;
    const char* fixedType = nullptr;
};

// Argument positions count from zero. In callOut(a, b, "T", "op") the type is argument 2 and the
// operation argument 3, and a callOut with other than four arguments is ignored. The scan goes by
// this table alone: a new by-name helper is checked once it has a row here.
constexpr Shape kShapes[] = {
    {"outside::call", 0, 3, 4, Member::Op},
    {"outside::set", 0, 3, 4, Member::Field},
    {"callOut", 4, 2, 3, Member::Op},
    {"setOut", 5, 2, 3, Member::Field},
    {"foreign_.set", 4, 1, 2, Member::Field},
    {"foreign_.on", 2, 1, -1, Member::None},
    {"foreign_.setEnabled", 3, 1, -1, Member::None},
    {"links_.call", 3, 1, 2, Member::Op},
    {"links_.setBool", 4, 1, 2, Member::Field},
    {"partners_.setBool", 4, 1, 2, Member::Field},
    {"partners_.setFloat", 4, 1, 2, Member::Field},
    {"partners_.getBool", 3, 1, 2, Member::Field},
    {"partners_.call", 3, 1, 2, Member::Op},
    {"partners_.find", 2, 1, -1, Member::None},
    {"callForeign", 4, 2, 3, Member::Op},
    {"foreignFlag", 4, 2, 3, Member::Field},
    {"callOn", 3, 1, 2, Member::Op},
    {"outsideFlag", 3, 1, 2, Member::Field},
    {"getByType", 1, 0, -1, Member::None},
    {"setBrain", 2, -1, 0, Member::Field, "EnemyAIVettra"},
    {"brainFlag", 1, -1, 0, Member::Field, "EnemyAIVettra"},
    {"reach.call", 3, 1, 2, Member::Op},
    {"reach.set", 4, 1, 2, Member::Field},
    {"reach.flag", 3, 1, 2, Member::Field},
    {"reach.get", 3, 1, 2, Member::Field},
    {"reach.on", 2, 1, -1, Member::None},
};

// One call found by the scan. The place is "file:line" for the failure message, and member stays
// empty when kind is None.
struct Use {
    std::string where, type, member;
    Member kind;
};

// The arguments of the call whose '(' is at text[open], split at top-level commas.
std::vector<std::string> arguments(const std::string& text, std::size_t open) {
    // Starts with one empty string so that args.back() is valid from the first character. A call
    // with empty parentheses therefore yields one empty argument, not zero.
    std::vector<std::string> args(1);
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            args.back() += ch;
            // Takes an escaped character together with its backslash, so that \" inside a literal
            // does not end the quoted state. Commas and brackets within quotes are plain text.
            if (ch == '\\' && i + 1 < text.size()) args.back() += text[++i];
            else if (ch == '"') quoted = false;
            continue;
        }
        if (ch == '"') quoted = true;
        if (ch == '(' || ch == '{' || ch == '[') {
            // The call's own opening bracket is dropped; deeper ones are kept as part of the
            // argument. In call(h, f("x", 2)) the inner comma is met at depth 2, so f("x", 2)
            // stays one argument.
            if (depth++ == 0) continue;
        } else if (ch == ')' || ch == '}' || ch == ']') {
            if (--depth == 0) return args;
        } else if (ch == ',' && depth == 1) {
            args.emplace_back();
            continue;
        }
        args.back() += ch;
    }
    // The text ended before the call was closed. An empty list fails the size checks in usesIn, so
    // such a match is skipped.
    return {};
}

// An all-blank string has no first non-blank character and gives an empty result. The test on a
// must stay, since substr from npos would throw.
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\n");
    const auto b = s.find_last_not_of(" \t\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A string literal, or a constant of the file defined as one ("kBrain").
std::optional<std::string> nameIn(const std::string& arg, const std::map<std::string, std::string>& constants) {
    // The whole argument has to be one quoted identifier. An expression such as "a" + b does not
    // match and is then looked up among the constants, where it is not found either.
    static const std::regex literal(R"re(^"([A-Za-z_][A-Za-z0-9_]*)"$)re");
    std::smatch m;
    const std::string a = trim(arg);
    if (std::regex_match(a, m, literal)) return m[1].str();
    if (auto it = constants.find(a); it != constants.end()) return it->second;
    return std::nullopt;
}

// Reads the whole file as text and works in two passes: first the string constants, then the calls
// of each shape. A constant may thus stand below the call that uses it. Results come grouped by
// shape, not in file order.
std::vector<Use> usesIn(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::map<std::string, std::string> constants;
    // Captures the constant's name and its value, as in constexpr std::string_view kBrain =
    // "EnemyAIVettra". Only constants written in the same file are known to the scan.
    static const std::regex constant(R"re(constexpr\s+std::string_view\s+(\w+)\s*=\s*"(\w+)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
        constants[(*it)[1].str()] = (*it)[2].str();

    std::vector<Use> uses;
    for (const Shape& shape : kShapes) {
        const std::string call = std::string(shape.call) + "(";
        for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            // Rejects a match that is the tail of a longer identifier: "callOn(" inside
            // "recallOn(" is another function. The cast is needed because isalnum is undefined for
            // negative char values.
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
            // The searched text ends in "(", so its last character is the bracket at which
            // arguments() has to begin.
            const auto args = arguments(text, at + call.size() - 1);
            if (shape.args != 0 && int(args.size()) != shape.args) continue;
            // Guards the indexing below for shapes that accept any count. outside::call reads
            // arguments 3 and 4, so it needs at least five.
            if (int(args.size()) <= std::max(shape.typeArg, shape.memberArg)) continue;
            const auto type = shape.fixedType ? std::optional<std::string>(shape.fixedType)
                                              : nameIn(args[std::size_t(shape.typeArg)], constants);
            // A type known only at run time, such as a parameter in the helper's own definition,
            // cannot be checked here and is left out.
            if (!type) continue;
            // The line number is the count of newlines before the match plus one.
            Use use{file.string() + ":" + std::to_string(std::count(text.begin(), text.begin() + long(at), '\n') + 1),
                    *type, {}, shape.member};
            if (shape.memberArg >= 0) {
                const auto member = nameIn(args[std::size_t(shape.memberArg)], constants);
                // With a computed member only the type can be checked. If the kind were kept, the
                // empty name would be reported as an unknown field or operation.
                if (!member) use.kind = Member::None;
                else use.member = *member;
            }
            uses.push_back(use);
        }
    }
    return uses;
}

// Components other parts of the game are still writing: the code reaching them
// by name skips them (said once) until they exist. One that is registered must
// leave this list, so that its names are checked from then on.
const char* const kNotInThisBuildYet[] = {"enableDisableCarve", "giljotinTrigger",
                                          "playerVevar", "placePlanka"};

bool comingLater(const std::string& type) {
    for (const char* t : kNotInThisBuildYet)
        if (type == t) return true;
    return false;
}

TEST(Names, EveryNameUsedByNameInTheSourceIsRegistered) {
    std::vector<std::string> wrong;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VETTRA_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        for (const Use& use : usesIn(entry.path())) {
            ++checked;
            const ComponentType* t = Registry::instance().byName(use.type);
            if (!t) {
                if (!comingLater(use.type)) wrong.push_back(use.where + ": no component type '" + use.type + "'");
                // Without a type there are no fields or operations to look into, so the member
                // check is skipped for types still to come as well.
                continue;
            }
            if (use.kind == Member::Field && !t->field(use.member))
                wrong.push_back(use.where + ": " + use.type + " has no field '" + use.member + "'");
            if (use.kind == Member::Op && !t->op(use.member))
                wrong.push_back(use.where + ": " + use.type + " has no operation '" + use.member + "'");
        }
    }
    // Keeps the test from passing with nothing checked, for example if the helpers were renamed
    // and the table no longer matched.
    EXPECT_GT(checked, 50) << "the scan found the calls";
    for (const char* t : kNotInThisBuildYet)
        if (Registry::instance().byName(t)) wrong.push_back(std::string(t) + " is registered now: take it off kNotInThisBuildYet");
    std::string list;
    for (const auto& w : wrong) list += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " names the registry does not know:" << list;
}

// Feeds usesIn a small file with one call for each case: a type given by constant, a computed
// member, plain literals and a fixed type.
TEST(Names, TheScanReadsTheCallShapes) {
    const fs::path file = fs::temp_directory_path() / "vt_names_scan.cpp";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before usesIn opens it.
    std::ofstream(file) << "constexpr std::string_view kBrain = \"EnemyAIVettra\";\n"
                           "outside::set(*this, vettra, \"vettra\", kBrain, \"playerGetCaught\", \"true\");\n"
                           "links_.call(holder, \"soundEffects\", f(\"x\", 2));\n"
                           "partners_.setBool(*v, \"EnemyAIVettra\", \"bastuswitchOn\", true);\n"
                           "setBrain(\"huntPlayer\", false);\n";
    const auto uses = usesIn(file);
    fs::remove(file);
    ASSERT_EQ(uses.size(), 4u);
    std::vector<std::string> seen;
    for (const Use& u : uses) seen.push_back(u.type + "." + u.member);
    // Uses arrive in the order of kShapes, so they are sorted before comparing. "soundEffects."
    // has no member because f("x", 2) is not a plain name; it comes last as lower case sorts after
    // upper case.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"EnemyAIVettra.bastuswitchOn", "EnemyAIVettra.huntPlayer",
                                              "EnemyAIVettra.playerGetCaught", "soundEffects."}));
}

}  // namespace
}  // namespace vt
