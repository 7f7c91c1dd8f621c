#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;

/// Tells a workshop bay which car stands in it. The same behaviour sits on every car and on every bay: each notices
/// the other when their volumes meet.
class CarTrigger final : public Behaviour {
public:
    bool isCar = false;
    /// Another car trigger is inside this one.
    bool isTrigger = false;
    Ref<Car> car;
    /// The car inside, for a bay's trigger.
    Ref<Car> triggerCar;
    /// Which bay it belongs to, for a bay's trigger.
    int areaID = 0;

    void Init(Car& owner);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace forecourt
