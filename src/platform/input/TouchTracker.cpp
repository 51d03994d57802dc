/*
 * Plays queued finger events into a list of touches, one frame per update. update first drops the
 * touches that ended last frame, resets the rest to Stationary, applies the queue, and then
 * derives movement by comparing with the positions saved at the start. An event that would follow
 * a phase change in the same frame goes back into the queue. touches_ and previous_ share their
 * indices, so entries are added and erased in both together.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>
#include <set>

namespace vt {

namespace {

bool isFinal(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

const Touch* TouchTracker::find(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* TouchTracker::findMutable(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool TouchTracker::inUse(int fingerId) const {
    if (find(fingerId)) return true;
    return std::any_of(pending_.begin(), pending_.end(), [&](const FingerEvent& e) { return e.fingerId == fingerId; });
}

// The newest queued event wins over the current touch; a finger known to neither gives (0, 0).
Vec2 TouchTracker::latestPosition(int fingerId) const {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (it->fingerId == fingerId) return it->position;
    const Touch* t = find(fingerId);
    return t ? t->position : Vec2(0, 0);
}

void TouchTracker::cancelAll() {
    std::set<int> fingers;
    for (const Touch& t : touches_)
        if (!isFinal(t.phase)) fingers.insert(t.fingerId);
    for (const FingerEvent& e : pending_) fingers.insert(e.fingerId);
    // Whatever was still queued for those fingers is dropped with them.
    pending_.clear();
    // A finger with just a queued Down has no touch yet, so it vanishes without being shown; one
    // already ended needs no Cancel.
    for (int f : fingers)
        if (const Touch* t = find(f); t && !isFinal(t->phase)) pending_.push_back({FingerEvent::Cancel, f, t->position});
}

int TouchTracker::tapCountFor(Vec2 position, float now, float tapRadius) {
    std::erase_if(recentTaps_, [&](const RecentTap& r) { return now - r.endTime > kTapWindow; });
    for (auto it = recentTaps_.begin(); it != recentTaps_.end(); ++it) {
        if (glm::distance(it->position, position) <= tapRadius) {
            const int count = it->count + 1;
            // The matched tap is used up here, and the lift of the new touch records the higher
            // count. A tap ending at 1.0 makes a nearby Down at 1.2 count 2, while at 1.4 it would
            // have expired and the count is 1.
            recentTaps_.erase(it);
            return count;
        }
    }
    return 1;
}

void TouchTracker::begin(const FingerEvent& e, float now, float tapRadius) {
    Touch t;
    t.fingerId = e.fingerId;
    t.phase = TouchPhase::Began;
    t.position = e.position;
    t.tapCount = tapCountFor(e.position, now, tapRadius);
    touches_.push_back(t);
    previous_.push_back(e.position);
}

void TouchTracker::update(float now, float dt, float tapRadius) {
    // Last frame's ended touches are gone now.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        // Going backwards, an erase shifts just entries already looked at.
        if (isFinal(touches_[i].phase)) {
            touches_.erase(touches_.begin() + std::ptrdiff_t(i));
            previous_.erase(previous_.begin() + std::ptrdiff_t(i));
        }
    }
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        previous_[i] = touches_[i].position;
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaTime = dt;
    }

    // A finger whose touch began or ended this frame takes its later events next frame.
    std::set<int> changed;
    std::deque<FingerEvent> later;
    for (const FingerEvent& e : pending_) {
        // Once one event of a finger is held back, its later ones are too, which keeps their
        // order.
        if (changed.contains(e.fingerId)) {
            later.push_back(e);
            continue;
        }
        Touch* t = findMutable(e.fingerId);
        switch (e.kind) {
        case FingerEvent::Down:
            if (t) {
                t->position = e.position;  // a repeated down is a move
            } else {
                begin(e, now, tapRadius);
                changed.insert(e.fingerId);
            }
            break;
        case FingerEvent::Move:
            if (t) t->position = e.position;
            break;
        case FingerEvent::Up:
        case FingerEvent::Cancel:
            if (!t) break;
            t->position = e.position;
            t->phase = e.kind == FingerEvent::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            // A canceled touch leaves no tap behind.
            if (e.kind == FingerEvent::Up) recentTaps_.push_back({e.position, now, t->tapCount});
            changed.insert(e.fingerId);
            break;
        }
    }
    pending_ = std::move(later);

    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        // Ended and Canceled touches do get their last movement, but keep their phase.
        if (t.phase == TouchPhase::Began) continue;
        t.deltaPosition = t.position - previous_[i];
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vec2(0, 0)) t.phase = TouchPhase::Moved;
    }
}

}  // namespace vt
