/*
 * Plays clips on an object and its children, with one state per playable clip. evaluate brings the
 * states in line with the clip list, moves and fades the playing ones, writes the blended pose,
 * stops clips that ended and fires the events passed, in that order. play, crossFade and stop only
 * change the states; objects and fields follow at the next evaluate or sample. Tracks look up
 * their targets on first use and keep them until they are destroyed.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

VT_COMPONENT(Animation) {
    d.field("clips", &Animation::clips);
    d.field("clip", &Animation::clip);
    d.field("playAutomatically", &Animation::playAutomatically);
}

namespace {

// Bounds the work when a step is far longer than the clip. A loop of 0.001 s passes an event about
// 1000 times in a 1 s step, and only 256 firings are kept.
constexpr int kMaxEventsPerStep = 256;

// t brought into [0, period).
double wrapInto(double t, double period) {
    // fmod keeps the sign of t: -0.25 with period 1 stays -0.25 and becomes 0.75. Adding the
    // period to a tiny negative remainder can round to the period itself, which the return turns
    // into 0 to keep the range half-open.
    double r = std::fmod(t, period);
    if (r < 0) r += period;
    return r >= period ? 0 : r;
}

// The two times differ on the way back of a ping-pong: with length 2, an event at 0.5 is passed
// again at playhead 3.5.
struct Crossing {
    double at;        // playhead position
    double clipTime;  // of the event
    std::size_t event;
};

// How far a state's playhead went in one evaluation.
struct Travel {
    double from = 0, to = 0;
    double period = 0;         // events repeat every period (0: they do not)
    bool closedStart = false;  // the first evaluation: events right at `from` fire too
};

// Every position x + k * period (just x when period is 0) that the playhead
// passes: (from, to] forwards, [to, from) backwards, plus x itself when it
// is the start of a fresh state.
void collectCrossings(const Travel& t, double x, double clipTime, std::size_t event, std::vector<Crossing>& out) {
    const double a = t.from, b = t.to;
    // The interval leaves out `from` because the step before ended there and already fired it. A
    // fresh state has no step before, so its starting point is added here.
    if (t.closedStart && x == a) out.push_back({x, clipTime, event});
    if (a == b) return;
    const bool forwards = b > a;
    const auto within = [&](double u) { return forwards ? (u > a && u <= b) : (u < a && u >= b); };
    if (t.period <= 0) {
        if (within(x)) out.push_back({x, clipTime, event});
        return;
    }
    // Picks the first repetition strictly beyond a. Forwards with a = 0.9, x = 0.1 and period 1,
    // floor(0.8) + 1 = 1 gives position 1.1. Using ceil instead would fire an event lying exactly
    // at a a second time.
    double k = forwards ? std::floor((a - x) / t.period) + 1 : std::ceil((a - x) / t.period) - 1;
    for (int n = 0; n <= kMaxEventsPerStep + 1; ++n, k += forwards ? 1 : -1) {
        const double u = x + k * t.period;
        if (forwards ? u > b : u < b) break;
        // Rounding in k can put u on the wrong side of a, so the interval is tested again.
        if (within(u)) out.push_back({u, clipTime, event});
    }
}

// The events a travel passes, in playing order. At the same moment (a loop's
// end and start) the event of the pass being finished comes first.
std::vector<Crossing> crossedEvents(const Clip& clip, WrapMode wrap, const Travel& t) {
    std::vector<Crossing> out;
    const auto& events = clip.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double at = events[i].time;
        collectCrossings(t, at, at, i, out);
        // Ping-pong also passes each event on the way back; at either turning
        // point the two passes meet and the event fires once.
        if (wrap == WrapMode::PingPong && t.period > 0 && wrapInto(t.period - at, t.period) != wrapInto(at, t.period))
            collectCrossings(t, t.period - at, at, i, out);
    }
    const bool forwards = t.to >= t.from;
    std::stable_sort(out.begin(), out.end(), [forwards](const Crossing& a, const Crossing& b) {
        if (a.at != b.at) return forwards ? a.at < b.at : a.at > b.at;
        // At playhead 1 of a 1 s loop, the event at clip time 1 sorts before the one at 0, which
        // opens the next pass. Events with equal clip times keep their order in the clip.
        return forwards ? a.clipTime > b.clipTime : a.clipTime < b.clipTime;
    });
    // Cut after sorting, so the events kept are the first in playing order.
    if (out.size() > std::size_t(kMaxEventsPerStep)) out.resize(kMaxEventsPerStep);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- states

AnimationState::AnimationState(std::string name, std::shared_ptr<const Clip> clip)
    : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)), bindings_(clip_->tracks().size()) {}

float AnimationState::normalizedTime() const {
    // A clip without length gives 0 instead of a division by zero. In ping-pong, time runs up to
    // twice the length, so the result can approach 2.
    const float l = length();
    return l > 0 ? time / l : 0;
}

namespace {

// Where in the clip a state's time samples.
float sampleTime(const AnimationState& s) {
    const double l = s.length();
    if (l <= 0) return 0;
    switch (s.wrapMode) {
        case WrapMode::Loop: return float(wrapInto(s.time, l));
        case WrapMode::PingPong: {
            // The second half of the double period is mirrored: with length 2, time 3 samples at 4
            // - 3 = 1.
            const double p = wrapInto(s.time, 2 * l);
            return float(p <= l ? p : 2 * l - p);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever: break;
    }
    // time can be set from outside, so it may lie beyond either end of the clip.
    return std::clamp(s.time, 0.0f, float(l));
}

}  // namespace

// ---------------------------------------------------------------- clips and states

void Animation::onEnable() {
    if (auto* system = world().system<AnimationSystem>()) system->add(*this);
    if (playAutomatically && defaultClip()) play();
}

// The states are left untouched, so a clip that was playing goes on from the same place after
// enabling, unless automatic play switches to the default clip.
void Animation::onDisable() {
    if (auto* system = world().system<AnimationSystem>()) system->remove(*this);
}

const ClipRef* Animation::defaultClip() const {
    // The explicit default wins over the list. The pointer refers into this component's members,
    // so it must not be kept across a change of clips.
    if (clip) return &clip;
    for (const auto& c : clips)
        if (c) return &c;
    return nullptr;
}

void Animation::addClip(std::shared_ptr<const Clip> c, std::string name) {
    if (!c) return;
    if (name.empty()) name = c->name;
    for (auto& existing : clips)
        if (existing.name == name) {
            // Replacing in place keeps the entry's position. If the clip differs, the next sync
            // builds a new state for it, and playback under that name ends.
            existing = {std::move(c), name, name};
            return;
        }
    clips.push_back({std::move(c), name, name});
}

void Animation::removeClip(std::string_view name) {
    std::erase_if(clips, [&](const ClipRef& c) { return c.name == name; });
    // The default clip is held apart from the list and would otherwise keep a state under this
    // name alive.
    if (clip.name == name) clip = {};
}

namespace {

// The clips that get states, in order: `clips`, then the default clip; the
// first of each name wins.
template <class F>
void forEachPlayable(const std::vector<ClipRef>& clips, const ClipRef& defaultClip, F&& fn) {
    const auto seenBefore = [&](std::size_t index, const std::string& name) {
        for (std::size_t i = 0; i < index && i < clips.size(); ++i)
            if (clips[i] && clips[i].name == name) return true;
        return false;
    };
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i] && !seenBefore(i, clips[i].name)) fn(clips[i]);
    if (defaultClip && !seenBefore(clips.size(), defaultClip.name)) fn(defaultClip);
}

}  // namespace

bool Animation::statesMatchClips() const {
    std::size_t i = 0;
    bool same = true;
    forEachPlayable(clips, clip, [&](const ClipRef& c) {
        // Compares index by index in the order syncStates builds. The bounds test comes before the
        // access, and the final count catches surplus states at the end.
        same = same && i < states_.size() && states_[i]->name_ == c.name && states_[i]->clip_ == c.clip;
        ++i;
    });
    return same && i == states_.size();
}

// Scenes and the console write `clips` directly, so states follow it lazily;
// a state whose clip is unchanged keeps playing.
void Animation::syncStates() const {
    if (statesMatchClips()) return;
    std::vector<std::unique_ptr<AnimationState>> next;
    forEachPlayable(clips, clip, [&](const ClipRef& c) {
        auto old = std::find_if(states_.begin(), states_.end(), [&](const std::unique_ptr<AnimationState>& s) {
            // Entries already moved into next are null, so s is tested before it is read.
            return s && s->name_ == c.name && s->clip_ == c.clip;
        });
        next.push_back(old != states_.end() ? std::move(*old) : std::make_unique<AnimationState>(c.name, c.clip));
    });
    // States that were not carried over are destroyed here, so a pointer from findState is good
    // only while its clip stays listed under that name.
    states_ = std::move(next);
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::states() const {
    syncStates();
    return states_;
}

AnimationState* Animation::findState(std::string_view name) {
    syncStates();
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

// For callers that cannot go on without the clip; findState returns null instead.
AnimationState& Animation::state(std::string_view name) {
    if (auto* s = findState(name)) return *s;
    throw MissingReference("Animation on '" + object().path() + "' has no clip '" + std::string(name) + "'");
}

void Animation::reportOnce(const std::string& key, const std::string& message) {
    // insert tells whether the key is new, so a problem met at every evaluation is logged once per
    // key.
    if (reported_.insert(key).second) log("Animation on '", object().path(), "': ", message);
}

// ---------------------------------------------------------------- playing

void Animation::start(AnimationState& s) {
    s.playing_ = true;
    s.fresh_ = true;
    s.ended_ = false;
    s.fading_ = false;
    // Running backwards has to begin at the end: from 0 the first step could not move, and a Once
    // clip would end at once.
    s.time = s.speed < 0 ? s.length() : 0;
    s.playhead_ = s.time;
    // Tracks that found no target get another try at each start, since the object may exist by
    // now.
    for (auto& b : s.bindings_)
        if (b.status == AnimationState::Binding::Status::Missing) b.status = AnimationState::Binding::Status::Unresolved;
}

// Rewinds as well as stops, so the next play begins afresh. The objects are not touched and keep
// the last pose written.
void Animation::stopState(AnimationState& s) {
    s.playing_ = false;
    s.fresh_ = false;
    s.ended_ = false;
    s.fading_ = false;
    s.weight = 0;
    s.time = 0;
    s.playhead_ = 0;
}

void Animation::fadeTo(AnimationState& s, float target, float fadeLength) {
    s.fadeTarget_ = target;
    // Spreads the remaining distance over fadeLength: from 0.25 to 1 in 0.5 s is 1.5 per second.
    // The length must be above 0, which crossFade ensures.
    s.fadeRate_ = std::abs(target - s.weight) / fadeLength;
    s.fading_ = s.weight != target;
    // A state already at weight 0 has no fade left that would stop it, so it is stopped here.
    if (!s.fading_ && target == 0) stopState(s);
}

bool Animation::play(std::string_view name) {
    AnimationState* s = findState(name);
    if (!s) {
        reportOnce("no clip " + std::string(name), "no clip '" + std::string(name) + "' to play");
        return false;
    }
    // A clip that is already playing keeps its position and is only raised to full weight.
    if (!s->playing_) start(*s);
    s->weight = 1;
    s->fading_ = false;
    for (auto& other : states_)
        if (other.get() != s && other->playing_) stopState(*other);
    return true;
}

bool Animation::play() {
    const ClipRef* c = defaultClip();
    return c && play(c->name);
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    // Written as a negation so that NaN, like zero and negative lengths, switches at once instead
    // of reaching the division in fadeTo.
    if (!(fadeLength > 0)) return play(name);
    AnimationState* s = findState(name);
    if (!s) {
        reportOnce("no clip " + std::string(name), "no clip '" + std::string(name) + "' to cross-fade to");
        return false;
    }
    // Only a stopped clip is started and faded in from 0. One that is still fading out turns round
    // at its present weight, without a jump.
    if (!s->playing_) {
        start(*s);
        s->weight = 0;
    }
    fadeTo(*s, 1, fadeLength);
    for (auto& other : states_)
        if (other.get() != s && other->playing_) fadeTo(*other, 0, fadeLength);
    return true;
}

void Animation::stop() {
    syncStates();
    for (auto& s : states_) stopState(*s);
}

void Animation::stop(std::string_view name) {
    if (auto* s = findState(name)) stopState(*s);
}

bool Animation::isPlaying() const {
    syncStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

bool Animation::isPlaying(std::string_view name) const {
    syncStates();
    for (const auto& s : states_)
        if (s->name_ == name) return s->playing_;
    return false;
}

// ---------------------------------------------------------------- evaluation

void Animation::evaluate(float dt) {
    syncStates();
    if (!isPlaying()) return;
    std::vector<PendingEvent> events;
    for (auto& s : states_) {
        if (!s->playing_) continue;
        advance(*s, dt, events);
        fade(*s, dt);
    }
    applyPose();
    // stopState clears the weight, so it has to wait until the pose is written; otherwise the last
    // frame of a Once clip would be lost.
    for (auto& s : states_)
        if (s->ended_) stopState(*s);
    // An event's operation may play or stop clips here and so rebuild states_, which would break
    // the loops above if events fired inside them.
    for (const auto& e : events) fire(e);
}

// Shows the states at their present times without moving them or firing events, for instance after
// time was set by hand.
void Animation::sample() {
    syncStates();
    applyPose();
}

void Animation::advance(AnimationState& s, float dt, std::vector<PendingEvent>& events) {
    const double length = s.length();
    // The exact playhead, unless someone set `time` since the last evaluation.
    const double current = float(s.playhead_) == s.time ? s.playhead_ : double(s.time);
    const double moved = double(dt) * double(s.speed);
    Travel t;
    t.closedStart = s.fresh_;
    s.fresh_ = false;

    switch (s.wrapMode) {
        case WrapMode::Loop:
        case WrapMode::PingPong:
            if (length <= 0) {
                // A length of 0 cannot be wrapped. The travel stays at 0 to 0, so only events at 0
                // fire, and only on the first evaluation.
                s.playhead_ = 0;
                break;
            }
            t.period = s.wrapMode == WrapMode::Loop ? length : 2 * length;
            // A fresh state starts at its very start (0, or the end when going
            // backwards): an event at the end belongs to the end of the first pass.
            t.from = t.closedStart && current >= 0 && current <= length ? current : wrapInto(current, t.period);
            // Left unwrapped so that crossings past the seam are found: with length 2, going 0.5
            // on from 1.75 gives 2.25, while the stored playhead becomes 0.25.
            t.to = t.from + moved;
            s.playhead_ = wrapInto(t.to, t.period);
            break;
        case WrapMode::Once:
        case WrapMode::ClampForever:
            t.from = std::clamp(current, 0.0, length);
            t.to = std::clamp(t.from + moved, 0.0, length);
            s.playhead_ = t.to;
            // ClampForever is not marked as ended and goes on holding its last pose. A step that
            // moves nothing, as with speed 0, does not end a Once clip of positive length either.
            if (s.wrapMode == WrapMode::Once)
                s.ended_ = length <= 0 || (moved > 0 && t.to >= length) || (moved < 0 && t.to <= 0);
            break;
    }
    // The rounded copy lets the next evaluation tell an outside write to time from mere rounding,
    // while the double keeps small steps from adding up to drift.
    s.time = float(s.playhead_);

    if (s.clip_->events().empty()) return;
    for (const auto& c : crossedEvents(*s.clip_, s.wrapMode, t)) events.push_back({s.clip_, c.event});
}

void Animation::fade(AnimationState& s, float dt) {
    if (!s.fading_) return;
    const float step = s.fadeRate_ * dt;
    // Snaps to the target when one step would reach it, so the weight cannot overshoot. With
    // weight 0.1, rate 2 and dt 0.1 the step is 0.2, so a fade to 0 finishes and stops the state.
    if (std::abs(s.fadeTarget_ - s.weight) <= step) {
        s.weight = s.fadeTarget_;
        s.fading_ = false;
        if (s.weight == 0) stopState(s);
    } else {
        s.weight += s.fadeTarget_ > s.weight ? step : -step;
    }
}

// One animated value and what the playing states put into it.
struct Animation::Accumulator {
    Channel channel;
    Object* object;
    float* value;  // property tracks
    // The total so far. sum holds vectors already multiplied by their weights, while rotation is a
    // finished blend after each addition.
    float weight = 0;
    Vec3 sum{0};
    Quat rotation{1, 0, 0, 0};
};

void Animation::applyPose() {
    std::vector<Accumulator> values;
    for (auto& s : states_)
        if (s->playing_ && s->weight > 0) accumulate(*s, values);
    for (auto& v : values) {
        // Below a total weight of 1 the rest keeps the value the object has.
        const float rest = v.weight >= 1 ? 0 : 1 - v.weight;
        // A total above 1 is averaged back, so weights 1 and 0.5 divide the sum by 1.5. With 0.5
        // and 0.25 the sum stands as it is, and the object's own value fills the remaining 0.25.
        const Vec3 blended = v.weight >= 1 ? v.sum / v.weight : v.sum;
        switch (v.channel) {
            case Channel::Position: v.object->setLocalPosition(blended + v.object->localPosition() * rest); break;
            case Channel::Scale: v.object->setLocalScale(blended + v.object->localScale() * rest); break;
            // Property tracks carry their single number in x.
            case Channel::Property: *v.value = blended.x + *v.value * rest; break;
            case Channel::Rotation:
                // Slerping from the current rotation by the total weight does for rotations what
                // rest does for vectors.
                v.object->setLocalRotation(rest > 0 ? glm::slerp(v.object->localRotation(), v.rotation, v.weight) : v.rotation);
                break;
        }
    }
}

void Animation::accumulate(AnimationState& s, std::vector<Accumulator>& into) {
    const float t = sampleTime(s);
    const float w = s.weight;
    const auto& tracks = s.clip_->tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // A track without a target is left out, and the rest of the clip still plays.
        if (!bind(s, i)) continue;
        const Track& track = tracks[i];
        const auto& b = s.bindings_[i];
        Object* o = b.object.tryGet();
        auto it = std::find_if(into.begin(), into.end(), [&](const Accumulator& a) {
            // Tracks of several states share an entry when they drive the same thing; value tells
            // apart two fields on one object.
            return a.channel == track.channel() && a.object == o && a.value == b.value;
        });
        if (it == into.end()) it = into.insert(into.end(), Accumulator{track.channel(), o, b.value});
        if (track.channel() == Channel::Rotation) {
            const Quat q = track.sampleRotation(t);
            // Each new rotation enters with its share of the total so far: after 0.5, another 0.5
            // is blended in by 0.5 / 1. The first is taken whole, so the identity default does not
            // leak in.
            it->rotation = it->weight > 0 ? glm::slerp(it->rotation, q, w / (it->weight + w)) : q;
        } else {
            it->sum += track.sampleVector(t) * w;
        }
        it->weight += w;
    }
}

// Finds (once, and again after it was destroyed) what track i of s drives.
bool Animation::bind(AnimationState& s, std::size_t i) {
    using Status = AnimationState::Binding::Status;
    auto& b = s.bindings_[i];
    const Track& track = s.clip_->tracks()[i];
    const bool property = track.channel() == Channel::Property;
    if (b.status == Status::Bound) {
        // Tested at every use because value points into the component, which can be destroyed
        // while its object lives on. A stale binding is cleared and looked up again in this same
        // call.
        if (b.object.valid() && (!property || b.component.valid())) return true;
        b = {};
    }
    // Saves searching the tree at every evaluation; start sets the track back to Unresolved.
    if (b.status == Status::Missing) return false;

    const auto missing = [&](const std::string& why) {
        b.status = Status::Missing;
        reportOnce(s.name_ + "|" + track.describe(), "clip '" + s.name_ + "', track '" + track.describe() + "': " + why);
        return false;
    };
    Object* o = object().findChild(track.path());
    if (!o) return missing("no object '" + track.path() + "' below it");
    if (property) {
        const PropertyPath& p = track.property();
        Component* c = o->getByType(p.component);
        if (!c || !c->type()) return missing("no " + p.component + " on '" + o->path() + "'");
        const FieldInfo* field = c->type()->field(p.field);
        if (!field) return missing(p.component + " has no field '" + p.field + "'");
        float* value = propertyAddress(*field, p, field->address ? field->address(*c) : nullptr);
        if (!value) return missing(checkAnimatableField(*field, p));
        b.component.reset(c);
        b.value = value;
    }
    b.object.reset(o);
    b.status = Status::Bound;
    return true;
}

void Animation::fire(const PendingEvent& e) {
    const ClipEvent& ev = e.clip->events()[e.index];
    const auto missing = [&](const std::string& why) {
        reportOnce("event " + e.clip->name + "|" + ev.describe(),
                   "clip '" + e.clip->name + "', event '" + ev.describe() + "': " + why);
    };
    // Looked up at each firing rather than bound like a track, so a target created since the last
    // firing is found. Any missing link drops the event and is reported once.
    Object* target = object().findChild(ev.path);
    if (!target) return missing("no object '" + ev.path + "' below it");
    Component* c = target->getByType(ev.component);
    if (!c) return missing("no " + ev.component + " on '" + target->path() + "'");
    const OpInfo* op = c->type() ? c->type()->op(ev.operation) : nullptr;
    if (!op) return missing(ev.component + " has no operation '" + ev.operation + "'");
    world().call(*c, "animation event", [&] { op->call(*c); });
}

}  // namespace vt
