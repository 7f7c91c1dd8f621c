#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class OfficeElevator;

/// The room under the car lift's platforms: whatever moves into it, or is found in it on the way down, stops a descent.
///
/// The lift's own parts are not counted, nor what rides on its platforms, which may pass through it on the way down.
class ElevatorTrigger final : public Behaviour {
public:
    Ref<OfficeElevator> officeElevator;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    bool IsInTheWay(const Collider& other) const;
    bool IsRiding(const Collider& other) const;
};

}  // namespace forecourt
