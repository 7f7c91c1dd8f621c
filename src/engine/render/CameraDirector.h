#pragma once

#include <optional>

#include "engine/render/VirtualCamera.h"

namespace forecourt {

class Camera;

/// Beside a `Camera`: gives it the view of the foremost virtual camera, and blends when another takes over.
/// While no virtual camera is on, it leaves the camera alone.
class CameraDirector final : public Behaviour {
public:
    /// In real seconds, so that a blend also ends while the game is paused. 0 cuts.
    float blendSeconds = 0.6f;

    /// The virtual camera that it shows or is blending to.
    VirtualCamera* Live() const { return live; }
    bool IsBlending() const { return blend.has_value(); }
    /// Ends the blend that is running, or that would begin in this frame.
    void Cut() { mustCut = true; }

    /// Once a frame, after everything has moved. Only `App` calls it.
    static void DirectAll();

    void OnEnable() override;

private:
    struct Blend {
        /// Followed for as long as it stays on; after that the blend goes on from where it last was.
        Ref<VirtualCamera> outgoing;
        Framing from;
        float seconds, elapsed = 0;
    };

    void Direct();
    void SwitchTo(VirtualCamera& next);
    Framing BlendTowards(const Framing& goal);

    Ref<Camera> camera;
    Ref<VirtualCamera> live;
    /// The live camera's own, kept for the blend after it is destroyed.
    std::optional<float> liveBlendSeconds;
    std::optional<Framing> shown;
    std::optional<Blend> blend;
    bool mustCut = false;
};

}  // namespace forecourt
