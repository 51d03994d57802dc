/*
 * Drives a world of objects and components one frame at a time. frame() moves the clock, runs
 * starts, fixed steps, updates, sequences and late updates, and leaves removal to endOfFrame().
 * Destroy requests, loadScene() and stopped sequences are at first just recorded as flags or queue
 * entries, because the callbacks asking for them may still be running on the objects concerned.
 * The component lists hold raw pointers, so endOfFrame() and destroyNow() unregister a component
 * before it is freed. A scene change goes through the same destroy path, then builds the new
 * objects.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"

namespace vt {

namespace {
// Set by the constructor and again by frame(), so with several worlds it is the one built or
// stepped last. The wait helpers below take their clock from it.
World* gCurrent = nullptr;
// At 0.02 s a step this allows 0.16 s of fixed time per frame.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// One running sequence: its outermost coroutine, the innermost one that is
// waiting, and what it waits for.
struct World::Run {
    SequenceId id = 0;
    Component* owner = nullptr;
    // Owned by the run: released from its Sequence in startSequence() and destroyed in reapRuns()
    // or ~World(). Awaited inner sequences live inside this coroutine's frame and go with it.
    Sequence::Handle top;
    // Resuming must continue here, not at top, since top may itself be suspended on an inner
    // sequence.
    std::coroutine_handle<> leaf;
    Wait wait;
    // Frame in which the wait began; runSequences() skips the run during that frame.
    std::uint64_t waitFrame = 0;
    // A mark only; the coroutine is freed later by reapRuns().
    bool stopped = false;
    // True while the coroutine is on the call stack, which keeps reapRuns() from destroying it
    // under its own feet.
    bool running = false;
    std::string place;
};

namespace {
// Tells suspendCurrent() which run a wait belongs to; resume() sets and restores it.
thread_local World::Run* gRunning = nullptr;
}  // namespace

void detail::suspendCurrent(std::coroutine_handle<> h, Wait wait) {
    if (!gRunning) return;  // awaited outside a started sequence: it stays suspended
    gRunning->leaf = h;
    gRunning->wait = std::move(wait);
    gRunning->waitFrame = World::current() ? World::current()->time.frameCount : 0;
}

// The due time is set when the wait begins, not when seconds() is called: seconds(2) awaited at
// time 3.5 is due at 5.5. It sits behind a shared_ptr because both lambdas need the same value.
detail::WaitAwaiter seconds(float s) {
    World* w = World::current();
    auto due = std::make_shared<float>(0);
    return {Wait{[w, due] { return w->time.time >= *due; }}, [w, due, s] { *due = w->time.time + s; }};
}

// A poll that is true at once still gives one frame of delay, because runSequences() does not poll
// in the frame the wait began.
detail::WaitAwaiter nextFrame() { return {Wait{[] { return true; }}, {}}; }

detail::WaitAwaiter until(std::function<bool()> pred) { return {Wait{std::move(pred)}, {}}; }

// With from 0, to 10, speed 1 and frames of 0.25 s, set receives 0 at the start, then 2.5, 5 and
// 7.5. The fourth poll reaches t = 1 and ends the wait, so 10 is not written; a caller that needs
// the exact end value sets it afterwards.
detail::WaitAwaiter fade(std::function<void(float)> set, float from, float to, float speed) {
    World* w = World::current();
    auto t = std::make_shared<float>(0);
    auto poll = [w, t, set, from, to, speed] {
        *t += w->time.deltaTime * speed;
        if (*t >= 1) return true;
        set(from + (to - from) * *t);
        return false;
    };
    return {Wait{poll}, [set, from] { set(from); }};
}

World::World(std::filesystem::path assetsDir)
    : scenes_(std::make_unique<SceneLibrary>(std::move(assetsDir))) {
    gCurrent = this;
}

World::~World() {
    // Sequences go first, while the components their code refers to still exist.
    for (auto& r : runs_)
        if (r->top) r->top.destroy();
    runs_.clear();
    // Tear down children before parents without callbacks.
    ++loading_;
    // Ends the life of all objects before the first one is freed.
    for (auto& o : objects_) o->endLife();
    objects_.clear();
    systems_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World* World::current() { return gCurrent; }

// ---------------------------------------------------------------- objects

Object* World::create(std::string name, Object* parent) {
    auto o = std::make_unique<Object>(*this, std::move(name));
    Object* raw = o.get();
    objects_.push_back(std::move(o));
    indexName(*raw);
    // The new object takes over its parent's active state, but no callback is sent here; that is
    // left to activate().
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return raw;
}

Object* World::instantiate(const Template& tpl, Vec3 position, Quat rotation, Object* parent) {
    std::vector<LoadError> errors;
    Object* o;
    {
        LoadGuard guard(*this);
        // Built with activation off so that name, position and rotation are in place before
        // awake() and onEnable() run in activate() below.
        o = buildTemplate(*this, tpl, parent, errors, BuildOptions{false});
        if (o) {
            o->setName(tpl.name + "(Clone)");
            o->setPosition(position);
            o->setRotation(rotation);
        }
    }
    for (auto& e : errors) log(e.text());
    // Problems in the template are logged but do not prevent activation; the result is null only
    // if no object came back.
    if (o) activate(*o);
    return o;
}

// Same as above, but position and rotation stay as the template built them.
Object* World::instantiate(const Template& tpl) {
    std::vector<LoadError> errors;
    Object* o;
    {
        LoadGuard guard(*this);
        o = buildTemplate(*this, tpl, nullptr, errors, BuildOptions{false});
        if (o) o->setName(tpl.name + "(Clone)");
    }
    for (auto& e : errors) log(e.text());
    if (o) activate(*o);
    return o;
}

void World::indexName(Object& o) { byName_[o.name_].push_back(&o); }

// Looks the object up by its present name, so it must run before that name changes. Names without
// objects are removed from the map.
void World::unindexName(Object& o) {
    auto it = byName_.find(o.name_);
    if (it == byName_.end()) return;
    std::erase(it->second, &o);
    if (it->second.empty()) byName_.erase(it);
}

// The first path part is found through the name index, the rest by findChild(). "Hall/Lamp" starts
// at objects named Hall; a leading slash, as in "/Hall/Lamp", accepts only a Hall without a
// parent. Objects waiting for destruction are not returned.
Object* World::lookup(std::string_view path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    const auto usable = [&](const Object* o) {
        return o && !o->destroyPending_ && (includeInactive || o->activeInHierarchy_);
    };
    const bool rooted = path.front() == '/';
    if (rooted) path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string first(path.substr(0, slash));
    auto it = byName_.find(first);
    if (it == byName_.end()) return nullptr;
    if (slash == std::string_view::npos) {
        for (auto* o : it->second)
            if (usable(o) && (!rooted || !o->parent_)) return o;
        return nullptr;
    }
    const std::string_view rest = path.substr(slash + 1);
    // Prefer roots, as a path names a hierarchy from its top.
    for (int pass = 0; pass < 2; ++pass)
        for (auto* o : it->second) {
            // Pass 0 keeps objects without a parent, pass 1 those with one. The starting object
            // may be inactive even for find(), since the activity test is applied to the object
            // found.
            if ((pass == 0) != (o->parent_ == nullptr) || o->destroyPending_) continue;
            if (rooted && o->parent_) continue;
            Object* found = o->findChild(rest);
            if (usable(found)) return found;
        }
    return nullptr;
}

Object* World::find(std::string_view p) const { return lookup(p, false); }
Object* World::findAny(std::string_view p) const { return lookup(p, true); }

// With several matches, the one that comes first in objects_ wins, which is the oldest since
// create() appends.
Object* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->parent_) out.push_back(o.get());
    return out;
}

// The object stays in memory until the queue is worked off, but lookups skip it from now on. The
// flag also keeps it from being queued twice.
void World::requestDestroy(Object& o) {
    if (o.destroyPending_) return;
    destroyQueue_.push_back(&o);
    o.destroyPending_ = true;
}

// Null and repeated requests are ignored; the component is removed in endOfFrame().
void World::destroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    componentDestroyQueue_.push_back(c);
}

// ---------------------------------------------------------------- components

void World::registerComponent(Component& c) {
    // Without type information the hooks a component has are unknown, so it joins all three lists.
    const ComponentType* t = c.type_;
    if (!t || t->hasUpdate) updateList_.push_back(&c);
    if (!t || t->hasFixedUpdate) fixedList_.push_back(&c);
    if (!t || t->hasLateUpdate) lateList_.push_back(&c);
    pendingStart_.push_back(&c);
    startsDirty_ = true;
}

void World::unregisterComponent(Component& c) {
    // Slots are set to null rather than erased, because runList() may be walking the list by
    // index. compactLists() closes the gaps later.
    for (auto* list : {&updateList_, &fixedList_, &lateList_, &pendingStart_})
        for (auto& p : *list)
            if (p == &c) p = nullptr;
    listsDirty_ = true;
}

void World::compactLists() {
    if (!listsDirty_) return;
    for (auto* list : {&updateList_, &fixedList_, &lateList_, &pendingStart_}) std::erase(*list, nullptr);
    listsDirty_ = false;
}

// awake() is sent once in a component's life. enabledCalled_ pairs onEnable() with onDisable():
// neither is sent twice in a row. The index loop allows for callbacks that add components to this
// object.
void World::sendActivation(Object& o, bool active) {
    if (active) startsDirty_ = true;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroying_) continue;
        if (active) {
            if (!c.awoken_) {
                c.awoken_ = true;
                call(c, "awake", [&] { c.awake(); });
            }
            // The active state is read again here because awake() may have just switched the
            // object off.
            if (c.enabled_ && !c.enabledCalled_ && o.activeInHierarchy_) {
                c.enabledCalled_ = true;
                call(c, "onEnable", [&] { c.onEnable(); });
            }
        } else {
            // Sequences stop even if the component was disabled and gets no onDisable().
            stopSequencesOf(c);
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                call(c, "onDisable", [&] { c.onDisable(); });
            }
        }
    }
}

// Collects the subtree breadth-first, so parents wake before their children. Children added by the
// callbacks are not in this list, and each object's state is tested only when its turn comes.
void World::activate(Object& root) {
    std::vector<Object*> order{&root};
    for (std::size_t i = 0; i < order.size(); ++i)
        for (auto* c : order[i]->children_) order.push_back(c);
    for (auto* o : order)
        if (o->activeInHierarchy_ && !o->destroyPending_) sendActivation(*o, true);
}

void World::reportError(const Component& c, std::string_view place, std::string_view what) {
    std::string key = c.typeName() + "." + std::string(place);
    // The key is component type, place and message, so an update() that fails the same way each
    // frame is logged once, even across several objects of that type.
    if (reportedPlaces_.insert(key + "|" + std::string(what)).second)
        log(key, " on '", c.object_ ? c.object_->path() : "?", "': ", what);
}

// A missing reference is reported against the component whose field holds it, which may differ
// from the one that was running. The running one is then added as "followed by".
void World::reportError(const Component& c, std::string_view place, const std::exception& e) {
    const auto* missing = dynamic_cast<const MissingReference*>(&e);
    if (!missing) {
        reportError(c, place, e.what());
        return;
    }
    const FieldOwner owner = referenceField(c, missing->handle());
    const Component& holder = owner.component ? *owner.component : c;
    MissingReport report{holder.typeName(), owner.field, holder.object_ ? holder.object_->path() : "?", e.what()};
    if (owner.component && owner.component != &c)
        report.what += " (followed by " + c.typeName() + " on '" + (c.object_ ? c.object_->path() : "?") + "')";
    // Here the key also contains the field, so two empty fields that fail with the same message
    // are both reported.
    const std::string key = c.typeName() + "." + std::string(place) + "|" + report.field + "|" + e.what();
    if (!reportedPlaces_.insert(key).second) return;
    log(report.text());
    missingReferences_.push_back(std::move(report));
}

// Finds the field by address: a reference field located at handle is the one that failed. The
// component that was running is tried first, since the full search goes through all objects.
World::FieldOwner World::referenceField(const Component& c, const void* handle) const {
    if (!handle) return {};
    auto fieldOf = [handle](const Component& x) -> std::string {
        if (!x.type()) return {};
        for (const FieldInfo& f : x.type()->fields)
            if (f.reference && f.address(const_cast<Component&>(x)) == handle) return f.name;
        return {};
    };
    if (std::string f = fieldOf(c); !f.empty()) return {&c, f};
    for (const auto& o : objects_)
        for (const auto& x : o->components_)
            if (std::string f = fieldOf(*x); !f.empty()) return {x.get(), f};
    return {};
}

std::string World::MissingReport::text() const {
    return component + (field.empty() ? "" : "." + field) + " on '" + object + "': " + what;
}

// Returns true the first time a given text is passed in and false for repeats.
bool World::firstTime(std::string_view line) {
    if (saidOnce_.contains(line)) return false;
    saidOnce_.emplace(line);
    return true;
}

void throwMissingReference(std::string_view what, const void* handle) { throw MissingReference(what, handle); }

std::string referenceTypeName(const std::type_info& type) {
    if (type == typeid(Object)) return "object";
    const ComponentType* t = Registry::instance().byType(std::type_index(type));
    // An unregistered type falls back to type.name(), whose spelling depends on the compiler.
    return t ? t->name : type.name();
}

// ---------------------------------------------------------------- sequences

SequenceId World::startSequence(Component& owner, Sequence seq, std::string place) {
    // On refusal the Sequence parameter is destroyed unrun, and the caller gets 0.
    if (!owner.object_ || !owner.object_->activeInHierarchy_ || owner.object_->destroyPending_) {
        log(owner.typeName(), ": sequence not started, its object is inactive");
        return 0;
    }
    auto run = std::make_unique<Run>();
    run->id = nextRunId_++;
    run->owner = &owner;
    run->top = seq.release();
    run->leaf = run->top;
    run->place = std::move(place);
    Run& r = *run;
    // Stored before the first resume so that the sequence can already be found, and stopped, from
    // its own code.
    runs_.push_back(std::move(run));
    resume(r);
    return r.id;
}

void World::resume(Run& run) {
    // A running sequence may start another, which resumes inside this call; the outer run must be
    // current again afterwards.
    Run* outer = gRunning;
    gRunning = &run;
    run.running = true;
    // Cleared first so that an old condition cannot linger; the next co_await fills it through
    // suspendCurrent().
    run.wait = {};
    run.leaf.resume();
    run.running = false;
    gRunning = outer;
    if (run.top.done()) finishRun(run);
}

void World::finishRun(Run& run) {
    // Looking at top is enough: an error in an inner sequence is rethrown into the one awaiting it
    // and travels outward unless caught.
    if (auto err = run.top.promise().error) {
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            if (run.owner) reportError(*run.owner, run.place, e);
        }
    }
    run.stopped = true;
}

// Only marks the run, so a sequence that stops itself still goes on to its next wait.
void World::stopSequence(SequenceId id) {
    for (auto& r : runs_)
        if (r->id == id) r->stopped = true;
}

void World::stopSequencesOf(const Component& owner) {
    for (auto& r : runs_)
        if (r->owner == &owner) r->stopped = true;
}

int World::sequencesOf(const Component& owner) const {
    int n = 0;
    for (auto& r : runs_)
        if (r->owner == &owner && !r->stopped) ++n;
    return n;
}

void World::runSequences() {
    // Index loop: a resumed sequence may start others.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run& r = *runs_[i];
        // A sequence started during this frame's update() has already run to its first wait and is
        // first polled in the next frame.
        if (r.stopped || r.running || r.waitFrame == time.frameCount) continue;
        bool ready = true;
        if (r.wait.poll) {
            try {
                ready = r.wait.poll();
            } catch (const std::exception& e) {
                // A throwing condition ends the sequence, as it would otherwise fail again in each
                // frame.
                reportError(*r.owner, r.place, e);
                r.stopped = true;
                continue;
            }
        }
        if (ready) resume(*runs_[i]);
    }
    reapRuns();
}

void World::reapRuns() {
    std::erase_if(runs_, [](const std::unique_ptr<Run>& r) {
        // Runs still on the call stack are kept until a later pass.
        if (!r->stopped || r->running) return false;
        if (r->top) r->top.destroy();
        return true;
    });
}

// ---------------------------------------------------------------- frame

template <class Hook>
void World::runList(std::vector<Component*>& list, const char* name, Hook hook) {
    // Components added during the loop wait for the next pass.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Tested right before each call, because an earlier hook in the same pass may have
        // disabled, destroyed or unregistered this component.
        if (!c || !c->enabled_ || c->destroying_ || !c->started_ || !c->object_->activeInHierarchy_) continue;
        try {
            hook(*c);
        } catch (const std::exception& e) {
            // The error is reported and the loop goes on, so one failing component does not hold
            // up the others.
            reportError(*c, name, e);
        }
    }
}

void World::runFixedSteps() {
    // Frame time is saved up and spent in steps of 0.02 s: starting from zero, a frame of 0.05 s
    // runs two steps and carries 0.01 s over.
    fixedAccumulator_ += time.deltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum just below 0.02.
    while (fixedAccumulator_ >= Time::kFixedStep - 1e-6f && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::kFixedStep;
        ++steps;
        time.fixedTime += Time::kFixedStep;
        // Makes time.delta() return the step length for code called within the step.
        time.inFixedStep = true;
        runList(fixedList_, "fixedUpdate", [](Component& c) { c.fixedUpdate(); });
        for (auto& s : systems_) s->fixedStep(Time::kFixedStep);
        time.inFixedStep = false;
    }
    // Drops the backlog of a long frame: after 1 s, eight steps leave 0.84 s, which is cut to 0.02
    // s so that later frames need not catch up.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, Time::kFixedStep);
}

void World::runStarts() {
    // Waiting components (on inactive objects, or disabled) are looked at again
    // only after something was added, activated or enabled.
    if (!startsDirty_) return;
    // Cleared before the calls below, so that components added by a start() can set it again.
    startsDirty_ = false;
    // start() may create components, which join the pending list for next frame.
    std::vector<Component*> ready;
    for (auto*& c : pendingStart_) {
        if (!c || c->started_ || c->destroying_) {
            c = nullptr;
            continue;
        }
        if (c->enabled_ && c->object_->activeInHierarchy_) {
            ready.push_back(c);
            c = nullptr;
        }
    }
    std::erase(pendingStart_, nullptr);
    for (auto* c : ready) {
        // An earlier start() in this loop may have destroyed this component.
        if (c->destroying_ || c->started_) continue;
        // Set before the call, so start() is not attempted again if it fails.
        c->started_ = true;
        call(*c, "start", [c] { c->start(); });
    }
}

void World::frame(float dt) {
    gCurrent = this;
    time.unscaledDeltaTime = dt;
    // With a time scale of 0.5, a dt of 0.02 gives a deltaTime of 0.01; the unscaled values keep
    // the full dt.
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;
    ++time.frameCount;

    for (auto& s : systems_) s->beginFrame();
    // The first frame of a component: start() runs before any fixed step sees it.
    runStarts();
    runFixedSteps();
    // Catches components created by the starts or fixed steps above, so that they can take part in
    // this frame's update.
    runStarts();
    runList(updateList_, "update", [](Component& c) { c.update(); });
    runSequences();
    for (auto& s : systems_) s->afterUpdate();
    runList(lateList_, "lateUpdate", [](Component& c) { c.lateUpdate(); });
    for (auto& s : systems_) s->afterLateUpdate();
    endOfFrame();
}

void World::draw() {
    for (auto& s : systems_) s->draw();
}

// Runs after all hooks of the frame. Due timed destroys come first so that their objects leave in
// this same frame, and a scene change comes last.
void World::endOfFrame() {
    for (auto& td : timedDestroys_)
        if (td.target && time.time >= td.due) requestDestroy(*td.target);
    std::erase_if(timedDestroys_, [&](const TimedDestroy& td) { return !td.target || td.target->destroyPending_; });

    // The index loop also handles components that onDisable() or onDestroy() add to the queue.
    for (std::size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        Component* c = componentDestroyQueue_[i];
        stopSequencesOf(*c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            call(*c, "onDisable", [c] { c->onDisable(); });
        }
        call(*c, "onDestroy", [c] { c->onDestroy(); });
        unregisterComponent(*c);
        // Frees the component's stopped sequences before the component itself, since their runs
        // point to it.
        reapRuns();
        Object& o = *c->object_;
        std::erase_if(o.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    componentDestroyQueue_.clear();

    // onDestroy may destroy more: loop until the queue is empty.
    while (!destroyQueue_.empty()) {
        // Taken out of the member first, so requests made by callbacks land in a fresh queue for
        // the next round.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto* o : queue) destroyNow(*o);
    }
    compactLists();

    if (pendingScene_) {
        // The request is cleared before loading, so a loadScene() made while the new scene wakes
        // up is kept for the end of the next frame.
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        loadSceneNow(name);
    }
}

void World::destroyNow(Object& o) {
    // Children first, then this object; every component hears onDisable and onDestroy.
    std::vector<Object*> order{&o};
    for (std::size_t i = 0; i < order.size(); ++i)
        for (auto* c : order[i]->children_) order.push_back(c);
    // The whole subtree is marked before the first callback, so lookups from onDisable() or
    // onDestroy() no longer return parts of it.
    for (auto* x : order) x->destroyPending_ = true;
    // The list is breadth-first, so walking it backwards reaches children before their parents.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Object* x = *it;
        for (auto& c : x->components_) {
            c->destroying_ = true;
            stopSequencesOf(*c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                call(*c, "onDisable", [&] { c->onDisable(); });
            }
            call(*c, "onDestroy", [&] { c->onDestroy(); });
            unregisterComponent(*c);
        }
    }
    reapRuns();
    // Only the top object has a parent that lives on; links inside the subtree vanish with it.
    if (o.parent_) std::erase(o.parent_->children_, &o);
    o.parent_ = nullptr;
    for (auto* x : order) {
        unindexName(*x);
        // After this alive() is false, which is how the erase below picks the objects to free.
        x->endLife();
        for (auto& c : x->components_) c->endLife();
    }
    std::erase_if(objects_, [](const std::unique_ptr<Object>& p) { return !p->alive(); });
}

// ---------------------------------------------------------------- scenes

void World::loadScene(std::string_view name) { pendingScene_ = std::string(name); }

void World::loadScene(int index) {
    const auto& order = scenes_->buildOrder();
    if (index < 0 || index >= int(order.size())) {
        // A bad index leaves an earlier pending request as it was.
        log("loadScene: no scene at build index ", index);
        return;
    }
    pendingScene_ = order[index];
}

// Gives -1 if the current scene is not listed in the build order.
int World::sceneIndex() const {
    const auto& order = scenes_->buildOrder();
    auto it = std::find(order.begin(), order.end(), sceneName_);
    return it == order.end() ? -1 : int(it - order.begin());
}

void World::unloadScene() {
    for (auto& s : systems_) s->beforeSceneUnload();
    for (auto* r : roots())
        if (!r->keep_) requestDestroy(*r);
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto* o : queue) destroyNow(*o);
    }
    compactLists();
}

bool World::loadSceneNow(std::string_view name) {
    std::vector<LoadError> errors;
    // Read before anything is unloaded: if the scene cannot be read, the present one stays. Lesser
    // errors are logged and the scene is still built.
    const SceneFile* scene = scenes_->scene(name, errors);
    if (!scene) {
        for (auto& e : errors) log(e.text());
        log("loadScene: cannot load scene '", name, "'");
        return false;
    }
    unloadScene();
    // Set before building, so callbacks of the new objects already see the new scene's name.
    sceneName_ = std::string(name);
    auto buildErrors = buildScene(*this, *scene);
    errors.insert(errors.end(), buildErrors.begin(), buildErrors.end());
    for (auto& e : errors) log(e.text());
    for (auto& s : systems_) s->afterSceneLoad();
    return true;
}

}  // namespace vt
