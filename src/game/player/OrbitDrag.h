#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class TPS_Cam;

/// Works an orbit camera while a panel has the controls, through the look axes and the zoom axis: the mouse dragged
/// with its button held, or a finger dragged, from a place with no widget turns it; two fingers pinching draw it in
/// or out, as the wheel does; on a pad the shoulder buttons turn it and the triggers zoom. It also keeps the camera
/// inside a room, drawing it in where a wall would stand between it and what it orbits.
class OrbitDrag final : public Behaviour {
public:
    /// Look-axis units for a drag across the height of the screen, as the look area feeds them.
    static constexpr float unitsPerScreenHeight = 12;
    /// Zoom-axis units for two fingers spreading by the height of the screen.
    static constexpr float zoomPerScreenHeight = .6f;
    /// Look-axis units a shoulder button feeds, and zoom-axis units a trigger feeds.
    static constexpr float padTurn = 6, padZoom = .6f;

    Ref<TPS_Cam> orbit;
    /// The room's corners, in the frame of the orbit's parent.
    std::optional<std::pair<Vec3, Vec3>> room;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Follow();
    static void Feed(Vec2 look, float zoom);

    /// The farthest the orbit may be when no wall is in the way: its zoom's limit as it was first seen.
    float farthest = 0;
    bool mouseDrags = false;
    std::optional<int> finger;
    /// The fingers' spread in the last frame, while two pinch.
    std::optional<float> spread;
};

}  // namespace forecourt
