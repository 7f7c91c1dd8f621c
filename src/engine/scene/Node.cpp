/*
 * Keeps a tree of nodes whose on/off state and world placement both follow from the parents.
 * Changes to switching, building, parentage or doom end in `Refresh`, which first settles the
 * active flags of the subtree and only then calls the behaviours affected. Placement works the
 * other way round: a move merely marks the subtree stale, and the next read computes it. Doom
 * spreads downwards at once, while the world is handed only the topmost node.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {

// The root's own name is left out below it: for Shop/Till under the root, Till gives "Shop/Till"
// and Shop gives "Shop".
std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

Node& Node::SetLayer(int newLayer) {
    layer = newLayer;
    return *this;
}

Node& Node::AddChild(std::string childName, Vec3 localPosition, float yaw) {
    Adopt(std::make_unique<Node>(std::move(childName)));
    Node& child = *children.back();
    // Copied flags let the child start in step with its parent, so no `Refresh` is needed here.
    child.layer = layer;
    child.active = active;
    child.doomed = doomed;
    child.local = {localPosition, yaw == 0 ? Quat() : Yaw(yaw)};
    return child;
}

Node& Node::AddChild(std::string childName, const Builder& build) {
    Node& child = AddChild(std::move(childName));
    child.Build(build);
    return child;
}

void Node::Build(const Builder& build) {
    beingBuilt = true;
    // The child was born with its parent's flag. Cleared here, it differs again once building
    // ends, and `Refresh` sees a change to wake for; left set, `UpdateActive` would return early.
    active = false;
    build(*this);
    beingBuilt = false;
    Refresh();
}

void Node::SetParent(Node& newParent, Keep keep) {
    if (&newParent == parent) return;
    if (newParent.IsWithin(*this)) Log::Fatal("{} cannot be put under {}", Path(), newParent.Path());
    // Read before the move, since both are worked out through the old parent.
    const Pose pose = GetPose();
    const Vec3 scale = Scale();
    const Node& oldParent = *parent;
    newParent.Adopt(parent->Release(*this));
    oldParent.ChildrenChanged();
    newParent.ChildrenChanged();
    if (keep == Keep::WorldPose) {
        SetPose(pose);
        const Vec3 parentScale = newParent.Scale();
        // With a zero on any axis of the new parent no local scale could restore the old one, so
        // the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) localScale = scale / parentScale;
    }
    // Needed even when the local pose is unchanged, because the same numbers now mean another
    // place in the world.
    Moved();
    // Whatever is destroyed stays destroyed, wherever it is taken; and nothing outlives a destroyed parent.
    if (doomed || newParent.doomed) {
        MarkDoomed();
        PerRun<World>().Doom(*this);
    }
    Refresh();
}

void Node::Detach() { SetParent(Scenes::Root()); }

// The index counts places after the node is taken out, and one too large means last: moving A to 1
// in A, B, C gives B, A, C.
void Node::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    parent->ChildrenChanged();
}

void Node::ChildrenChanged() const {
    Send(Hook::ChildrenChanged, [](Behaviour& behaviour) { behaviour.OnChildrenChanged(); });
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

Node* Node::Find(std::string_view wanted) const {
    for (Node* child : children)
        if (Node* found = child->name == wanted ? child : child->Find(wanted)) return found;
    return nullptr;
}

Node& Node::At(std::string_view wanted) const {
    if (Node* found = Find(wanted)) return *found;
    Log::Fatal("There is no \"{}\" in {}", wanted, Path());
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(child.get());
    owned.push_back(std::move(child));
}

// Drops the child from both lists but leaves its `parent` as it was until `Adopt` sets it. The
// child must be one of this node's own.
std::unique_ptr<Node> Node::Release(Node& child) {
    std::erase(children, &child);
    const auto slot = std::ranges::find(owned, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*slot);
    owned.erase(slot);
    return released;
}

void Node::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    Refresh();
}

void Node::Destroy() {
    if (doomed) return;
    MarkDoomed();
    PerRun<World>().Doom(*this);
    Refresh();
}

void Node::DestroyChildren() {
    // Goes through a copy, since hooks run by `Destroy` may change the list.
    for (Node* child : std::vector(children)) child->Destroy();
}

void Node::MarkDoomed() {
    doomed = true;
    for (const auto& behaviour : behaviours) behaviour->doomed = true;
    for (Node* child : children) child->MarkDoomed();
}

void Node::Refresh() {
    std::vector<Behaviour*> affected;
    UpdateActive(affected);
    // A hook may switch nodes again, so each call below looks afresh at what is due.
    for (Behaviour* behaviour : affected) behaviour->Wake();
    for (Behaviour* behaviour : affected) behaviour->Settle();
}

void Node::UpdateActive(std::vector<Behaviour*>& affected) {
    const bool now = activeSelf && !beingBuilt && !doomed && (!parent || parent->active);
    // A node whose state stays the same cannot change anything below it, so the walk stops here.
    // Switching on a node under an inactive parent thus affects nothing yet.
    if (active == now) return;
    active = now;
    for (const auto& behaviour : behaviours) {
        if (!active) behaviour->StopRoutines();
        affected.push_back(behaviour.get());
    }
    for (Node* child : children) child->UpdateActive(affected);
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour, unsigned usedHooks) {
    Behaviour& added = *behaviours.emplace_back(std::move(behaviour));
    added.node = this;
    added.hooks = usedHooks;
    added.doomed = doomed;
    // Bits are only ever added, which is why `Uses` can say no more than that a behaviour may
    // override the hook.
    hooks |= usedHooks;
    added.Wake();
    added.Settle();
    return added;
}

std::vector<Behaviour*> Node::AllBehaviours() const {
    std::vector<Behaviour*> all;
    const auto gather = [&](const auto& again, const Node& node) -> void {
        for (const auto& behaviour : node.behaviours) all.push_back(behaviour.get());
        for (const Node* child : node.children) again(again, *child);
    };
    gather(gather, *this);
    return all;
}

Node& Node::SetLocalPose(const Pose& pose) {
    if (pose.position == local.position && pose.rotation == local.rotation) return *this;
    local = pose;
    Moved();
    return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return *this;
    localScale = scale;
    Moved();
    return *this;
}

// Multiplies axis by axis up the tree and takes no account of rotations between the nodes.
Vec3 Node::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // The 3x3 part holds rotation and scale. If a scale of zero has flattened it, there is no
    // inverse and the answer is the zero vector.
    const Mat3 axes(Matrix());
    return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (worldPoint - Position());
}

Node& Node::SetPose(const Pose& pose) {
    // The conjugate undoes the parent's rotation: under a parent yawed 90 degrees, a world yaw of
    // 120 becomes a local 30. It needs a parent.
    return SetLocalPose(
        {parent->ToLocal(pose.position), glm::normalize(glm::conjugate(parent->Rotation()) * pose.rotation)});
}

Node& Node::SetPosition(Vec3 position) { return SetLocalPosition(parent->ToLocal(position)); }

Node& Node::SetRotation(Quat rotation) {
    return SetLocalRotation(glm::normalize(glm::conjugate(parent->Rotation()) * rotation));
}

void Node::Place() const {
    placement = {Compose(local.position, local.rotation, localScale), local.rotation};
    // Reading the parent's matrix places any stale ancestors first. Rotation is carried
    // separately, so scale never has to be taken out of the matrix.
    if (parent) placement = {parent->Matrix() * placement.matrix, parent->Rotation() * placement.rotation};
    isPlacementStale = false;
}

void Node::Moved() {
    // Placing a node places all above it, so below a stale node everything is stale and has been told.
    if (isPlacementStale) return;
    // Marked before the hooks run, so that an `OnMoved` which asks for the position gets the new
    // one. Two moves with no read between them send the hook once.
    isPlacementStale = true;
    for (Node* child : children) child->Moved();
    if (Uses(Hook::Moved)) Send(Hook::Moved, [](Behaviour& behaviour) { behaviour.OnMoved(); });
}

}  // namespace forecourt
