#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;

/// A marked bay by the office where a towed car is put down. It sits on the node that shows while the slot is open,
/// with a trigger that notices the car standing on it.
class TowSlot final : public Behaviour {
public:
    /// The car standing on it, or null.
    Ref<Car> car;
    /// What stands in the bay while it is not bought.
    Ref<Node> closedLook;

    bool IsOpen() const;
    void SetOpen(bool open);
    /// Open, and nothing stands on it.
    bool IsFree() const { return IsOpen() && !car; }

private:
    void OnTriggerEnter(Collider& other) override { Notice(other); }
    void OnTriggerStay(Collider& other) override { Notice(other); }
    void OnTriggerExit(Collider& other) override;
    void Notice(Collider& other);
};

}  // namespace forecourt
