#pragma once
// Scene and template files: a readable, indentation-based text format.
//
//   # comment
//   template Door                      # a reusable piece (also: templates/Door.tpl)
//     component OpenCloseDoors
//       openTime 1.5
//   object Hall
//     pos 0 0 0
//     object Lamp                      # a child
//       rot 0 90 0
//       component PointLight
//         color 1 0.8 0.6
//     use Door as "Hall door"          # a copy of a template, then overrides
//       tag innerdoorClosed
//       component OpenCloseDoors       # same type as in the template: fields are merged
//         openTime 2
//       edit Hinge/Handle              # change a child that came with the template
//         active false
//
// A scene can be split into parts: `include house/yard.part` at the top level
// brings in another file's objects and templates (the path is relative to the
// including file and must stay inside the assets folder).
//
// Object properties: tag, layer, active, static, pos, rot (Euler degrees), scale.
// Field values are checked against the registry; references are object paths.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class World;
class Object;

struct SceneLine {
    std::string key;
    std::vector<std::string> args;
    int line = 0;
};

struct ComponentNode {
    std::string type;
    std::vector<SceneLine> fields;
    int line = 0;
};

struct ObjectNode {
    enum class Kind { Object, Use, Edit };
    Kind kind = Kind::Object;
    std::string name;    // object name; template name for Use; child path for Edit
    std::string rename;  // Use: the name given with "as"
    std::vector<SceneLine> props;
    std::vector<ComponentNode> components;
    std::vector<ObjectNode> children;
    std::string file;
    int line = 0;
};

struct Template {
    std::string name;
    ObjectNode root;
};

struct SceneFile {
    std::string name;
    std::string file;
    std::vector<ObjectNode> roots;
    std::vector<std::unique_ptr<Template>> templates;
    std::vector<SceneLine> includes;          // as written: `include PATH`
    std::vector<const SceneFile*> included;   // resolved by the library, in order
};

struct LoadError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const;
};

// Parses text into a scene file; every problem found goes to errors.
void parseSceneText(std::string_view text, const std::string& file, SceneFile& out, std::vector<LoadError>& errors);

// Knows where scene and template files live and keeps what it has read.
class SceneLibrary {
public:
    explicit SceneLibrary(std::filesystem::path assetsDir);

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    // Scene names in build order (assets/scenes/build.txt).
    const std::vector<std::string>& buildOrder();
    std::filesystem::path scenePath(std::string_view name) const;
    // Reads (once) and returns a scene; null if it cannot be read at all.
    const SceneFile* scene(std::string_view name, std::vector<LoadError>& errors);
    // Reads a file that is not in the library (the scene checker).
    const SceneFile* file(const std::filesystem::path& path, std::vector<LoadError>& errors);
    // Templates defined in files read so far, else assets/scenes/templates/NAME.tpl.
    const Template* findTemplate(std::string_view name, std::vector<LoadError>* errors = nullptr);
    // Registers a template made in code (tests, tools).
    const Template* addTemplate(std::unique_ptr<Template> t);
    // Lets includes read from another folder besides the assets (a test's
    // fixtures that bring in the game's own templates).
    void allowFolder(std::filesystem::path folder) { extraFolders_.push_back(std::move(folder)); }

private:
    const SceneFile* readFile(const std::filesystem::path& path, std::string name, std::vector<LoadError>& errors,
                              bool insideAssets);

    void indexTemplates(const SceneFile& f);

    std::filesystem::path assetsDir_;
    std::vector<std::string> buildOrder_;
    bool buildOrderRead_ = false;
    std::map<std::string, std::unique_ptr<SceneFile>, std::less<>> files_;
    std::map<std::string, const Template*, std::less<>> templates_;
    std::vector<std::unique_ptr<Template>> ownTemplates_;
    std::vector<std::string> reading_;  // files being read, to catch include cycles
    std::vector<std::filesystem::path> extraFolders_;
};

struct BuildOptions {
    bool activate = true;  // send awake/onEnable when done (the checker does not)
    // However templates combine, one build makes no more objects than this.
    std::size_t maxObjects = 200000;
};

// Builds every root of a scene file into the world; returns the problems found.
std::vector<LoadError> buildScene(World& world, const SceneFile& scene, BuildOptions options = {});
// Builds one copy of a template (named after the template) under parent.
Object* buildTemplate(World& world, const Template& tpl, Object* parent, std::vector<LoadError>& errors,
                      BuildOptions options = {});
// Reads and builds a scene file in a scratch world without running it.
std::vector<LoadError> checkSceneFile(const std::filesystem::path& file, const std::filesystem::path& assetsDir);

}  // namespace vt
