#include "content/models/office/ElevatorRig.h"

#include <fmt/core.h>

#include "content/models/office/OfficeParts.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/core/Layers.h"
#include "game/office/ElevatorButton.h"
#include "game/office/ElevatorTrigger.h"
#include "game/office/OfficeElevator.h"

namespace forecourt {
namespace {

/// Slow and soft enough at both ends that a car standing on a platform rides on its springs without a bounce.
constexpr float secondsPerStorey = 4;
constexpr int platformCount = 2, rayCount = 4;

void AddButton(Node& part, const char* name, OfficeElevator& elevator, bool isUp) {
    Node* node = part.Find(name);
    if (!node) return;
    auto& button = node->Add<ElevatorButton>();
    button.isUpButton = isUp;
    button.elevator = elevator;
}

}  // namespace

void RigElevator(Node& part) {
    if (part.Get<OfficeElevator>()) return;
    auto& elevator = part.Add<OfficeElevator>();
    elevator.elevatorHeight = office::storeyPitch;
    elevator.duration = secondsPerStorey;
    elevator.ease = Ease::InOutSine;
    elevator.maxFloor = 1;
    elevator.keepsFloor = true;
    // A ceiling is a building part; cars and people on the platforms are the load, not an obstacle.
    elevator.layerMask = MaskOf(layer::scenery, layer::smallProps);
    for (int i = 0; i < platformCount; ++i) {
        Node* platform = part.Find(fmt::format("elevator platform {}", i));
        if (!platform) continue;
        if (auto* body = platform->Get<RigidBody>())
            body->SetKinematic(true);
        else
            platform->Add<RigidBody>().SetKinematic(true);
        elevator.platforms.emplace_back(*platform);
    }
    for (int i = 0; i < rayCount; ++i)
        if (Node* point = part.Find(fmt::format("elevator ray {}", i))) elevator.rayPointsUP.emplace_back(*point);
    if (Node* room = part.Find("elevator trigger")) room->Add<ElevatorTrigger>().officeElevator = elevator;
    AddButton(part, "elevator up", elevator, true);
    AddButton(part, "elevator down", elevator, false);
}

}  // namespace forecourt
