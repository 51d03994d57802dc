// Scene and template text: parsed, then built into a scratch world the way the
// scene checker does (templates it names come from the game's own folder).
#include "FuzzSupport.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::quiet();
    vt::World world(vt::fuzz::assets());
    vt::SceneFile file;
    std::vector<vt::LoadError> errors;
    vt::parseSceneText(vt::fuzz::text(data, size), "fuzz.scene", file, errors);
    vt::BuildOptions options;
    options.activate = false;
    options.maxObjects = 5000;
    vt::buildScene(world, file, options);
    for (const auto& t : file.templates) vt::buildTemplate(world, *t, nullptr, errors, options);
    for (auto& e : errors) (void)e.text();
    return 0;
}
