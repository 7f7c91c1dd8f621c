#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// A figure or a camera that turns about the upright toward its target, catching up a share each second.
class CameramanFallow final : public Behaviour {
public:
    Ref<Node> target;
    float rotationSpeed = 5;

private:
    void OnUpdate() override;
};

}  // namespace forecourt
