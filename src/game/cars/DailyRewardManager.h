#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;

/// Brings the car won in the calendar into the town: it appears on its platform in the square, on show, and is the
/// player's a few seconds after the game has loaded. Until the save that stores it as the player's, the preferences
/// still say it is due, so that a game closed before then gives it again, and never twice.
class DailyRewardManager final : public Behaviour {
public:
    static constexpr int carCount = 4;
    static constexpr float openCaseSeconds = 5;

    /// The preference that says a car is due.
    std::string mySaveID = "DailyCar";
    /// Where each of the calendar's cars appears, in the order of the catalogue's prize cars.
    std::array<Ref<Node>, carCount> carSpawnPoint;
    std::array<Ref<Node>, carCount> carPlateform;
    Ref<Car> car;

    void SpawnDailyCar();
    void OpenCase();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    /// The due car's place among the prize cars.
    static int CarID();
};

}  // namespace forecourt
