#pragma once
// Clip files: one clip per file, assets/anim/NAME.clip; the clip is called NAME.
// Scenes refer to clips by that name (`clips InnerdoorOpen InnerdoorClose`); a
// reference with folders, `cupboard/InnerdoorOpen`, reads
// assets/anim/cupboard/InnerdoorOpen.clip and still names the clip
// "InnerdoorOpen", so differently shaped pieces can share clip names.
//
//   # The room door swings open on its hinge and creaks half-way.
//   length 1                       # optional: else the last key or event
//   wrap once                      # once | loop | pingpong | clampforever (default once)
//   track Hinge rotation           # child path ("" or . is the object itself) and channel
//     0    0 0 0                   # time, then Euler degrees; one key per line, indented
//     1    0 -90 0
//   track "" position              # channels: position (pos), rotation (rot), scale,
//     0    0 0 0                   #   or a component field: Camera.fieldOfView,
//     1    0 0.1 0                 #   MeshRenderer.color.a, Light.offset.y
//   track Lamp Light.intensity
//     0    1
//     0.5  0.2
//   event 0.5 Door.creak           # calls Door.creak() on the animated object
//   event 0.9 Hinge Sparks.burst   # ... or on a child
//   skeleton vettra Walk           # the tracks of animation Walk in assets/models/vettra.glb,
//                                  #   on the joints' paths below the armature
//
// Key times are ascending and within the length; position keys take 3 numbers,
// scale 1 or 3, rotation 3 (each step between keys turns less than 180 degrees:
// split bigger turns into several keys), a field 1. Component types, fields and
// operations are checked against the registry. Every problem is reported as
// file:line.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Clip.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/SceneFile.h"

namespace vt {

// Reads clip text; null when there is any error (all of them go to errors).
// `skeleton` lines read their model below assetsDir/models.
std::shared_ptr<Clip> parseClipText(std::string_view text, const std::string& file, std::string name,
                                    std::vector<LoadError>& errors, const std::filesystem::path& assetsDir = {});

// Reads clip files once per process and hands out the shared clip. A file that
// changed on disk since it was read is read again.
class ClipLibrary {
public:
    // A clip reference ("InnerdoorOpen", "cupboard/InnerdoorOpen") to its file.
    static std::filesystem::path pathOf(const std::filesystem::path& assetsDir, std::string_view reference);
    // The clip, or null with every problem in errors.
    static std::shared_ptr<const Clip> load(const std::filesystem::path& assetsDir, std::string_view reference,
                                            std::vector<LoadError>& errors);
    static void clear();
};

// A named clip held by a field: what the scene wrote (`reference`), the name the
// clip plays under and the clip itself.
struct ClipRef {
    std::shared_ptr<const Clip> clip;
    std::string name;
    std::string reference;
    explicit operator bool() const { return clip != nullptr; }
};

// "InnerdoorOpen" -> the clip of assets/anim/InnerdoorOpen.clip; "none" is unset.
template <>
struct FieldTraits<ClipRef> : PlainTraits {
    static constexpr int arity = 1;
    static const char* name() { return "clip"; }
    static std::string parse(ClipRef& r, std::span<const std::string> t, ParseContext& ctx);
    static std::string format(const ClipRef& r) { return r ? r.reference : "none"; }
    static bool isSet(const ClipRef& r) { return bool(r); }
};

}  // namespace vt
