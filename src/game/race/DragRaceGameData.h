#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/cars/CarData.h"
#include "game/core/DataContainer.h"

namespace forecourt {

class Animator;
class Car;
class CanvasSettings;
class DragRaceAudio;
class DragRaceBarrierController;
class DragRaceCameraController;
class DragRaceEndCameraController;
class DragRaceGearController;
class DragRaceInitialCameraController;
class DragRaceWomanController;
class InputReader;
class NewCameraFollowPlayer;
class Node;
class VehicleController;

/// The keys of the race's states. No state is built for `Eliminate`: an elimination ends the race from rolling up.
struct StateID {
    enum class DragRaceStateID { Setup, WaitEngine, Pending, Eliminate, Prepare, Race, End };
};

/// Where the player's car inputs come from.
struct DragRaceInput {
    InputReader* input = nullptr;
};

/// The race's rules and how it stands.
struct GeneralData {
    /// Each car is over the finish line.
    bool isMyEnd = false, isAIEnd = false;
    bool winnerIsPlayer = false;
    /// A jump start during the lights.
    bool isPlayerTimePenal = false;
    /// The player's car is past the forgiveness line while rolling up.
    bool hasEliminateRisk = false;
    bool playerEliminated = false;
    /// Seconds added to the player's time after a jump start.
    float playerTimePenalAmount = 10;
    /// The player's time and any penalty.
    float playerTotalTimeResult = 0;
    /// Metres from the cars' parent to the finish along the race.
    float endDis = 300;
    float additionalTorque = 100;
    /// Seconds on the start timer while rolling up.
    float generalTimer = 20;
    /// Seconds to hold the car at the line.
    float raceLineWaitTime = 3;
    /// Metres from the stopping point forward to the start point.
    float raceStartOffset = 2;
    float eliminatePlayerTime = 5;
    /// The moment the player's time began, and once over the line the player's time.
    float myTime = 0;
    /// How far past the stopping point a car may roll, negative.
    float forgivenessLine = -.3f;
    float minimumDifficultyPercentage = .95f;
    float minimumEndRaceLine = 0, maximumEndRaceLine = 0;
};

/// How the rival drives.
struct OpponentData {
    /// Its throttle, and its chance of taking each change up.
    float aiPower = 0;
    /// Seconds between wanting a gear and trying for it, and how long it has waited so far.
    float aiGearTime = 0, aiGearTmpTime = 0;
    bool lastAIWantGear = false;
    bool isAIArrived = false;
    bool aiWantGear = false;
    /// The least and the most power it drives with.
    Vec2 aiPowerVector{.85f, 1};
};

/// The race clock, when each car crossed the line, and how far each still has to go.
struct RaceData {
    float raceTime = 0, myEndTime = 0, aiEndTime = 0, myDis = 0, aiDis = 0;
};

/// The scene's parts that the race moves, and what it keeps of them.
struct SettingsData {
    Ref<NewCameraFollowPlayer> driverCarCam;
    /// The origin of the race; the start point, with the stopping point behind it.
    Ref<Node> racePoint, raceStartPoint;
    Ref<Node> myStartPos, aiStartPos;
    /// Both cars' parent, along whose z the race runs.
    Ref<Node> carParent;
    /// The intro cameras' rig, switched on as the engines start.
    Ref<Node> dollyCam;
    Ref<DragRaceGearController> dragRaceGearController;
    Ref<DragRaceInitialCameraController> dragRaceInitialCamera;
    Ref<DragRaceEndCameraController> dragRaceEndCamera;
    Ref<DragRaceWomanController> dragRaceWomanController;
    Ref<DragRaceBarrierController> dragRaceBarrierController;
    Ref<DragRaceAudio> dragRaceAudio;
    /// The colour of a lost race's line.
    Color conditionColor;
    Ref<DragRaceCameraController> dragRaceCamera;
    /// Each car's engine torque before the race's boost.
    float myInitialTorque = 0, aiInitialTorque = 0;
    Vec3 actualRaceStartPoint;
    /// Metres to the stopping point; negative past it.
    float raceControl = 0;
    float currentEliminateTime = 0;
    /// The player has changed up once: the chase camera closes in.
    bool isMoving = false;
    /// Each car's crossing has been seen first.
    bool isPlayerExceed = false, isAIExceed = false;
};

/// Both cars, their records and their controllers.
struct DragRaceCarData {
    Ref<Car> myCar, aiCar;
    CarData myData, aiData;
    Ref<VehicleController> myController, aiController;
};

/// The tuning that the race follows.
struct RemoteConfigData {
    DataContainer::DragRaceConfig dragRaceConfig;
};

/// Everything that the states of one race share.
class DragRaceGameData {
public:
    DragRaceInput dragRaceInput;
    GeneralData generalData;
    DragRaceCarData dragRaceCarData;
    RemoteConfigData remoteConfigData;
    OpponentData opponentData;
    RaceData raceData;
    SettingsData settingsData;
    Ref<CanvasSettings> canvasSettings;

    /// Takes the race's rules from the tuning.
    void ApplyRemoteConfig();
    /// The player's distance to the stopping point, negative past it.
    float CalculateRaceControl() const;
    bool CalculateIsPlayerPassed() const;
    bool CalculateIsAIPassed() const;
    /// How far the car still has to go to the finish.
    float DistanceToFinish(const Car& car) const;
    /// The car's place in the cars' parent.
    Vec3 PlaceOnStrip(const Car& car) const;
};

// The race's arithmetic.

/// The power that a rival drives with, from both cars' top speeds: any in `powers` when the player's car is as fast;
/// else from a floor that rises with the rival's lead, and that is itself drawn from `minimumDifficulty` up when it
/// would be below 0.9.
float RollRivalPower(float playerTopSpeed, float rivalTopSpeed, Vec2 powers, float minimumDifficulty);
/// How an upshift is graded at `rpm` thousand revolutions under a top of `maxRpm` thousand.
enum class ShiftGrade { Late, Good, Best };
std::optional<ShiftGrade> GradeShift(float maxRpm, float rpm);
/// The race clock in whole seconds, halves to the even one.
int RaceClockSeconds(float raceTime);
/// Seconds with at most one decimal: "12.3", "9".
std::string FormatRaceTime(float seconds);
/// Whether the player wins on the times of both: a tie is the player's.
bool PlayerWinsOnTime(float playerTotalTime, float rivalTime);

}  // namespace forecourt
