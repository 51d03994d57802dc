/*
 * Turns scene text into live objects in a World, in two steps that meet at a tree of nodes. First
 * the text is grouped into blocks by indentation and read into object, component and template
 * nodes, which the library caches by path and indexes by template name. Then a builder walks the
 * nodes, creates the objects and sets component fields through the registry. Problems go into
 * error lists and the work carries on, so one pass can report several. Work that field parsing
 * puts off runs once all objects exist, and only then are required fields checked and the roots
 * activated.
 */
#include "platform/core/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/AssetPath.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Tokenize.h"
#include "platform/core/World.h"

namespace vt {

std::string LoadError::text() const {
    std::string s = file;
    if (line > 0) s += ":" + std::to_string(line);
    return escapeControls(s + ": " + message);
}

// ---------------------------------------------------------------- parsing

namespace {

// One line with the deeper lines below it. readLines stores no line without tokens, so tokens[0]
// can be read without a check.
struct RawLine {
    int indent = 0;
    int line = 0;
    std::vector<std::string> tokens;
    std::vector<RawLine> children;
};

// A scene part larger than this is not one of ours.
constexpr std::uintmax_t kMaxSceneFileBytes = 4u << 20;

// Deeper blocks than this are refused: reading and building walk them recursively.
constexpr std::size_t kMaxNesting = 64;

// Keys that may have indented lines below them. 'include' is not among them, so readLines already
// refuses a line indented under it.
bool opensBlock(const std::string& key) {
    return key == "object" || key == "use" || key == "edit" || key == "component" || key == "template";
}

// Groups lines into blocks by indentation.
std::vector<RawLine> readLines(std::string_view text, const std::string& file, std::vector<LoadError>& errors) {
    std::vector<RawLine> top;
    // Holds the chain of ancestors of the line being read, outermost first, as pointers into the
    // children vectors.
    std::vector<RawLine*> stack;  // open blocks
    std::istringstream in{std::string(text)};
    std::string lineText;
    int lineNo = 0;
    bool tooDeep = false;
    while (std::getline(in, lineText)) {
        ++lineNo;
        // getline splits at '\n' only, so files with CRLF line ends leave a '\r' here.
        if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
        std::size_t indent = 0;
        while (indent < lineText.size() && lineText[indent] == ' ') ++indent;
        // Only a tab reached straight after the leading spaces is refused; tabs further along the
        // line are left to the tokenizer.
        if (indent < lineText.size() && lineText[indent] == '\t') {
            errors.push_back({file, lineNo, "tabs are not allowed for indentation; use spaces"});
            continue;
        }
        std::string tokError;
        RawLine raw;
        raw.indent = int(indent);
        raw.line = lineNo;
        raw.tokens = tokenize(lineText, tokError);
        if (!tokError.empty()) {
            errors.push_back({file, lineNo, tokError});
            continue;
        }
        // Dropped before the stack is touched, so an empty line inside a block does not close it,
        // whatever its indentation.
        if (raw.tokens.empty()) continue;
        while (!stack.empty() && stack.back()->indent >= raw.indent) stack.pop_back();
        // The stack now ends at the nearest earlier line with a smaller indent, which is the
        // parent. With indents 0, 2, 4, 2 the last line pops the 4 and the first 2 and becomes a
        // child of the 0. Only the comparison counts, so the step need not be a fixed width.
        std::vector<RawLine>& into = stack.empty() ? top : stack.back()->children;
        if (!stack.empty() && !opensBlock(stack.back()->tokens[0])) {
            errors.push_back({file, lineNo, "'" + stack.back()->tokens[0] + "' cannot have indented lines below it"});
            continue;
        }
        // With 64 blocks open, one more level is refused. The line is not pushed, so lines below
        // it end up here too; tooDeep keeps that to one message per file.
        if (stack.size() >= kMaxNesting) {
            if (!tooDeep)
                errors.push_back({file, lineNo, "blocks nest deeper than " + std::to_string(kMaxNesting) + " levels"});
            tooDeep = true;
            continue;
        }
        // Growing this vector may move its elements, but none of them is on the stack any more:
        // earlier siblings were popped above. The pointers left on the stack are to ancestors,
        // which live in other vectors.
        into.push_back(std::move(raw));
        stack.push_back(&into.back());
    }
    return top;
}

// Keep this list in step with applyProperty. A key that is only here would be accepted and then do
// nothing; one that is only there would be reported as unknown.
bool isProperty(const std::string& key) {
    static const char* props[] = {"tag", "layer", "active", "static", "pos", "position", "rot", "rotation", "scale"};
    for (auto* p : props)
        if (key == p) return true;
    return false;
}

// readObjectLine and readBody call each other, one level per nested block, so the nesting limit in
// readLines also bounds this recursion.
void readBody(const RawLine& raw, ObjectNode& node, const std::string& file, std::vector<LoadError>& errors);

// Reads a block's head line and then its body. A malformed head returns false, and the caller
// drops the whole block with everything below it.
bool readObjectLine(const RawLine& raw, ObjectNode& node, const std::string& file, std::vector<LoadError>& errors) {
    const auto& t = raw.tokens;
    node.file = file;
    node.line = raw.line;
    // A template's root is an ordinary Object node; parseSceneText copies its name to the
    // Template.
    if (t[0] == "object" || t[0] == "template") {
        if (t.size() != 2) {
            errors.push_back({file, raw.line, "'" + t[0] + "' expects one name (quote names with spaces)"});
            return false;
        }
        node.kind = ObjectNode::Kind::Object;
        node.name = t[1];
    } else if (t[0] == "use") {
        // Either two tokens, "use Lamp", or four, "use Lamp as Lamp2".
        if (t.size() != 2 && !(t.size() == 4 && t[2] == "as")) {
            errors.push_back({file, raw.line, "'use' expects: use TEMPLATE [as NAME]"});
            return false;
        }
        node.kind = ObjectNode::Kind::Use;
        node.name = t[1];
        if (t.size() == 4) node.rename = t[3];
    } else if (t[0] == "edit") {
        if (t.size() != 2) {
            errors.push_back({file, raw.line, "'edit' expects one child path"});
            return false;
        }
        node.kind = ObjectNode::Kind::Edit;
        node.name = t[1];
    } else {
        return false;
    }
    readBody(raw, node, file, errors);
    return true;
}

// Sorts the lines below an object into properties, components and children. Order is kept within
// each list but not between them: applyBody applies all properties first, then components, then
// children, however the lines were mixed.
void readBody(const RawLine& raw, ObjectNode& node, const std::string& file, std::vector<LoadError>& errors) {
    for (const auto& c : raw.children) {
        const std::string& key = c.tokens[0];
        if (key == "component") {
            if (c.tokens.size() != 2) {
                errors.push_back({file, c.line, "'component' expects one type name"});
                continue;
            }
            ComponentNode comp;
            comp.type = c.tokens[1];
            comp.line = c.line;
            for (const auto& f : c.children) {
                if (opensBlock(f.tokens[0]) && f.tokens[0] != "component") {
                    // A field may be named like a keyword only if it has no block below.
                }
                // The first token is the field name and the rest are its values, possibly none.
                // Repeated fields are all kept and applied in order.
                comp.fields.push_back({f.tokens[0], {f.tokens.begin() + 1, f.tokens.end()}, f.line});
                // readLines has already refused lines below other keys, so this is reached only
                // when the field's own name is a block keyword such as 'object'.
                if (!f.children.empty()) errors.push_back({file, f.line, "a field line cannot have indented lines below it"});
            }
            node.components.push_back(std::move(comp));
        } else if (key == "object" || key == "use" || key == "edit") {
            ObjectNode child;
            if (readObjectLine(c, child, file, errors)) node.children.push_back(std::move(child));
        } else if (key == "template") {
            errors.push_back({file, c.line, "templates are defined at the top level of a file"});
        } else if (isProperty(key)) {
            node.props.push_back({key, {c.tokens.begin() + 1, c.tokens.end()}, c.line});
        } else {
            errors.push_back({file, c.line, "unknown object property '" + key + "'"});
        }
    }
}

}  // namespace

// Adds what it can read to out and reports the rest. Includes are only recorded here; readFile
// opens them. 'edit' is not accepted at this level, as there is no parent object in which to look
// for the child.
void parseSceneText(std::string_view text, const std::string& file, SceneFile& out, std::vector<LoadError>& errors) {
    out.file = file;
    for (const auto& raw : readLines(text, file, errors)) {
        const std::string& key = raw.tokens[0];
        if (key == "template") {
            // Held by pointer so that its address stays the same when the list grows: the
            // library's index and the builder's check for self-use both rely on template
            // addresses.
            auto t = std::make_unique<Template>();
            if (readObjectLine(raw, t->root, file, errors)) {
                t->name = t->root.name;
                out.templates.push_back(std::move(t));
            }
        } else if (key == "object" || key == "use") {
            ObjectNode node;
            if (readObjectLine(raw, node, file, errors)) out.roots.push_back(std::move(node));
        } else if (key == "include") {
            if (raw.tokens.size() != 2 || !raw.children.empty())
                errors.push_back({file, raw.line, "'include' expects one file path"});
            else
                out.includes.push_back({key, {raw.tokens[1]}, raw.line});
        } else {
            errors.push_back(
                {file, raw.line, "expected 'object', 'use', 'template' or 'include' at the top level, got '" + key + "'"});
        }
    }
}

// ---------------------------------------------------------------- library

SceneLibrary::SceneLibrary(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

const std::vector<std::string>& SceneLibrary::buildOrder() {
    if (!buildOrderRead_) {
        // Set before reading, so a missing build.txt gives an empty list and is not looked for
        // again.
        buildOrderRead_ = true;
        std::ifstream in(assetsDir_ / "scenes" / "build.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::string err;
            auto toks = tokenize(line, err);
            if (!toks.empty()) buildOrder_.push_back(toks[0]);
        }
    }
    return buildOrder_;
}

std::filesystem::path SceneLibrary::scenePath(std::string_view name) const {
    return assetsDir_ / "scenes" / (std::string(name) + ".scene");
}

// Returns null only when the file is refused or cannot be read. A file with syntax errors still
// comes back with the blocks that could be read.
const SceneFile* SceneLibrary::readFile(const std::filesystem::path& path, std::string name,
                                        std::vector<LoadError>& errors, bool insideAssets) {
    const std::string key = path.lexically_normal().string();
    // A file is parsed once per normalized path. Later requests get the same object and add no
    // errors, so its syntax errors are reported by the first read only.
    if (auto it = files_.find(key); it != files_.end()) return it->second.get();
    if (insideAssets && !isInsideFolder(path, assetsDir_) &&
        std::none_of(extraFolders_.begin(), extraFolders_.end(),
                     [&](const std::filesystem::path& d) { return isInsideFolder(path, d); })) {
        errors.push_back({path.string(), 0, "is outside the assets folder " + assetsDir_.string()});
        return nullptr;
    }
    std::string text, readError;
    // A failed read leaves nothing in the cache, so the next request tries the disk again.
    if (!readTextFile(path, kMaxSceneFileBytes, text, readError)) {
        errors.push_back({path.string(), 0, readError});
        return nullptr;
    }
    auto f = std::make_unique<SceneFile>();
    f->name = std::move(name);
    parseSceneText(text, path.string(), *f, errors);
    SceneFile* raw = f.get();
    // Stored and indexed before its includes are read. As indexTemplates keeps the first template
    // of a name, the file's own templates take precedence over those of the files it includes.
    files_[key] = std::move(f);
    indexTemplates(*raw);
    reading_.push_back(key);
    for (const auto& inc : raw->includes) {
        const auto incPath = (path.parent_path() / inc.args[0]).lexically_normal();
        // reading_ is the chain of files whose includes are being read, so this catches a file
        // that includes itself directly or through others. The cache would otherwise hand back the
        // outer file, and buildRoots would go round the loop without end. Two files including the
        // same third one is no error.
        if (std::find(reading_.begin(), reading_.end(), incPath.string()) != reading_.end()) {
            errors.push_back({path.string(), inc.line, "'" + inc.args[0] + "' includes itself"});
            continue;
        }
        std::vector<LoadError> incErrors;
        const SceneFile* part = readFile(incPath, incPath.stem().string(), incErrors, true);
        if (!part && !incErrors.empty() && incErrors.back().line == 0)
            incErrors.back() = {path.string(), inc.line,
                                "cannot read included file '" + inc.args[0] + "': " + incErrors.back().message};
        errors.insert(errors.end(), incErrors.begin(), incErrors.end());
        if (part) raw->included.push_back(part);
    }
    reading_.pop_back();
    return raw;
}

// emplace leaves an existing entry alone, so the first template read under a name stays, and a
// later one is ignored without a message.
void SceneLibrary::indexTemplates(const SceneFile& f) {
    for (auto& t : f.templates) templates_.emplace(t->name, t.get());
}

const SceneFile* SceneLibrary::scene(std::string_view name, std::vector<LoadError>& errors) {
    if (!isSafeRelativeName(name)) {
        errors.push_back({std::string(name), 0, "is not a scene name (scenes live in " +
                                                    (assetsDir_ / "scenes").string() + ")"});
        return nullptr;
    }
    return readFile(scenePath(name), std::string(name), errors, true);
}

// Opens a path as given, without the folder check, and names the scene after the file:
// "x/menu.scene" becomes "menu". Its includes are still checked.
const SceneFile* SceneLibrary::file(const std::filesystem::path& path, std::vector<LoadError>& errors) {
    return readFile(path, path.stem().string(), errors, false);
}

// Looks in the index first and then for scenes/templates/NAME.tpl, which is read on first use. An
// unsuitable name or missing file gives null with no error; the caller words the message.
const Template* SceneLibrary::findTemplate(std::string_view name, std::vector<LoadError>* errors) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    if (!isSafeRelativeName(name)) return nullptr;
    const auto path = assetsDir_ / "scenes" / "templates" / (std::string(name) + ".tpl");
    if (!std::filesystem::exists(path)) return nullptr;
    std::vector<LoadError> local;
    readFile(path, std::string(name), errors ? *errors : local, true);
    for (auto& e : local) log(e.text());
    // Searched again because the file may have failed to parse or may define templates under other
    // names.
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second;
}

// Replaces the index entry, unlike indexTemplates. The earlier template is still owned by its file
// or by ownTemplates_, so pointers to it stay valid.
const Template* SceneLibrary::addTemplate(std::unique_ptr<Template> t) {
    const Template* raw = t.get();
    templates_[t->name] = raw;
    ownTemplates_.push_back(std::move(t));
    return raw;
}

// ---------------------------------------------------------------- building

namespace {

// State of a single buildScene or buildTemplate call. Call build for the roots first and finish
// once after them.
struct Builder {
    World& world;
    std::vector<LoadError>& errors;
    // Pairs of a "file:line" position and a function to run after building; the function returns
    // an error message or "".
    std::vector<std::pair<std::string, std::function<std::string()>>> deferred;
    struct Made {
        Component* component;
        std::string file;
        int line;
    };
    std::vector<Made> made;
    int depth = 0;
    std::vector<const Template*> using_;  // templates being built, innermost last
    std::size_t maxObjects = BuildOptions{}.maxObjects;
    std::size_t objectsBuilt = 0;
    bool tooMany = false;

    void error(const std::string& file, int line, std::string msg) { errors.push_back({file, line, std::move(msg)}); }

    ParseContext context(Object* self, const std::string& file, int line) {
        ParseContext ctx;
        ctx.world = &world;
        ctx.self = self;
        ctx.library = &world.scenes();
        ctx.deferred = &deferred;
        ctx.where = file + ":" + std::to_string(line);
        return ctx;
    }

    // A bad value is reported and leaves that property of the object as it was.
    void applyProperty(Object& o, const SceneLine& p, const std::string& file) {
        std::vector<float> n;
        const bool numeric = parseNumbers(p.args, n);
        if (p.key == "tag") {
            if (p.args.size() != 1) return error(file, p.line, "'tag' expects one tag");
            o.setTag(p.args[0]);
        } else if (p.key == "layer") {
            int layer;
            if (p.args.size() != 1 || !parseInt(p.args[0], layer) || layer < 0 || layer > 31)
                return error(file, p.line, "'layer' expects a layer number 0..31");
            o.setLayer(layer);
        } else if (p.key == "active" || p.key == "static") {
            bool b;
            if (p.args.size() != 1 || !parseBool(p.args[0], b))
                return error(file, p.line, "'" + p.key + "' expects true or false");
            if (p.key == "active") o.setActive(b);
            else o.setStatic(b);
        } else if (p.key == "pos" || p.key == "position") {
            if (!numeric || n.size() != 3) return error(file, p.line, "'pos' expects three numbers");
            o.setLocalPosition({n[0], n[1], n[2]});
        } else if (p.key == "rot" || p.key == "rotation") {
            if (!numeric || n.size() != 3) return error(file, p.line, "'rot' expects three angles in degrees");
            o.setLocalRotation(eulerDegrees(n[0], n[1], n[2]));
        } else if (p.key == "scale") {
            if (!numeric || (n.size() != 1 && n.size() != 3)) return error(file, p.line, "'scale' expects one or three numbers");
            // One number scales all axes alike: "scale 2" gives (2, 2, 2).
            o.setLocalScale(n.size() == 1 ? Vec3(n[0]) : Vec3(n[0], n[1], n[2]));
        }
    }

    // With merge (the bodies of 'use' and 'edit') a component the object already has is changed,
    // and one it lacks is added. Without merge each 'component' line adds a new one.
    void applyComponent(Object& o, const ComponentNode& cn, const std::string& file, bool merge) {
        const ComponentType* type = Registry::instance().byName(cn.type);
        if (!type) return error(file, cn.line, "unknown component '" + cn.type + "'");
        Component* c = merge ? o.getByType(cn.type) : nullptr;
        if (!c) {
            c = o.addByType(cn.type);
            // Only new components are listed, so a required field left unset is reported where the
            // component was first written, which may be inside a template.
            made.push_back({c, file, cn.line});
        }
        for (const auto& f : cn.fields) {
            // Handled ahead of the registry lookup, since it belongs to every component and not to
            // one type's fields.
            if (f.key == "enabled") {
                bool b;
                if (f.args.size() != 1 || !parseBool(f.args[0], b)) error(file, f.line, "'enabled' expects true or false");
                else c->setEnabled(b);
                continue;
            }
            const FieldInfo* fi = type->field(f.key);
            if (!fi) {
                error(file, f.line, cn.type + " has no field '" + f.key + "'");
                continue;
            }
            ParseContext ctx = context(&o, file, f.line);
            // A message does not always mean the value was dropped. A field with range(0, 1) given
            // 1.5 is set to 1 and still reports that it was clamped.
            std::string e = fi->parse(*c, f.args, ctx);
            if (!e.empty()) error(file, f.line, cn.type + "." + f.key + ": " + e);
        }
    }

    void applyBody(Object& o, const ObjectNode& node, bool merge) {
        for (const auto& p : node.props) applyProperty(o, p, node.file);
        for (const auto& c : node.components) applyComponent(o, c, node.file, merge);
        for (const auto& child : node.children) build(child, &o);
    }

    // Builds one node and everything below it; null means it was reported and skipped. depth also
    // counts the step from a 'use' into its template, so it bounds nesting across files, which the
    // limit in readLines cannot see. Each way out must lower it again.
    Object* build(const ObjectNode& node, Object* parent) {
        if (++depth > 64) {
            --depth;
            error(node.file, node.line, "templates nest too deeply (a template that uses itself?)");
            return nullptr;
        }
        Object* o = nullptr;
        // An 'edit' creates nothing and is not counted. Past the limit each further node returns
        // null, but only the first is reported.
        if (node.kind != ObjectNode::Kind::Edit && ++objectsBuilt > maxObjects) {
            --depth;
            if (!tooMany)
                error(node.file, node.line,
                      "the scene builds more than " + std::to_string(maxObjects) + " objects; stopped here");
            tooMany = true;
            return nullptr;
        }
        switch (node.kind) {
            case ObjectNode::Kind::Object:
                o = world.create(node.name, parent);
                applyBody(*o, node, false);
                break;
            case ObjectNode::Kind::Use: {
                std::vector<LoadError> tplErrors;
                const Template* tpl = world.scenes().findTemplate(node.name, &tplErrors);
                errors.insert(errors.end(), tplErrors.begin(), tplErrors.end());
                if (!tpl) {
                    error(node.file, node.line, "unknown template '" + node.name + "'");
                    break;
                }
                // Finds a template that comes back to itself, also by way of others (A uses B, B
                // uses A), by comparing addresses with the templates now being built.
                if (std::find(using_.begin(), using_.end(), tpl) != using_.end()) {
                    error(node.file, node.line, "template " + node.name + " uses itself");
                    break;
                }
                // For example, at 5 objects the 'use' raises the count to 6, this takes it back to
                // 5, and the root makes it 6: one object, counted once.
                --objectsBuilt;  // the template's root is counted as it is built
                using_.push_back(tpl);
                o = build(tpl->root, parent);
                using_.pop_back();
                if (!o) break;
                if (!node.rename.empty()) o->setName(node.rename);
                // Applied after the whole template has been built, so the lines below 'use'
                // override its values and 'edit' can find its children.
                applyBody(*o, node, true);
                break;
            }
            case ObjectNode::Kind::Edit:
                // Finds only children that exist by now, from a template or from earlier lines. A
                // path that leads back to the parent itself is refused.
                o = parent ? parent->findChild(node.name) : nullptr;
                if (!o || o == parent) {
                    error(node.file, node.line, "no child '" + node.name + "' to edit");
                    o = nullptr;
                    break;
                }
                applyBody(*o, node, true);
                break;
        }
        --depth;
        return o;
    }

    // Deferred work must come first, because it may set fields that the required check then reads.
    void finish() {
        for (auto& [where, fn] : deferred) {
            std::string e = fn();
            if (e.empty()) continue;
            // Splits at the last colon, as a path may contain one: "C:/a.scene:12" gives
            // "C:/a.scene" and 12.
            const auto colon = where.rfind(':');
            errors.push_back({where.substr(0, colon), std::stoi(where.substr(colon + 1)), e});
        }
        for (auto& m : made) {
            if (!m.component->type()) continue;
            for (auto& f : m.component->type()->fields)
                if (f.required && !f.isSet(*m.component))
                    error(m.file, m.line,
                          m.component->typeName() + "." + f.name + " is required but not set (on '" +
                              m.component->object().path() + "')");
        }
    }
};

}  // namespace

namespace {
// Included parts are built before the scene's own roots, at every level. A part included from two
// places has its roots built for each.
void buildRoots(Builder& b, const SceneFile& scene, std::vector<Object*>& roots) {
    for (const SceneFile* part : scene.included) buildRoots(b, *part, roots);
    for (const auto& node : scene.roots)
        if (Object* o = b.build(node, nullptr)) roots.push_back(o);
}
}  // namespace

std::vector<LoadError> buildScene(World& world, const SceneFile& scene, BuildOptions options) {
    std::vector<LoadError> errors;
    std::vector<Object*> roots;
    {
        // The guard ends with this block, before activation, so objects are activated only when
        // the whole scene is built and its deferred work is done. Errors do not hold activation
        // back: the roots that were built are still activated.
        World::LoadGuard guard(world);
        Builder b{world, errors, {}, {}};
        b.maxObjects = options.maxObjects;
        buildRoots(b, scene, roots);
        b.finish();
    }
    if (options.activate)
        for (auto* r : roots) world.activate(*r);
    return errors;
}

Object* buildTemplate(World& world, const Template& tpl, Object* parent, std::vector<LoadError>& errors,
                      BuildOptions options) {
    Object* o;
    {
        World::LoadGuard guard(world);
        Builder b{world, errors, {}, {}};
        b.maxObjects = options.maxObjects;
        // The root is built directly and not through a 'use', so the template is entered here by
        // hand; otherwise a use of itself would be noticed one level later.
        b.using_.push_back(&tpl);
        o = b.build(tpl.root, parent);
        b.finish();
    }
    if (o && options.activate) world.activate(*o);
    return o;
}

std::vector<LoadError> checkSceneFile(const std::filesystem::path& file, const std::filesystem::path& assetsDir) {
    // Builds into a temporary World that goes away on return, so only the messages are left.
    // Building finds what parsing cannot, such as unknown components and unset required fields.
    World world(assetsDir);
    std::vector<LoadError> errors;
    const SceneFile* scene = world.scenes().file(file, errors);
    if (!scene) return errors;
    auto built = buildScene(world, *scene, BuildOptions{false});
    errors.insert(errors.end(), built.begin(), built.end());
    // Templates of the file that the scene does not use are checked too.
    for (const auto& t : scene->templates) {
        // Each template is built alone, without a parent. One that the scene also uses gives the
        // same errors again, so a message with equal file, line and text is added only once.
        std::vector<LoadError> te;
        buildTemplate(world, *t, nullptr, te, BuildOptions{false});
        for (auto& e : te)
            if (std::find_if(errors.begin(), errors.end(), [&](const LoadError& x) {
                    return x.file == e.file && x.line == e.line && x.message == e.message;
                }) == errors.end())
                errors.push_back(e);
    }
    return errors;
}

}  // namespace vt
