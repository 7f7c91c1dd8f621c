/*
 * Holds the race's arithmetic: copying the tuning into the working rules, measuring the cars
 * against the stopping point and the finish, drawing the rival's power, and grading shifts and
 * times. The finish checks work in the space of the cars' parent, while the roll up to the line is
 * measured in world space.
 */
#include "game/race/DragRaceGameData.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/cars/Car.h"

namespace forecourt {
namespace {

/// Below this the rival would be too easy for a faster car: it is drawn from the top instead.
constexpr float easiestFasterRival = .9f;

}  // namespace

void DragRaceGameData::ApplyRemoteConfig() {
    const DataContainer::DragRaceConfig& config = DataContainer::Get().dragRaceConfig;
    remoteConfigData.dragRaceConfig = config;
    GeneralData& general = generalData;
    general.additionalTorque = config.additionalTorque;
    general.generalTimer = config.generalTimer;
    general.raceLineWaitTime = config.raceLineWaitTime;
    general.raceStartOffset = config.raceStartOffset;
    general.forgivenessLine = config.forgivenessLine;
    general.eliminatePlayerTime = config.eliminatePlayerTime;
    general.minimumDifficultyPercentage = config.minimumDifficultyPercentage;
    general.minimumEndRaceLine = config.minimumEndRaceLine;
    general.maximumEndRaceLine = config.maximumEndRaceLine;
    opponentData.aiPowerVector = {config.minimumAiPower, config.maximumAiPower};
    // Starts the running countdown from the tuned time, so it has to follow the copy above.
    settingsData.currentEliminateTime = general.eliminatePlayerTime;
}

float DragRaceGameData::CalculateRaceControl() const {
    const Car* car = dragRaceCarData.myCar.Get();
    if (!car) return 0;
    // With the start point at z 50 and an offset of 2, a car at 45 has 3 metres left and one at 49
    // reads -1.
    return settingsData.actualRaceStartPoint.z - car->GetNode().Position().z - generalData.raceStartOffset;
}

Vec3 DragRaceGameData::PlaceOnStrip(const Car& car) const {
    const Vec3 world = car.GetNode().Position();
    return settingsData.carParent ? settingsData.carParent->ToLocal(world) : world;
}

bool DragRaceGameData::CalculateIsPlayerPassed() const {
    const Car* car = dragRaceCarData.myCar.Get();
    return car && PlaceOnStrip(*car).z >= generalData.endDis;
}

bool DragRaceGameData::CalculateIsAIPassed() const {
    const Car* car = dragRaceCarData.aiCar.Get();
    return car && PlaceOnStrip(*car).z >= generalData.endDis;
}

float DragRaceGameData::DistanceToFinish(const Car& car) const {
    const Vec3 place = PlaceOnStrip(car);
    // Sideways place is left out, so the lane makes no difference. The result is never negative
    // and grows again past the line.
    return std::hypot(place.y, place.z - generalData.endDis);
}

float RollRivalPower(float playerTopSpeed, float rivalTopSpeed, Vec2 powers, float minimumDifficulty) {
    const float least = powers.x, most = powers.y;
    if (playerTopSpeed >= rivalTopSpeed) return Random().Range(least, most);
    const float faster = rivalTopSpeed > 0 ? std::clamp((rivalTopSpeed - playerTopSpeed) / rivalTopSpeed, 0.f, 1.f) : 0;
    float floor = least + faster * (most - least);
    // With powers of 0.85 to 1, a player at 180 against a rival at 200 gives a lead of 0.1 and a
    // floor of 0.865, which is redrawn from the minimum difficulty. At 100 against 200 the floor
    // is 0.925 and stands.
    if (floor < easiestFasterRival) floor = Random().Range(minimumDifficulty, most);
    return Random().Range(floor, most);
}

std::optional<ShiftGrade> GradeShift(float maxRpm, float rpm) {
    // For a top of 8: above 7.5 is good, 6.5 to 7.5 best, 6 to 6.5 good, below 6 late. Exactly
    // 7.5, 6.5 or 6 matches no case and gets no grade.
    if (rpm > maxRpm - .5f) return ShiftGrade::Good;
    if (rpm > maxRpm - 1.5f && rpm < maxRpm - .5f) return ShiftGrade::Best;
    if (rpm > maxRpm - 2 && rpm < maxRpm - 1.5f) return ShiftGrade::Good;
    if (rpm < maxRpm - 2) return ShiftGrade::Late;
    return std::nullopt;
}

int RaceClockSeconds(float raceTime) { return static_cast<int>(std::nearbyint(raceTime)); }

std::string FormatRaceTime(float seconds) {
    // Rounded before the whole-number test, so 8.96 prints as "9" and 12.34 as "12.3".
    const float tenths = std::round(seconds * 10) / 10;
    return tenths == std::floor(tenths) ? fmt::format("{:.0f}", tenths) : fmt::format("{:.1f}", tenths);
}

bool PlayerWinsOnTime(float playerTotalTime, float rivalTime) { return playerTotalTime <= rivalTime; }

}  // namespace forecourt
