/*
 * Parses and checks property names, keeps keyframed tracks in time order and samples them, and
 * gathers tracks and events into a clip. A property name is split by parsePropertyPath and looked
 * up in the registry by checkPropertyPath; propertyAddress then turns it into a pointer to one
 * float inside a field's value. A track holds its times and values, and for rotations also
 * quaternions, in parallel arrays that must stay the same length. Both samplers get their key pair
 * from span.
 */
#include "platform/anim/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Registry.h"

namespace vt {

// ---------------------------------------------------------------- property paths

std::string PropertyPath::text() const {
    std::string s = component + "." + field;
    if (element) s += std::string(".") + element;
    return s;
}

// "MeshRenderer.color.a" becomes three parts, the last one stored as the element 'a'. A leading,
// doubled or trailing dot leaves an empty part and is refused. When only the element is wrong, out
// already holds the component and field.
std::string parsePropertyPath(std::string_view text, PropertyPath& out) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto dot = text.find('.');
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    const bool emptyPart = std::any_of(parts.begin(), parts.end(), [](std::string_view p) { return p.empty(); });
    if (parts.size() < 2 || parts.size() > 3 || emptyPart)
        return "expects a property as Component.field or Component.field.element";
    out = {std::string(parts[0]), std::string(parts[1]), 0};
    if (parts.size() == 3) {
        if (parts[2].size() != 1 || std::string_view("rgbaxyzw").find(parts[2][0]) == std::string_view::npos)
            return "element '" + std::string(parts[2]) + "' is not one of r g b a x y z w";
        out.element = parts[2][0];
    }
    return {};
}

namespace {

int vectorSize(const std::string& typeName) {
    if (typeName == "vector2") return 2;
    if (typeName == "vector3") return 3;
    if (typeName == "vector4") return 4;
    return 0;
}

int vectorIndex(char element) {
    switch (element) {
        case 'x': return 0;
        case 'y': return 1;
        case 'z': return 2;
        case 'w': return 3;
        default: return -1;
    }
}

float* colourElement(Color& c, char element) {
    switch (element) {
        case 'r': return &c.r;
        case 'g': return &c.g;
        case 'b': return &c.b;
        case 'a': return &c.a;
        default: return nullptr;
    }
}

}  // namespace

// The parser accepts any of the eight element letters; whether one fits is decided here by the
// field's type. For a vector2, 'z' has index 2 and is refused because 2 >= 2, and 'r' is refused
// because its index is -1.
std::string checkAnimatableField(const FieldInfo& field, const PropertyPath& path) {
    const std::string& type = field.typeName;
    const std::string name = path.component + "." + path.field;
    if (type == "float") {
        if (path.element) return name + " is a single number; drop '." + path.element + "'";
        return {};
    }
    if (type == "colour") {
        // Only serves to ask whether the letter names a colour member; its values are not read.
        Color probe;
        if (!colourElement(probe, path.element)) return name + " is a colour; name one of .r .g .b .a";
        return {};
    }
    if (const int n = vectorSize(type)) {
        const int i = vectorIndex(path.element);
        if (i < 0 || i >= n) return name + " is a " + type + "; name one of its elements (.x .y ...)";
        return {};
    }
    return name + " (" + type + ") cannot be animated; float, colour and vector fields can";
}

std::string checkPropertyPath(const PropertyPath& path) {
    const ComponentType* type = Registry::instance().byName(path.component);
    if (!type) return "unknown component '" + path.component + "'";
    const FieldInfo* field = type->field(path.field);
    if (!field) return path.component + " has no field '" + path.field + "'";
    return checkAnimatableField(*field, path);
}

// The casts rely on address pointing to a value of the type named by field.typeName. The check
// comes first, so below it the element is known to fit and vectorIndex cannot give -1.
float* propertyAddress(const FieldInfo& field, const PropertyPath& path, void* address) {
    if (!address || !checkAnimatableField(field, path).empty()) return nullptr;
    const std::string& type = field.typeName;
    if (type == "float") return static_cast<float*>(address);
    if (type == "colour") return colourElement(*static_cast<Color*>(address), path.element);
    const int i = vectorIndex(path.element);
    switch (vectorSize(type)) {
        case 2: return &(*static_cast<Vec2*>(address))[i];
        case 3: return &(*static_cast<Vec3*>(address))[i];
        case 4: return &(*static_cast<Vec4*>(address))[i];
        default: return nullptr;
    }
}

// ---------------------------------------------------------------- tracks

Track::Track(std::string path, Channel channel, PropertyPath property)
    : path_(std::move(path)), channel_(channel), property_(std::move(property)) {
    // "." and "" both mean the object itself; storing one form lets paths be compared as plain
    // strings.
    if (path_ == ".") path_.clear();
}

std::string Track::describe() const {
    const std::string where = path_.empty() ? "" : path_ + " ";
    switch (channel_) {
        case Channel::Position: return where + "position";
        case Channel::Rotation: return where + "rotation";
        case Channel::Scale: return where + "scale";
        case Channel::Property: return where + property_.text();
    }
    return where;
}

// With keys at 0, 1 and 2, key(1, v) overwrites index 1, while key(1.5, v) finds index 2 and
// inserts there. Times are compared exactly, so a nearly equal time makes a new key.
Track& Track::key(float time, Vec3 value) {
    const auto it = std::lower_bound(times_.begin(), times_.end(), time);
    // The index and the replace flag are taken before inserting, since an insert invalidates the
    // iterator.
    const auto i = std::size_t(it - times_.begin());
    const bool replace = it != times_.end() && *it == time;
    if (replace) {
        values_[i] = value;
    } else {
        times_.insert(it, time);
        values_.insert(values_.begin() + std::ptrdiff_t(i), value);
    }
    // Converting when the key is set keeps rotations_ parallel to times_ and spares sampling the
    // conversion.
    if (channel_ == Channel::Rotation) {
        const Quat q = eulerDegrees(value);
        if (replace) rotations_[i] = q;
        else rotations_.insert(rotations_.begin() + std::ptrdiff_t(i), q);
    }
    return *this;
}

// For rotation tracks only, as other channels have no rotations_ entry to write. The Euler
// overload makes or replaces the key; then its quaternion is overwritten with the given one, so
// sampling does not go through the Euler angles.
Track& Track::key(float time, Quat rotation) {
    key(time, toEulerDegrees(rotation));
    const auto i = std::size_t(std::lower_bound(times_.begin(), times_.end(), time) - times_.begin());
    rotations_[i] = glm::normalize(rotation);
    return *this;
}

// With keys at 0, 1 and 3, t = 2 gives a = 1, b = 2 and f = (2 - 1) / (3 - 1) = 0.5. The early
// returns leave t strictly between the first and last key, so b is a real index and the divisor is
// above 0. Without keys the returned index 0 is not usable, hence the empty checks in the
// samplers.
Track::Span Track::span(float t) const {
    const std::size_t n = times_.size();
    if (n == 0 || t <= times_.front()) return {0, 0, 0};
    if (t >= times_.back()) return {n - 1, n - 1, 0};
    const std::size_t b = std::size_t(std::upper_bound(times_.begin(), times_.end(), t) - times_.begin());
    const std::size_t a = b - 1;
    return {a, b, (t - times_[a]) / (times_[b] - times_[a])};
}

Vec3 Track::sampleVector(float t) const {
    if (values_.empty()) return Vec3(0);
    const Span s = span(t);
    return glm::mix(values_[s.a], values_[s.b], s.f);
}

Quat Track::sampleRotation(float t) const {
    // A track without keys gives the identity rotation; sampleVector gives zero.
    if (rotations_.empty()) return Quat(1, 0, 0, 0);
    const Span s = span(t);
    return glm::slerp(rotations_[s.a], rotations_[s.b], s.f);
}

// ---------------------------------------------------------------- clips

std::string ClipEvent::describe() const {
    return (path.empty() ? "" : path + ":") + component + "." + operation;
}

// An explicit length wins even when keys lie beyond it. Otherwise a last key at 1 and an event at
// 1.5 give 1.5, and an empty clip gives 0.
float Clip::length() const {
    if (length_) return *length_;
    float end = 0;
    for (const auto& t : tracks_) end = std::max(end, t.lastTime());
    for (const auto& e : events_) end = std::max(end, e.time);
    return end;
}

// Checks the form of the name only; whether the component and field exist is not looked up here.
Track& Clip::property(std::string path, std::string_view property) {
    PropertyPath p;
    if (std::string e = parsePropertyPath(property, p); !e.empty())
        throw std::invalid_argument("clip '" + name + "': property '" + std::string(property) + "' " + e);
    return addTrack(std::move(path), Channel::Property, std::move(p));
}

// Does not search for an existing track: a second call with the same path and channel adds another
// one, and findTrack returns the first.
Track& Clip::addTrack(std::string path, Channel channel, PropertyPath property) {
    return tracks_.emplace_back(std::move(path), channel, std::move(property));
}

Clip& Clip::event(float time, std::string_view target, std::string path) {
    const auto dot = target.find('.');
    if (dot == 0 || dot == std::string_view::npos || dot + 1 == target.size() ||
        target.find('.', dot + 1) != std::string_view::npos)
        throw std::invalid_argument("clip '" + name + "': event target '" + std::string(target) +
                                    "' is not Component.operation");
    if (path == ".") path.clear();
    ClipEvent e{time, std::move(path), std::string(target.substr(0, dot)), std::string(target.substr(dot + 1))};
    // upper_bound puts a new event behind those with the same time, so events at one time keep the
    // order in which they were added.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const ClipEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
    return *this;
}

const Track* Clip::findTrack(std::string_view path, Channel channel, std::string_view property) const {
    if (path == ".") path = {};
    for (const auto& t : tracks_)
        if (t.path() == path && t.channel() == channel && (channel != Channel::Property || t.property().text() == property))
            return &t;
    return nullptr;
}

}  // namespace vt
