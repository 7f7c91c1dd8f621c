#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// A set of layers, one bit each. The game names its layers; the engine only knows that there are 32.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{};
constexpr LayerMask MaskOf(std::integral auto... layers) { return ((LayerMask{1} << layers) | ... | 0); }

/// A thing in the world: a place, the behaviours that act there, and the nodes that move with it.
class Node final : public Object {
public:
    using Builder = std::function<void(Node&)>;

    explicit Node(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string tag;
    /// The names from the root down to here, for messages.
    std::string Path() const;

    int Layer() const { return layer; }
    /// New children start on their parent's layer. Set it before the node wakes: colliders read it when enabled.
    Node& SetLayer(int newLayer);

    // The tree

    Node* Parent() const { return parent; }
    std::span<Node* const> Children() const { return children; }
    Node& AddChild(std::string childName, Vec3 localPosition = {}, float yaw = 0);
    /// Builds a child whole: nothing in it wakes until `build` has returned.
    Node& AddChild(std::string childName, const Builder& build);
    enum class Keep { WorldPose, LocalPose };
    void SetParent(Node& newParent, Keep keep = Keep::WorldPose);
    /// Makes it a child of the scene's root, where it stands.
    void Detach();
    void SetSiblingIndex(std::size_t index);
    bool IsWithin(const Node& ancestor) const;
    /// The first node of that name below this one, depth first, active or not.
    Node* Find(std::string_view wanted) const;
    /// The same, for one that has to be there.
    Node& At(std::string_view wanted) const;

    // Life

    /// Whether it and every node above it are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);
    /// Switches it off now and frees it, with all below it, at the end of the frame.
    void Destroy();
    void DestroyChildren();

    // Behaviours

    /// On an active node the behaviour wakes at once; to set its fields first, add it inside a `Builder`.
    template <std::derived_from<Behaviour> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Behaviour::HooksOf<T>()));
    }
    /// Its first behaviour of that class or interface.
    template <class T>
    T* Get() const {
        for (const auto& behaviour : behaviours)
            if (T* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }
    /// Looks here and then upwards.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Looks here and then below, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Behaviour* behaviour : AllBehaviours())
            if (T* found = dynamic_cast<T*>(behaviour)) all.push_back(found);
        return all;
    }
    /// Calls `call(behaviour)` for each live behaviour here that overrides `hook`.
    void Send(Hook hook, auto&& call) const {
        for (std::size_t i = 0; i < behaviours.size(); ++i)
            if (behaviours[i]->Uses(hook) && behaviours[i]->IsLive()) call(*behaviours[i]);
    }
    /// Whether any behaviour here may override `hook`.
    bool Uses(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }

    // Place, relative to the parent

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return localScale; }
    Node& SetLocalPose(const Pose& pose);
    Node& SetLocalPosition(Vec3 position) { return SetLocalPose({position, local.rotation}); }
    Node& SetLocalRotation(Quat rotation) { return SetLocalPose({local.position, rotation}); }
    Node& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Node& SetLocalScale(Vec3 scale);

    // Place in the world

    const Mat4& Matrix() const { return Placed().matrix; }
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    Pose GetPose() const { return {Position(), Rotation()}; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Scale() const;
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    Node& SetPose(const Pose& pose);
    Node& SetPosition(Vec3 position);
    Node& SetRotation(Quat rotation);
    Node& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    Node& LookAt(Vec3 point) { return SetRotation(LookRotation(point - Position())); }

private:
    friend class World;

    struct Placement {
        Mat4 matrix;
        Quat rotation;
    };
    const Placement& Placed() const {
        if (isPlacementStale) Place();
        return placement;
    }
    void Place() const;
    void Moved();
    void ChildrenChanged() const;

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour, unsigned usedHooks);
    std::vector<Behaviour*> AllBehaviours() const;
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release(Node& child);
    void Build(const Builder& build);
    void MarkDoomed();
    /// Brings the active flags below here up to date, then runs the hooks that this calls for.
    void Refresh();
    void UpdateActive(std::vector<Behaviour*>& affected);

    Node* parent = nullptr;
    std::vector<Node*> children;
    /// Owns `children`, in no order.
    std::vector<std::unique_ptr<Node>> owned;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    unsigned hooks = 0;
    int layer = 0;
    bool activeSelf = true, active = true, beingBuilt = false;

    Pose local;
    Vec3 localScale{1};
    mutable Placement placement;
    mutable bool isPlacementStale = true;
};

inline float Distance(const Node& a, const Node& b) { return glm::distance(a.Position(), b.Position()); }

/// Switches a node that may have gone, or was never set.
inline void SetActive(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace forecourt
