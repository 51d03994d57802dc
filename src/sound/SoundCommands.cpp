// Console paths for what is heard, read from the audio layer itself:
//   sound[TARGET].playing   the object's AudioSource plays its clip or a one-shot
//   sound[TARGET].clip      the name of the source's clip
//   sound[TARGET].occlusion the walls it is heard through (eased; 0 in the open)
//   voices[CLIP]            how many voices play that clip now, one-shots anywhere included
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/console/Console.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace vt {

namespace {

bool readSource(World& world, std::string_view path, std::string& value, std::string& error) {
    const auto close = path.rfind("].");
    if (close == std::string_view::npos) {
        error = "expected sound[TARGET].playing or .clip";
        return false;
    }
    const std::string_view target = path.substr(6, close - 6), attr = path.substr(close + 2);
    Object* o = resolveTarget(world, target, error);
    if (!o) return false;
    auto* s = o->get<AudioSource>();
    if (!s) {
        error = "'" + o->path() + "' has no AudioSource";
        return false;
    }
    if (attr == "playing") value = s->isPlaying() ? "true" : "false";
    else if (attr == "clip") value = s->clip ? std::string(s->clip.name()) : "none";
    else if (attr == "occlusion") {
        auto* audio = world.system<AudioSystem>();
        value = std::to_string(audio ? audio->occlusion(*s) : 0.0f);
    }
    else {
        error = "unknown sound attribute '" + std::string(attr) + "' (playing, clip, occlusion)";
        return false;
    }
    return true;
}

bool readVoices(World& world, std::string_view path, std::string& value, std::string& error) {
    if (!path.ends_with("]")) {
        error = "expected voices[CLIP]";
        return false;
    }
    const std::string_view clip = path.substr(7, path.size() - 8);
    auto* audio = world.system<AudioSystem>();
    value = std::to_string(audio ? audio->voiceCount(clip) : 0);
    return true;
}

[[maybe_unused]] const bool registered =
    (registerConsolePath("sound[", readSource), registerConsolePath("voices[", readVoices), true);

}  // namespace

}  // namespace vt
