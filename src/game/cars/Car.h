#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/cars/CarData.h"
#include "game/core/BaseStateMachine.h"
#include "game/core/KellScenes.h"
#include "game/ui/CircleMenu.h"

namespace forecourt {

class Car;
class CarCircleMenuController;
class CarDamageManager;
class CarDirtManager;
class CarInputController;
class CarLightObj;
class CarLoadController;
class CarPaintManager;
class CarPartObj;
class CarSettings;
class CarSetupController;
class CarStateBase;
class CarTuning;
class Node;
class VehicleController;
class VehicleDashboard;
class VehicleLight;

/// The flags of one car; not saved.
struct CarStates {
    bool isSetup = false;
    /// The player owns it.
    bool isBuying = false;
    /// The player sits in it.
    bool inCar = false;
    /// It is posted for sale.
    bool isSelling = false;
    /// It stands inside the office's area.
    bool inGarage = false;
    bool isExitable = false, isEnterable = false;
    /// Its damaged parts show rust, not dents.
    bool isRustCar = false;
};

/// The body parts and lights of a car's template.
class CarParts {
public:
    CarParts();
    ~CarParts();

    bool isInit = false;
    Car* car = nullptr;
    std::vector<CarPartObj*> parts;
    std::vector<CarLightObj*> lights;
    std::vector<VehicleLight*> headLights;

    /// Lists a panel or a lamp, and keeps it for as long as the car.
    void AddPart(std::unique_ptr<CarPartObj> part);
    void AddLight(std::unique_ptr<CarLightObj> light);
    void Init(Car& car);
    /// The first light record of that kind, or null.
    CarLightObj* GetLight(int lightType) const;

private:
    std::vector<std::unique_ptr<CarPartObj>> ownedParts;
    std::vector<std::unique_ptr<CarLightObj>> ownedLights;
};

/// Every car in the world, from one offered on the street to one on the player's lot. It is in one state at a time;
/// its states act only when they are entered. It holds its own record, made from the catalogue entry of its template.
class Car final : public BaseStateMachine {
public:
    using CarPartID = forecourt::CarPartID;
    using CarPartState = forecourt::CarPartState;
    using CarPart = forecourt::CarPart;
    using DamageType = forecourt::DamageType;

    enum class ID {
        None,
        Setup,
        Buyable,
        Idle,
        Sellable,
        Auction,
        InCar,
        Tuning,
        Repair,
        Paint,
        GasStation,
        DragRace,
        Halloween,
        dailyreward,
        junkreward,
        Luxury
    };

    /// The bundle of its part components.
    struct CarPartsClass {
        Car* car = nullptr;
        CarStates* carStates = nullptr;
        CarParts* parts = nullptr;
        CarPaintManager* carPaint = nullptr;
        CarDirtManager* carDirt = nullptr;
        CarTuning* carTuning = nullptr;
        CarDamageManager* carDamage = nullptr;
        CarSettings* carSettings = nullptr;

        void Init();
        void Load();
    };

    Car();
    ~Car() override;

    /// Its live record.
    CarData carData;
    /// The catalogue entry of its model.
    const CarData* backUpCarData = nullptr;
    CarStates carStates;
    CarParts parts;
    std::unique_ptr<CarPaintManager> carPaint;
    std::unique_ptr<CarDirtManager> carDirt;
    std::unique_ptr<CarTuning> carTuning;
    std::unique_ptr<CarDamageManager> carDamage;
    Ref<CarSettings> carSettings;
    Ref<VehicleController> vehicleController;
    Ref<VehicleDashboard> vehicleDashboard;
    GameMode gameMode = GameMode::Normal;

    /// The carrier truck, which hauls cars and is not one to race, tow or dent.
    bool IsCarrierTruck() const;
    CarPartsClass carPartsClass;
    std::map<ID, CarStateBase*> states;
    /// The body's colliders and the wheels', which the carrier truck and entering switch.
    Ref<Node> carCollider, wheelCollider;
    /// Its radial menu: a slot for each of the catalogue's entries, with this car's own locks.
    CircleMenuSlots circleMenu;
    /// Where a saved game keeps the car while it stands somewhere for a time: on its wheels under the bay that holds it
    /// up, or at the bay where a car won at the auction waits to be collected.
    Ref<Node> restingPlace;

    CarInputController& CarInput() { return *carInputController; }
    CarLoadController& GetCarLoadController() { return *carLoadController; }
    CarSetupController& GetCarSetupController() { return *carSetupController; }
    CarCircleMenuController& CarCircleMenu() { return *carCircleMenu; }
    /// The state object of an id, once the set-up has made them.
    template <class State>
    State& StateOf(ID id) const {
        return static_cast<State&>(*states.at(id));
    }

    /// Makes its states once.
    void CarStateSetup();
    /// Buyable passes through None, so that entering it again draws a new record.
    void SetCarState(ID id);
    void SetupBuyableCar(Vec3 point);
    /// It is gone at the end of the frame.
    void DestroyCar();
    /// The state it is in.
    ID CurrentStateID() const;

private:
    friend class CarSetupState;

    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    /// Parked and asleep, a car has nothing to watch for, unless it lies on its side and must be righted.
    void RestWhileAsleep(bool asleep);
    void OnDisable() override;
    Routine ResetCar();

    std::vector<std::unique_ptr<CarStateBase>> ownedStates;
    std::unique_ptr<CarInputController> carInputController;
    std::unique_ptr<CarLoadController> carLoadController;
    std::unique_ptr<CarSetupController> carSetupController;
    std::unique_ptr<CarCircleMenuController> carCircleMenu;
};

/// A state of a car. Car states act only on entering.
class CarStateBase : public BaseState {
public:
    explicit CarStateBase(Car& car) : car(car) {}

    Car& car;
};

}  // namespace forecourt
