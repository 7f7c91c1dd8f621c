#pragma once

#include "content/models/cars/CarShape.h"
#include "engine/render/Mesh.h"

namespace forecourt {

/// The materials of a car's body. The panels are drawn white, and take their colour and wear from theirs.
enum class CarSlot {
    Trim,
    Body,
    FrontBumper,
    BackBumper,
    FrontLeftFender,
    FrontRightFender,
    BackLeftFender,
    BackRightFender,
    FrontLeftDoor,
    FrontRightDoor,
    BackLeftDoor,
    BackRightDoor,
    Hood,
    Roof,
    Trunk,
    HeadLights,
    TailLights,
    LeftIndicators,
    RightIndicators,
};

enum class CarDetail { Near, Far };

/// All of a car but its wheels and plates.
SharedMesh CarBodyMesh(const CarShape& shape, CarDetail detail);

/// The middle of the front plate for 1, and of the back one for -1.
Vec3 PlateSpot(const CarShape& shape, float end);

}  // namespace forecourt
