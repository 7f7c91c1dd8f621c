#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Car;
class Element;

/// The makers' canvas, which F1 shows and hides. It outlives the town, so it finds what it works on when asked.
class DevConsole final : public Behaviour, public Single<DevConsole> {
public:
    static constexpr int lockPicksGiven = 5;

    /// The group of its widgets, seen and pointed at only while shown.
    Ref<Element> devConsole;

    bool IsShown() const;
    void Show(bool shown);

    void GiveLockPicks();
    /// The lock-pick game on the car looked at, else on the nearest car.
    void PickLock();
    /// Puts the officer before the player, come about the car looked at or the nearest.
    void CallPolice();
    void OpenDeveloperPanel();
    void SpawnTestCars();

    /// The car in the middle of the view within reach, else the nearest one to the player.
    static Car* ChosenCar();

private:
    void OnWake() override;
    void OnUpdate() override;
};

}  // namespace forecourt
