#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace forecourt {

class Collider;
class Node;
struct Collision;

/// The hooks that are only called on behaviours that override them.
enum class Hook {
    Update,
    LateUpdate,
    FixedStep,
    FirstFrame,
    Moved,
    ChildrenChanged,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    Collision
};

/// What a node does. Made with `Node::Add`; its constructor cannot see the node yet.
class Behaviour : public Object {
public:
    Node& GetNode() const { return *node; }

    /// Whether it is switched on itself, whatever its node is.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Whether it is between its enable and disable hooks.
    bool IsLive() const { return live; }
    /// A resting behaviour sits out the hooks that repeat, update, late update and fixed step, and costs nothing each
    /// frame. Everything else still reaches it.
    bool IsResting() const { return resting; }
    void SetResting(bool on);

    /// Disables it now and frees it at the end of the frame. Its node stays.
    void Destroy();

    /// Runs the routine's first step now. It stops when the node is switched off or destroyed.
    Job Start(Routine routine);
    void StopRoutines() { ++routineGeneration; }
    /// Calls after so many game seconds, even if the node is switched off by then, but not if it is destroyed.
    Job After(float seconds, std::function<void()> call);
    Job AfterReal(float seconds, std::function<void()> call);
    void CancelDelayedCalls() { ++callGeneration; }

    /// Joins an event: until it is disabled when called from `OnEnable`, otherwise until it is destroyed.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        Keep(event.Subscribe(std::move(handler)));
    }
    template <class... Args, class Method, std::derived_from<Behaviour> Self>
    void Listen(Event<Args...>& event, Method Self::* method) {
        Listen(event, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
    }
    /// Answers a lookup, for as long as `Listen` would listen.
    template <class T>
    void Provide(Lookup<T>& lookup, typename Lookup<T>::Provider provider) {
        Keep(lookup.Subscribe(std::move(provider)));
    }
    /// Leaves an event or lookup early.
    void Leave(const Channel& channel);

    bool Uses(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }

    /// Once, when its node is first active, even if it is not enabled itself.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before its first update, when everything built with it is awake and enabled.
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedStep() {}
    /// The node's place in the world has changed since it was last read. Only take note here: move nothing.
    virtual void OnMoved() {}
    /// A child was moved to or from its node, or the children changed their order.
    virtual void OnChildrenChanged() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollision(const Collision&) {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it ever woke.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scheduler;
    friend class World;
    friend struct detail::JobState;

    template <class T>
    static constexpr unsigned HooksOf();

    void Keep(Subscription subscription);
    void Wake();
    /// Runs the enable or disable hook if that is due.
    void Settle();

    Node* node = nullptr;
    unsigned hooks = 0;
    bool enabled = true, awake = false, live = false, started = false, inEnableHook = false, resting = false;
    unsigned routineGeneration = 0, callGeneration = 0;
    /// Its place in the world's list for each hook that repeats.
    std::array<int, 3> tickSlots{-1, -1, -1};
    std::vector<Subscription> whileEnabled, whileAlive;
};

template <class T>
constexpr unsigned Behaviour::HooksOf() {
    // A hook that cannot be named from here is a private override.
#define FORECOURT_HOOK(name)                                                           \
    (requires {                                                                        \
        requires std::same_as<decltype(&T::On##name), decltype(&Behaviour::On##name)>; \
    } ? 0 : 1u << static_cast<int>(Hook::name))
    return FORECOURT_HOOK(Update) | FORECOURT_HOOK(LateUpdate) | FORECOURT_HOOK(FixedStep) |
           FORECOURT_HOOK(FirstFrame) | FORECOURT_HOOK(Moved) | FORECOURT_HOOK(ChildrenChanged) |
           FORECOURT_HOOK(TriggerEnter) | FORECOURT_HOOK(TriggerStay) | FORECOURT_HOOK(TriggerExit) |
           FORECOURT_HOOK(Collision);
#undef FORECOURT_HOOK
}

}  // namespace forecourt
