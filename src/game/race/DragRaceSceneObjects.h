#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Animator;
class AudioSource;
class CarCam;
class DragRaceManager;

/// The cameras that film the player's car during the race; the camera key goes round them.
class DragRaceCameraController final : public Behaviour {
public:
    std::vector<Ref<CarCam>> cams;
    int currentCamIndex = 0;
    Ref<CarCam> currentCam;
    Ref<DragRaceManager> dragRaceManager;

    void EqualizeDragRaceGameData(DragRaceManager& manager) { dragRaceManager = manager; }
    void SetStartCam() { StartCam(); }
    /// The first camera films the player's car.
    void StartCam();
    void ChangeCam();
    void NextCam();

private:
    void OnEnable() override;
    void Film(CarCam& cam);
};

/// The intro's cameras, each moving on a rig of its own; one of them films the start.
class DragRaceInitialCameraController final : public Behaviour {
public:
    std::vector<Ref<Node>> startCameras;

    /// Switches one on, each as likely, and gives it.
    Node* EnableRandomStartCamera();
};

/// The cameras at the finish line, of which one takes over when the player's car first crosses it.
class DragRaceEndCameraController final : public Behaviour {
public:
    static constexpr float blendSeconds = .2f;

    std::vector<Ref<Node>> endCameras;
    bool enter = true;

    /// Once a race; the camera keeps `subject` in view.
    void EnableRandomEndCamera(Node* subject = nullptr);
};

/// The boom over the start, which rises at the green light.
class DragRaceBarrierController final : public Behaviour {
public:
    Ref<Animator> animator;

    void PlayRaceStartBarrierAnimation();
};

/// The signal that the lights begin.
class DragRaceAudio final : public Behaviour {
public:
    Ref<AudioSource> source;

    void PlayRaceStartAudio();

private:
    void OnWake() override;
};

/// The starter between the lanes, who waves her flag at the green light.
class DragRaceWomanController final : public Behaviour {
public:
    Ref<Animator> animator;

    void PlayRaceStartAnimation();
};

/// Keeps the player's choice of automatic gears while the race shifts by hand.
class DragRaceGearController final : public Behaviour {
public:
    bool gearValue = true;
};

}  // namespace forecourt
