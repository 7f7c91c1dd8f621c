#pragma once

#include <array>

#include "content/models/cars/CarShape.h"
#include "engine/render/Mesh.h"

namespace forecourt {

/// The materials of a car's body. The panels are drawn white, and take their colour and wear from theirs; the
/// panels from `Body` to `Trunk` are numbered as the records number them. A lamp shines when its slot has emission.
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
    ReverseLights,
    InteriorLight,
};

enum class CarDetail { Near, Far };

/// Where the lamps of a car's right side shine from, just before their lenses. The left ones mirror them in x.
struct CarLampSpots {
    Vec3 head, tail, reverse, frontIndicator, backIndicator;
};

/// All of a car but its wheels and plates. A truck's decks are apart, since they move.
SharedMesh CarBodyMesh(const CarShape& shape, CarDetail detail, CarLampSpots* spots = nullptr);

/// The middle of the front plate for 1, and of the back one for -1.
Vec3 PlateSpot(const CarShape& shape, float end);

/// What the cab of a truck is drawn from, in the cab's own place: it stands `CabOffset` ahead of the truck's middle.
CarShape CabOf(const CarShape& truck);
float CabOffset(const CarShape& truck);

/// How high a truck's decks stand when they are up, and where they are along it.
struct TruckDecks {
    float lower, upper, front, back;
};
TruckDecks DecksOf(const CarShape& truck);

/// A deck of a truck, from its node: level at y = 0, between its front and its back. The lower one has ramps at the
/// back, drawn apart so that they can fold.
SharedMesh DeckMesh(const CarShape& truck, bool isUpper, CarDetail detail);
/// The ramp of a deck, which slides out from under the deck's back and tips down until its end meets the road. The
/// lower deck's is short; the upper deck's is long, so that a car can still climb it.
struct TruckRamp {
    float length;
    /// Degrees below level, once it is down.
    float slope;
};
TruckRamp RampOf(const CarShape& truck, bool isUpper);
/// Where the hinge of a deck's ramps lies while they are slid in under it, in the deck's space. Let down, they slide
/// back and up to the deck's level, with their hinge at its back, and tip down by their slope.
Vec3 StowedRamp(const CarShape& truck, bool isUpper);
/// The upper deck reaches out over the cab.
float UpperDeckFront(const CarShape& truck);
/// A pair of ramps, for a car's wheels on either side, hinged at its node and reaching back along -z. Turned about x
/// by a negative angle it tips down.
SharedMesh RampMesh(float length, CarDetail detail);

}  // namespace forecourt
