#pragma once

namespace forecourt {

/// The body panels of a car, as records list them. `Car` names them too: `Car::CarPartID` and so on.
enum class CarPartID {
    None,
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
    Trunk
};
inline constexpr int carPartCount = 15;

/// Changed is dented or replaced.
enum class CarPartState { None, Original, Changed, Painted };

/// One panel in a record's lists of damaged or repainted parts.
struct CarPart {
    CarPartID id = CarPartID::None;
    CarPartState state = CarPartState::None;

    bool operator==(const CarPart&) const = default;

    void Fields(auto& field) {
        field("id", id);
        field("state", state);
    }
};

/// How hard a collision was.
enum class DamageType { None, Low, High };

}  // namespace forecourt
