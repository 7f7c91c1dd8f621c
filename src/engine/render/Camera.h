#pragma once

#include <array>
#include <optional>

#include "engine/math/Color.h"
#include "engine/render/Staged.h"
#include "engine/scene/Node.h"

namespace forecourt {

/// Looks along its node's forward. Screen points are pixels from the top left corner.
class Camera final : public Staged<Camera> {
public:
    struct Sightline {
        Vec3 origin, direction;
    };

    /// The one that the screen shows: of the live cameras that are `onScreen`, the last enabled. Null if there is none.
    static Camera* Main();

    /// False for one that only takes pictures, with `Renderer::Photograph`.
    bool onScreen = true;
    /// From the top of the picture to the bottom, in degrees.
    float fieldOfView = 60;
    float nearClip = .15f, farClip = 1500;
    LayerMask cullingMask = allLayers;
    /// Layers drawn last and in front of all else, such as what the player holds.
    LayerMask overlayLayers = 0;
    /// How far away things on each layer are still drawn; 0 is as far as `farClip`.
    std::array<float, 32> layerCullDistances{};
    /// Shown in place of the sky. It may be transparent.
    std::optional<Color> background;
    /// Raised when it has drawn the world to the screen, before the interface is drawn over it.
    Event<> afterRender;

    Mat4 View() const;

    Sightline ScreenPointToRay(Vec2 point) const;
    /// The screen point in x and y, and in z how far the point is in front of the camera: negative when behind.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    void OnEnable() override;

private:
    /// Half the width and height of the screen, one metre in front.
    Vec2 HalfExtent() const;

    unsigned enabledAs = 0;
};

}  // namespace forecourt
