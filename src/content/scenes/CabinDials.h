#pragma once

#include "content/models/cars/Cabin.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class VehicleController;

/// Turns the needles of a cabin's dials to what the car's controller reads. It sits on the dials' node, so it costs
/// nothing while nobody is in the car to see them.
class CabinDials final : public Behaviour {
public:
    Ref<VehicleController> controller;
    Dial speed, revs, fuel;

private:
    void OnLateUpdate() override;
};

}  // namespace forecourt
