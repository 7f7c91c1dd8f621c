#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// The mat where a new game begins. Once the player has stepped off it, it is gone for good.
class CarPlateform final : public Behaviour {
public:
    Ref<Node> carPlateform;

private:
    void OnEnable() override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace forecourt
