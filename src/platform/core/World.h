#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"

namespace vt {

struct Template;
class SceneLibrary;

// An engine facility (physics, navigation, audio, drawing) hooked into the frame.
class System {
public:
    virtual ~System() = default;
    virtual void beginFrame() {}          // poll input
    virtual void fixedStep(float) {}      // after every component's fixedUpdate
    virtual void afterUpdate() {}         // after update() and the sequences: animation
    virtual void afterLateUpdate() {}     // after lateUpdate(): listener, culling
    virtual void beforeSceneUnload() {}
    virtual void afterSceneLoad() {}      // build what the new scene needs (navmesh)
    virtual void draw() {}
};

// The running game: objects, the frame loop, time, randomness, sequences, systems.
class World {
public:
    explicit World(std::filesystem::path assetsDir = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world most recently made (there is one per process; tests make many in turn).
    static World* current();

    Time time;
    Random random;
    Screen screen;

    // --- objects
    Object* create(std::string name, Object* parent = nullptr);
    // Builds a copy of the template named "<template>(Clone)".
    Object* instantiate(const Template& tpl, Vec3 position, Quat rotation, Object* parent = nullptr);
    Object* instantiate(const Template& tpl);
    // Active objects only, like a player would expect of a lookup; a name or a "Parent/Child" path.
    Object* find(std::string_view nameOrPath) const;
    // Inactive objects too.
    Object* findAny(std::string_view nameOrPath) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    std::vector<Object*> roots() const;
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                if (auto* c = o->get<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                for (auto* c : o->getAll<T>()) out.push_back(c);
        return out;
    }
    void destroy(Component* c);

    // --- scenes
    SceneLibrary& scenes() { return *scenes_; }
    // Loads at the end of this frame; every object not kept across loads goes.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    // Loads at once (start-up, tools, tests).
    bool loadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    int sceneIndex() const;

    // --- frame
    // One frame of dt unscaled seconds: input, fixed steps, start/update,
    // sequences, lateUpdate, destruction and scene loads. Drawing is separate.
    void frame(float dt);
    void draw();

    // --- systems
    template <class S>
    S* system() const {
        auto it = systemsByType_.find(std::type_index(typeid(S)));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }
    template <class S>
    S* addSystem(std::unique_ptr<S> s) {
        S* raw = s.get();
        systemsByType_[std::type_index(typeid(S))] = raw;
        systems_.push_back(std::move(s));
        return raw;
    }
    template <class S, class... Args>
    S* addSystem(Args&&... args) {
        return addSystem(std::make_unique<S>(std::forward<Args>(args)...));
    }

    // Runs a component callback; a MissingReference or other error ends only
    // that callback and is logged once per place.
    template <class F>
    void call(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            reportError(c, hook, e);
        }
    }
    void reportError(const Component& c, std::string_view place, std::string_view what);
    void reportError(const Component& c, std::string_view place, const std::exception& e);
    std::size_t errorsReported() const { return reportedPlaces_.size(); }

    // A missing reference that ended a callback or a sequence: the component's
    // type, the reference field when one is known, the object and the message.
    struct MissingReport {
        std::string component, field, object, what;
        std::string text() const;  // "EnemyAIVettra.vettraEye on 'VettraParent/Vettra': missing reference: ..."
    };
    const std::vector<MissingReport>& missingReferences() const { return missingReferences_; }

    // True the first time a line is asked about in this world: for messages said once.
    bool firstTime(std::string_view line);

    // --- sequences (used by Component)
    SequenceId startSequence(Component& owner, Sequence seq, std::string place);
    void stopSequence(SequenceId id);
    void stopSequencesOf(const Component& owner);
    int sequencesOf(const Component& owner) const;

    // While loading, new components wait for the activation pass.
    bool loading() const { return loading_ > 0; }
    struct LoadGuard {
        World& w;
        explicit LoadGuard(World& world) : w(world) { ++w.loading_; }
        ~LoadGuard() { --w.loading_; }
    };
    // Sends awake/onEnable to a freshly built hierarchy.
    void activate(Object& root);

    struct Run;  // a running sequence (defined in World.cpp)

private:
    friend class Object;
    friend class Component;
    struct TimedDestroy {
        Ref<Object> target;
        float due;
    };

    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    void indexName(Object& o);
    void unindexName(Object& o);
    void requestDestroy(Object& o);
    void runFixedSteps();
    void runStarts();
    template <class Hook>
    void runList(std::vector<Component*>& list, const char* name, Hook hook);
    void runSequences();
    void resume(Run& run);
    void finishRun(Run& run);
    void reapRuns();
    void endOfFrame();
    void destroyNow(Object& o);
    void unloadScene();
    void compactLists();
    Object* lookup(std::string_view nameOrPath, bool includeInactive) const;
    void sendActivation(Object& o, bool active);
    void markStartsDirty() { startsDirty_ = true; }
    // The registered reference field that is the handle, on c or else anywhere in the world.
    struct FieldOwner {
        const Component* component = nullptr;
        std::string field;
    };
    FieldOwner referenceField(const Component& c, const void* handle) const;

    std::vector<std::unique_ptr<Object>> objects_;
    std::unordered_map<std::string, std::vector<Object*>> byName_;
    std::uint64_t nextObjectId_ = 1;
    std::vector<Component*> updateList_, fixedList_, lateList_, pendingStart_;
    bool listsDirty_ = false;
    bool startsDirty_ = false;  // something may have become ready to start
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<Run>> runs_;
    SequenceId nextRunId_ = 1;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    std::unique_ptr<SceneLibrary> scenes_;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    float fixedAccumulator_ = 0;
    int loading_ = 0;
    std::set<std::string> reportedPlaces_;
    std::vector<MissingReport> missingReferences_;
    std::set<std::string, std::less<>> saidOnce_;
};

// Clock shortcuts for component code.
inline float deltaTime() { return World::current()->time.delta(); }
inline float gameTime() { return World::current()->time.time; }

}  // namespace vt
