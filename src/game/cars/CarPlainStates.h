#pragma once

#include "game/cars/Car.h"

namespace forecourt {

// The states that only say where a car is: nothing happens on entering them.

/// Between owners: passed through on the way to Buyable, and where a sold car ends.
class CarNoneState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

/// Owned and standing still: after buying, leaving it, taking it off sale, or a bay finishing.
class CarIdleState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

class CarTuningState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

class CarRepairState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

class CarPaintState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

class CarGasStationState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

/// No flow enters it: a race car is known by its game mode.
class CarDragRaceState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

}  // namespace forecourt
