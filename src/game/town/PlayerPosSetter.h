#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Puts a walker who enters its trigger somewhere else, at rest.
class PlayerPosSetter final : public Behaviour {
public:
    Ref<Node> newPos;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace forecourt
