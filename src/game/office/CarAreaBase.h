#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

class Car;
class CarTrigger;
class Node;

/// A workshop bay: the place a car is served in, its trigger that notices the car standing there, the point the car
/// is put on, the master whom the player talks to, the camera that shows the car while the bay's panel is open, and
/// the decorative car that keeps an empty bay looking busy.
class CarAreaBase : public Behaviour, public ITimeControl {
public:
    enum class AreaID { None, Repair, Paint, Tuning, Wash, GasStation };

    AreaID areaID = AreaID::None;
    Ref<CarTrigger> carTrigger;
    /// A job is running.
    bool isWorking = false;
    /// Where the served car, or the decorative one, stands.
    Ref<Node> carParent;
    /// The car the bay serves, null when idle.
    Ref<Car> currentCar;
    /// The master, hidden at night when `isCloseNight`.
    Ref<Node> employee;
    Ref<Node> showCarCam;
    bool isCloseNight = true;
    std::string masterID = "master", haventCarID = "no_car_on_area", carNotUsableID = "car_not_usable",
                fakeCarID = "fake_car";
    std::string masterText, haventCarText, carNotUsableText, fakeCarText;
    Ref<Node> fakeCar;
    /// Seconds before the decorative car leaves.
    float fakeTime = 0;

    Checks TimeChecks() const override { return {.CheckDay = true, .CheckNight = true}; }
    void TimeControl(const DayInfo& info) override;

    /// No car served, none in the trigger, no job running and no decorative car.
    bool IsEmpty() const;
    /// The car standing in the trigger, or null.
    Car* TriggerCar() const;

    virtual void NewFakeCar(Node& car, float seconds);
    virtual void DestoryFakeCar();
    /// What talking to the master does.
    void InteractArea();
    /// Shows the camera; every bay's own start begins with it.
    virtual void StartArea();
    /// Hides the camera; the bays' panels call it when they close.
    virtual void ExitArea();
    /// Whether the car in the trigger may be served. When it may not, the bay has already told the player why.
    virtual bool CheckCarForStartArea() = 0;

    void ShowNoCar() const;
    void ShowNotUsable() const;
    void ShowFakeCar() const;
    void UpdateText();
    /// Counts one more job of this bay.
    void UpdateAchievement() const;
    /// The served car is gone: sold, staked, towed or driven away, or destroyed.
    bool HasLostCar() const;

protected:
    void OnFirstFrame() override;
    /// The decorative car's countdown, and the served car's watch. A bay's own step calls this first.
    void OnUpdate() override;
    /// The served car is gone: sold, staked, towed or driven away, or destroyed. The bay lets go of it and is free.
    virtual void LoseCar() { currentCar = nullptr; }

    /// Makes the trigger's car the served one and puts it on the snap point, with its body's interpolation off so that
    /// it does not slide there. Null, and the player told, when no car stands in the trigger.
    Car* TakeTriggerCar();
    /// The bay lets go of its car of its own accord, the job done or never begun.
    void FreeBay() {
        currentCar = nullptr;
        isServing = false;
    }

private:
    void ShowInfo(const std::string& text) const;

    /// A car has been taken since the bay last let one go.
    bool isServing = false;
};

}  // namespace forecourt
