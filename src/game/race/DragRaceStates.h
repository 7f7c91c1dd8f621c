#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "game/core/BaseStateMachine.h"

namespace forecourt {

class Car;
class DragRaceGameData;
class DragRaceManager;
class Label;
class Node;
class VehicleController;
struct CarData;

/// What every state of the race keeps.
class DragRaceState : public BaseState {
public:
    explicit DragRaceState(DragRaceManager& manager);

protected:
    DragRaceManager& manager;
    DragRaceGameData& data;
};

/// Builds both cars from the race record, with their drivers and name labels, and rolls the rival's power.
class DragRaceSetupState final : public DragRaceState {
public:
    /// The label's height over a car, in heights of its body.
    static constexpr float labelHeight = 1.8f;
    /// How far ahead of its start pose each car is made.
    static constexpr float spawnAhead = 1;
    static constexpr float setupSeconds = 1;

    using DragRaceState::DragRaceState;

    void OnEnter() override;
    void SetRandomAIPowerValue();
    static void EnableCarDriver(Car& car);

private:
    Routine SetupRace();
    Car* CreateCar(const CarData& record, const Node& pose);
};

/// The intro, then waits for the player to start the engine, and boosts both engines for the race.
class DragRaceWaitEngineState final : public DragRaceState {
public:
    static constexpr float engineSeconds = 1;

    DragRaceWaitEngineState(DragRaceManager& manager, Node* selectedStartCamera);

    void OnEnter() override;
    /// The longest clip of the intro camera's rig, in seconds.
    float FindAnimationDuration() const;
    void SaveTorques();
    void UpdateTorques();

private:
    Routine WaitEngineStart();

    Ref<Node> selectedStartCamera;
};

/// The player rolls up to the line while the rival is rolled up beside; the start timer runs, and a player who stays
/// past the line is out of the race.
class DragRacePrepareState final : public DragRaceState {
public:
    /// Metres before the stopping point where the player is told to slow down and the hold time runs.
    static constexpr float slowDownZone = 2;
    static constexpr float rivalRollSpeed = 1, rivalRollReach = 1, rivalWheelDegrees = 90;

    using DragRaceState::DragRaceState;

    /// Seconds that the player's car has been held at the line.
    float myRaceLineWaitTime = 0;

    void OnEnter() override;
    void OnTick() override;
    void OnExit() override;

    bool IsAIArrived() const;
    bool IsPlayerHasEliminateRisk() const;
    bool AmIReadyForRace() const;
    bool RaceStartCondition() const;
    void PlayInitialCarAnimations(Car& animatedCar, float target, float timeReach, float wheelRotateSpeed);
    static void RotateAllWheels(VehicleController& carController, float wheelRotateSpeed);
    void CheckEliminatePlayer();
    void EndMyRace();

private:
    Routine PrepareRace();
};

/// The start lights; a player who crosses the line during them is marked for a penalty.
class DragRacePendingState final : public DragRaceState {
public:
    static constexpr float firstLightSeconds = 1, greenSeconds = .1f;
    static constexpr float secondLightLeast = 1.5f, secondLightMost = 2.5f;

    using DragRaceState::DragRaceState;

    void OnEnter() override;
    void OnTick() override;
    void StartRace();

private:
    Routine PendingRace();
};

/// From the green light until both cars are over the line: the player's pedals, the rival's driving, the clock, the
/// distances and each car's finish.
class DragRaceRaceState final : public DragRaceState {
public:
    /// Eased into by the chase camera once the player has changed up: per second, its height and its field of view.
    static constexpr float cameraEase = .5f, closeHeight = .15f, wideView = 80;
    /// The rival fires its nitrous once it has covered this share of the strip.
    static constexpr float rivalNitrousShare = .2f;
    /// Each car's sound once it is over the line, and how long it takes to fade there.
    static constexpr float rivalFadedVolume = .03f, playerFadedVolume = .1f, fadeSeconds = 2;

    using DragRaceState::DragRaceState;

    void OnEnter() override;
    void OnTick() override;
    void AIWin();
    void PlayerWin();
    void EndMyRace();
    void DistanceSlider();

private:
    void DriveRival(float seconds);
    void BookCrossings();
    void ShowCrossingSpeeds();
    static void FadeSounds(Car& car, float volume);
};

/// What an elimination would be as a state of its own. The race never enters it: the roll-up eliminates by itself.
class DragRaceEliminateState final : public BaseState {
public:
    void OnEnter() override;
    void OnTick() override;
    void OnExit() override;
};

/// Decides the winner, writes the result into the race record, and after a second shows it with the stake.
class DragRaceEndState final : public DragRaceState {
public:
    static constexpr float resultSeconds = 1;

    using DragRaceState::DragRaceState;

    void OnEnter() override;
    void OnTick() override { SelectWinner(); }
    void SelectWinner();
    void SetTorquesToInitialValues();
    void LoseGame();
    void CheckPlayerPenal();

private:
    Routine SetupEndRace();
    /// The statistic and the day's money of the result, once.
    void BookResult();
};

}  // namespace forecourt
