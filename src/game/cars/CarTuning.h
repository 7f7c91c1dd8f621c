#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/cars/CarData.h"

namespace forecourt {

class Car;
class CarNumberPlate;
class CarWheel;

/// A car's fitted extras: plates, wheel design, suspension, headlight colour and the driving aids of its kits. Like
/// the paint, Update previews, Set stores and shows, Restore shows the record again.
class CarTuning {
public:
    bool isInit = false;
    Car* car = nullptr;
    /// The car's record, from loading on.
    CarData* carData = nullptr;
    std::vector<Ref<CarNumberPlate>> carPlates;
    /// Found among the car's children on loading when none are given.
    std::vector<Ref<CarWheel>> wheels;
    /// How fast the rear rises or sinks while held, in metres a second.
    float suspensionSpeed = .1f;

    static constexpr float leastSuspension = .1f, mostSuspension = 1;

    void Init(Car& owner);
    void Load();

    void UpdatePlateNumber(const std::string& plate);
    void UpdatePlateType(int type);
    void SetPlateNumber(const std::string& plate);
    void SetPlateType(int type);
    void RestorePlateNumber();
    void RestorePlateType();

    /// x the front, y the rear.
    void UpdateSuspension(Vec2 suspension);
    void SetSuspension(Vec2 suspension);
    void RestoreSuspension();
    /// One frame's step of raising or lowering the rear, kept within 0.1 to 1.
    void UpRearSuspension();
    void DownRearSuspension();

    void UpdateFrontLight(Color color);
    void SetFrontLight(Color color);
    void RestoreFrontLight();

    void UpdateWheelModel(int model);
    void SetWheelModel(int model);
    void RestoreWheelModel();

    void RestoreAll();

    /// Fits the kit for good.
    void BuyKit(CarData::CarKit kit);
    /// Switches on what the kit does, without fitting it; a wheel kit takes effect at the next entering.
    void BuyAndUseKit(CarData::CarKit kit);
    void RemoveAllKit();
    /// Switches on a driving aid; other kits need nothing switched.
    void UseKit(CarData::CarKit kit);
    /// The driving behaviour of the wheels fitted.
    void EnterCar();

private:
    void StepRear(float direction);
};

}  // namespace forecourt
