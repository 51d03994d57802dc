#pragma once
// Animation clips: keyframed tracks on an object or its children, plus events.
//
// A track drives one channel of the object found by a child path below the
// animated object ("" or "." is the object itself, "Door/Hinge" a grandchild):
// its local position, local rotation, local scale, or one float of a
// component field ("Camera.fieldOfView", "MeshRenderer.color.a",
// "Light.offset.y"). Values between keys are linear; rotations are keyed as
// Euler degrees and turn between keys by slerp, so the short way round.
//
// Built in code:
//   auto clip = std::make_shared<vt::Clip>("InnerdoorOpen");
//   clip->rotation("Hinge").key(0, {0, 0, 0}).key(1, {0, -90, 0});
//   clip->property("", "Camera.fieldOfView").key(0, 60).key(0.5f, 40);
//   clip->event(0.5f, "Footsteps.step");
// or read from a clip file (ClipFile.h).
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"

namespace vt {

struct FieldInfo;

// What happens when the playhead reaches the end of a clip:
//   Once          the end frame is sampled and held, the state stops and rewinds
//   Loop          starts over from the other end
//   PingPong      turns round and plays the other way
//   ClampForever  the end frame is held and the state goes on "playing"
enum class WrapMode { Once, Loop, PingPong, ClampForever };

template <>
struct FieldTraits<WrapMode> : EnumTraitsOf<FieldTraits<WrapMode>, WrapMode> {
    static const char* name() { return "wrap mode"; }
    static constexpr std::pair<const char*, WrapMode> values[] = {
        {"once", WrapMode::Once},
        {"loop", WrapMode::Loop},
        {"pingpong", WrapMode::PingPong},
        {"clampforever", WrapMode::ClampForever},
    };
};

enum class Channel { Position, Rotation, Scale, Property };

// "Camera.fieldOfView" or "MeshRenderer.color.a" split into its parts.
struct PropertyPath {
    std::string component;
    std::string field;
    char element = 0;  // r g b a / x y z w of a colour or vector field; 0 for a float field
    std::string text() const;
};

// Splits a property name; returns an error message or "".
std::string parsePropertyPath(std::string_view text, PropertyPath& out);
// Whether the field can be driven by the path's element; returns an error message or "".
std::string checkAnimatableField(const FieldInfo& field, const PropertyPath& path);
// Checks the path against the field registry (component type, field, its type).
std::string checkPropertyPath(const PropertyPath& path);
// The float inside a field value that the path names; null if the field cannot be animated.
float* propertyAddress(const FieldInfo& field, const PropertyPath& path, void* fieldAddress);

class Track {
public:
    Track(std::string path, Channel channel, PropertyPath property = {});

    const std::string& path() const { return path_; }
    Channel channel() const { return channel_; }
    const PropertyPath& property() const { return property_; }
    std::string describe() const;  // "Hinge rotation", "Camera.fieldOfView"

    // Adds a key, keeping keys in time order; a key at an existing time replaces it.
    // Rotation keys are Euler degrees; float tracks use key(t, v).
    Track& key(float time, Vec3 value);
    Track& key(float time, float value) { return key(time, Vec3(value, 0, 0)); }
    // A rotation key given as a quaternion (skeletal clips read from models).
    Track& key(float time, Quat rotation);

    std::size_t keyCount() const { return times_.size(); }
    float keyTime(std::size_t i) const { return times_[i]; }
    Vec3 keyValue(std::size_t i) const { return values_[i]; }
    float lastTime() const { return times_.empty() ? 0 : times_.back(); }

    // Values at time t (held before the first key and after the last one).
    Vec3 sampleVector(float t) const;
    Quat sampleRotation(float t) const;
    float sampleFloat(float t) const { return sampleVector(t).x; }

private:
    // The key pair around t and the blend factor between them.
    struct Span {
        std::size_t a, b;
        float f;
    };
    Span span(float t) const;

    std::string path_;
    Channel channel_;
    PropertyPath property_;
    std::vector<float> times_;
    std::vector<Vec3> values_;
    std::vector<Quat> rotations_;  // rotation tracks: the keys as quaternions
};

// Calls an operation of a component at a time of the clip: the component is
// found by type name on the animated object or on the child at `path`.
struct ClipEvent {
    float time = 0;
    std::string path;
    std::string component;
    std::string operation;
    std::string describe() const;  // "Footsteps.step" or "Hinge:Door.creak"
};

class Clip {
public:
    explicit Clip(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    WrapMode wrapMode = WrapMode::Once;

    // The clip's length: set explicitly, else its last key or event.
    float length() const;
    void setLength(float seconds) { length_ = seconds; }
    bool hasExplicitLength() const { return length_.has_value(); }

    Track& position(std::string path) { return addTrack(std::move(path), Channel::Position); }
    Track& rotation(std::string path) { return addTrack(std::move(path), Channel::Rotation); }
    Track& scale(std::string path) { return addTrack(std::move(path), Channel::Scale); }
    // property is "Component.field" or "Component.field.element"; a malformed one
    // throws std::invalid_argument (a mistake in code, not in data).
    Track& property(std::string path, std::string_view property);
    Track& addTrack(std::string path, Channel channel, PropertyPath property = {});
    // target is "Component.operation".
    Clip& event(float time, std::string_view target, std::string path = {});

    // A deque, so that a Track& handed out stays valid while more tracks are added.
    const std::deque<Track>& tracks() const { return tracks_; }
    const std::vector<ClipEvent>& events() const { return events_; }  // in time order
    const Track* findTrack(std::string_view path, Channel channel, std::string_view property = {}) const;

private:
    std::optional<float> length_;
    std::deque<Track> tracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace vt
