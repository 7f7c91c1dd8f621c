#pragma once

#include "content/models/people/Person.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

struct Cabin;

/// Keeps a driver's hands on the wheel as it turns.
class DriverHands final : public Behaviour {
public:
    /// Where the animator puts the palms.
    Ref<Node> leftHand, rightHand;
    /// What they hold. The game may point the right one at the seat back while reversing.
    Ref<Node> leftGrip, rightGrip;
    /// While false the right hand stays where it was sent, for a move to the horn or the gear lever.
    bool rightFollows = true;

    void OnLateUpdate() override;
};

/// The figure at the wheel of a car.
struct Driver {
    Person person;
    /// Children of the cabin's node, like its poses, so that a hand is sent to a pose by its local position.
    Ref<Node> leftHand, rightHand;
    Ref<DriverHands> hands;
};

/// How many looks a driver can have.
int DriverLookCount();

/// Seats a figure of the town's looks, chosen by `look`, with both hands on the wheel and its eyes on the road.
/// It is scaled to the seat, so its head clears the roof of any car.
Driver AddDriver(const Cabin& cabin, int look);

}  // namespace forecourt
