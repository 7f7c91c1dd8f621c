#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"

namespace forecourt {

class Camera;
class Texture;

/// Has a camera that does not draw by itself take a picture a few times a second, on real time, so that a screen
/// showing it goes on while the game is paused.
class CameraRender final : public Behaviour {
public:
    /// Pictures a second.
    float fps = 10;
    /// Real seconds since the last picture.
    float time = 0;
    Ref<Camera> cam;
    /// Where the pictures go, at its own size.
    std::shared_ptr<Texture> screen;
    /// Raised after each picture, also in a run that draws nothing.
    Event<> rendered;

private:
    void OnUpdate() override;
    void Render();
};

}  // namespace forecourt
