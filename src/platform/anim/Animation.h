#pragma once
// The Animation component: named clips played on its object and children.
//
//   component Animation
//     clips InnerdoorOpen InnerdoorClose InnerdoorLocked
//     playAutomatically false
//
//   auto* anim = door->get<vt::Animation>();
//   anim->play("InnerdoorOpen");
//   anim->state("PlayerDie").speed = -50;   // backwards, from the end to the first frame
//   anim->crossFade("Walk");
//   if (anim->isPlaying("InnerdoorOpen")) ...
//
// Each clip has a state: speed, time, weight and wrap mode (from the clip, may
// be changed per state). How playback runs:
// - play(name) starts the state at its start (0, or the end when its speed is
//   negative) with full weight and stops every other state at once. A state
//   that is already playing goes on from where it is: calling play() or
//   crossFade() every frame keeps a walk cycle walking. Set `time` after
//   play() to start elsewhere.
// - crossFade(name, fadeLength) starts the state (as play does) at weight 0 and
//   moves its weight to 1 and every other playing state's weight to 0 over
//   fadeLength seconds; states that reach 0 stop. Where the weights of the
//   playing states add up to less than 1, the remainder keeps the value the
//   object already has.
// - Each evaluation moves a playing state's time by the frame's scaled time x
//   speed, also the first one after it started (which also fires the events
//   lying exactly at its start).
// - Wrap modes: Once samples the end frame, then the state stops and its time
//   goes back to 0 -- the objects keep the end pose. ClampForever holds the end
//   frame and stays playing. Loop and PingPong keep `time` within one period
//   (0..length for a loop, 0..2 x length for ping-pong, the second half
//   playing back).
// - stop() / stop(name) stop and rewind states; the objects keep their pose.
// - Events fire once per pass over their time, in playing order, also when one
//   frame jumps over several events or several loops (at most 256 per state per
//   frame), and backwards too.
//
// Evaluation needs the AnimationSystem (afterUpdate, scaled time); without it
// the calls above only change the states and nothing moves.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Clip.h"
#include "platform/anim/ClipFile.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Animation;

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const Clip> clip);

    const std::string& name() const { return name_; }
    const Clip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }

    float speed = 1;
    float time = 0;    // seconds into the clip (see the wrap modes above)
    float weight = 0;  // blend weight; 1 while playing alone
    WrapMode wrapMode;

    bool playing() const { return playing_; }
    float normalizedTime() const;  // time / length (0 for a clip of length 0)
    void setNormalizedTime(float t) { time = t * length(); }

private:
    friend class Animation;
    // A track's resolved target, cached until it is destroyed.
    struct Binding {
        enum class Status { Unresolved, Bound, Missing };
        Status status = Status::Unresolved;
        Ref<Object> object;
        Ref<Component> component;
        float* value = nullptr;
    };

    std::string name_;
    std::shared_ptr<const Clip> clip_;
    bool playing_ = false;
    bool fresh_ = false;    // started and not yet evaluated: events at its start are due
    bool ended_ = false;    // a Once state that reached its end in this evaluation
    bool fading_ = false;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;    // weight per second
    double playhead_ = 0;   // `time` without float rounding, so a loop never loses a pass
    std::vector<Binding> bindings_;
};

class Animation : public Component {
public:
    // Clips by reference; each plays under its clip name.
    std::vector<ClipRef> clips;
    // The clip played when the component is enabled; unset means the first of `clips`.
    ClipRef clip;
    bool playAutomatically = true;

    void onEnable() override;
    void onDisable() override;

    // Adds a clip made in code under name (default: the clip's own name),
    // replacing a clip of that name.
    void addClip(std::shared_ptr<const Clip> c, std::string name = {});
    void removeClip(std::string_view name);

    // False (and one log line per name) when there is no such clip.
    bool play(std::string_view name);
    bool play();  // the default clip
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    // A state by clip name; state() throws MissingReference when there is none.
    AnimationState& state(std::string_view name);
    AnimationState* findState(std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& states() const;

    // Moves every playing state by dt seconds, writes the pose and fires the
    // events passed. The AnimationSystem calls this once per frame.
    void evaluate(float dt);
    // Writes the pose of the playing states at their current times (no events).
    void sample();

private:
    struct PendingEvent {
        std::shared_ptr<const Clip> clip;
        std::size_t index;
    };
    struct Accumulator;

    void syncStates() const;
    bool statesMatchClips() const;
    const ClipRef* defaultClip() const;
    void start(AnimationState& s);
    void stopState(AnimationState& s);
    void fadeTo(AnimationState& s, float target, float fadeLength);
    void advance(AnimationState& s, float dt, std::vector<PendingEvent>& events);
    void fade(AnimationState& s, float dt);
    void applyPose();
    void accumulate(AnimationState& s, std::vector<Accumulator>& into);
    bool bind(AnimationState& s, std::size_t track);
    void fire(const PendingEvent& e);
    void reportOnce(const std::string& key, const std::string& message);

    mutable std::vector<std::unique_ptr<AnimationState>> states_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace vt
