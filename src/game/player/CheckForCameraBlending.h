#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"

namespace forecourt {

class CameraDirector;

/// Beside the camera director: tells anyone who listens when it begins and ends a blend between two virtual cameras.
class CheckForCameraBlending final : public Behaviour {
public:
    using CameraBlendStarted = Event<>;
    using CameraBlendFinished = Event<>;

    /// The run's, for any component to join.
    static CameraBlendStarted& onCameraBlendStarted();
    static CameraBlendFinished& onCameraBlendFinished();

    void OnWake() override;
    void OnFirstFrame() override;

private:
    void OnLateUpdate() override;

    Ref<CameraDirector> brain;
    bool wasBlendingLastFrame = false;
};

}  // namespace forecourt
