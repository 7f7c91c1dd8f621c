#pragma once

#include "kits/vehicle/VehicleController.h"

namespace forecourt {

/// What a driving behaviour preset makes of the tyres and the springs.
struct HandlingPreset {
    /// The tyres' friction at the front and at the back.
    float frontGrip = 1.2f, rearGrip = 1.3f;
    float rollInfluence = .1f;
    /// Springs and dampers, for each kilogram of the car.
    float stiffness = 40, compressionDamping = 3, reboundDamping = 4.4f;

    static HandlingPreset Of(VehicleController::Handling handling);
};

}  // namespace forecourt
