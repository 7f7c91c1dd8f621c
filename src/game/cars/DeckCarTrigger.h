#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Collider;

/// The volume over one deck of the carrier truck, which keeps the list of the cars standing on that deck and marks
/// them as being on the truck. A car stands on the deck while its middle is within the volume; the truck itself and
/// whatever is no car are passed over.
class DeckCarTrigger : public Behaviour {
public:
    /// Whether that car's middle is within the volume.
    bool Holds(const Node& car) const;

protected:
    DeckCarTrigger() = default;
    /// The deck's own list, which it names after itself.
    virtual std::vector<Ref<Node>>& Listed() = 0;

private:
    void OnTriggerEnter(Collider& other) override { Notice(other); }
    void OnTriggerStay(Collider& other) override { Notice(other); }
    void OnTriggerExit(Collider& other) override { Notice(other); }
    void Notice(Collider& other);
    void List(Node& car);
    void Unlist(Node& car);
};

/// The lower deck's volume.
class LowerCarTrigger final : public DeckCarTrigger {
public:
    std::vector<Ref<Node>> lowerFloorCars;

private:
    std::vector<Ref<Node>>& Listed() override { return lowerFloorCars; }
};

/// The upper deck's volume.
class UpperCarTrigger final : public DeckCarTrigger {
public:
    std::vector<Ref<Node>> upperFloorCars;

private:
    std::vector<Ref<Node>>& Listed() override { return upperFloorCars; }
};

}  // namespace forecourt
