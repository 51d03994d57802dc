#pragma once
// Turns finger events (from SDL, the mouse or the console) into per-frame
// touches with phases. Events wait in a queue and each frame a finger moves on
// by at most one phase change, so that a touch that goes down and up between
// two frames still shows Began in one frame and Ended in the next.
#include <deque>
#include <span>
#include <vector>

#include "platform/input/Input.h"

namespace vt {

struct FingerEvent {
    enum Kind { Down, Move, Up, Cancel };
    Kind kind = Down;
    int fingerId = 0;
    Vec2 position{0, 0};
};

class TouchTracker {
public:
    static constexpr float kTapWindow = 0.3f;  // seconds from one tap's end to the next's start

    void push(const FingerEvent& e) { pending_.push_back(e); }
    // One frame: `now` and `dt` in unscaled seconds; a new touch within
    // `tapRadius` pixels of a recent tap counts as the next tap.
    void update(float now, float dt, float tapRadius);

    std::span<const Touch> touches() const { return touches_; }
    const Touch* find(int fingerId) const;
    // Down now, or about to be (a Down waits in the queue).
    bool inUse(int fingerId) const;
    // Where the finger is once everything queued for it has happened.
    Vec2 latestPosition(int fingerId) const;
    // Ends every touch as Canceled in the next frame (focus lost, app paused).
    void cancelAll();

private:
    struct RecentTap {
        Vec2 position;
        float endTime;
        int count;
    };
    Touch* findMutable(int fingerId);
    void begin(const FingerEvent& e, float now, float tapRadius);
    int tapCountFor(Vec2 position, float now, float tapRadius);

    std::vector<Touch> touches_;
    std::vector<Vec2> previous_;  // positions at the start of the frame, parallel to touches_
    std::deque<FingerEvent> pending_;
    std::vector<RecentTap> recentTaps_;
};

}  // namespace vt
