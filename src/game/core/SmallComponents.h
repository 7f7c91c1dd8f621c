#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace forecourt {

struct Mesh;

/// Destroys its node once that has been active for so long.
class destroyAfter final : public Behaviour {
public:
    explicit destroyAfter(float destroyTime = 5) : destroyTime(destroyTime) {}

private:
    void OnUpdate() override;

    float destroyTime, timer = 0;
};

/// Any point of the mesh's surface, each as likely as another.
Vec3 GetRandomPointOnMesh(const Mesh& mesh);

/// The nearest node above this one that has a `T`.
template <class T>
Node* GetFirstParentWithComponent(const Node& node) {
    const T* found = node.Parent() ? node.Parent()->GetInParents<T>() : nullptr;
    return found ? &found->GetNode() : nullptr;
}

template <class First, class Second, class Value>
struct MultiKeyDictionary : std::map<First, std::map<Second, Value>> {
    bool ContainsKey(const First& first, const Second& second) const {
        return this->contains(first) && this->at(first).contains(second);
    }
};

}  // namespace forecourt
