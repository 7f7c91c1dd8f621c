#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class MeshRenderer;

/// One wheel of a car, which shows one of the wheel designs at a time.
class CarWheel final : public Behaviour {
public:
    /// A node for each design, by index.
    std::vector<Ref<Node>> wheelBodys;
    /// The design shown; -1 for none.
    int lastBody = -1;
    /// For designs that are drawn when they are first shown rather than kept as nodes.
    std::function<void(int model)> showModel;

    /// Shows that design instead of the last one.
    void Init(int id);
    /// The renderer of the design shown, if any.
    MeshRenderer* GetCurrentWheelBody() const;

private:
    Node* Body(int id) const;
};

}  // namespace forecourt
