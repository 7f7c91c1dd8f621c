#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;
class CarCam;
class CarDoorTrigger;
class CarTrigger;
class Car_Driver;
class Car_SteerWheel;
class Outline;
class TruckLifterControl;

/// The scene wiring of a car's template, and the visible side of buying, posting, entering and leaving it.
class CarSettings final : public Behaviour {
public:
    struct Cameras {
        Ref<Node> hoodCam, tpsCam, buyCam;
        float camOffestY = 1.5f, camDistance = 5;
    };

    Ref<Car> car;
    Cameras cameras;
    /// Where the player stands after getting out.
    Ref<Node> exitPoint;
    /// Shown while the car is posted for sale: its signs.
    std::vector<Ref<Node>> sellingObjs;
    /// The seller standing at the car while it is offered to the player.
    Ref<Node> carSeller;
    Ref<CarDoorTrigger> enterDoor, thiefDoor;
    std::vector<Ref<Node>> mirrors;
    Ref<CarTrigger> carTrigger;
    /// Shown only while the player sits in the car.
    std::vector<Ref<Node>> enterCarOpenObjects;
    Ref<Car_Driver> driver;
    /// Found on the controller's steering wheel at `Init`.
    Ref<Car_SteerWheel> steerWheel;
    Ref<Node> carRightClickTrigger;
    /// The highlight round the body, and round the enter door.
    Ref<Outline> outlinable, door;
    /// The guide drawn on the ground towards a destination.
    Ref<Node> pathDraw;
    /// The carrier truck's decks, on the truck only.
    Ref<TruckLifterControl> truckLifterControl;
    /// The car stands on the carrier truck.
    bool IsInCarrierTruck = false;
    bool IsInit = false;

    void Init(Car& owner);
    /// Shows or hides the seller. A seller shown is handed the car, and the record names the seller.
    void SetBuyable(bool buyable);
    /// The car is the player's now.
    void OnBuy();
    void SetLoadBuy();
    void SetLoadSell();
    void SetSelling();
    void SetUnSelling();
    /// The player gets in: cameras, doors, driver, physics, engine.
    void EnterCar();
    void ExitCar();
    void ChangeCamera();
    /// The driver's head is hidden from the cameras inside, and the dashboard only shows there.
    void UpdateCam(CarCam& cam);
    void SetEnterable(bool enterable);
    void SetThiefable(bool thiefable);
    void OpenSellingObjects(bool open);
    /// Lets the car off the carrier truck.
    void RemoveFromTruck();

private:
    /// The carrier truck itself, rather than a car on it.
    bool IsCarrierTruck() const;
};

}  // namespace forecourt
