#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/system/Image.h"

namespace forecourt {

class Camera;
class Window;

/// Draws the run's frames into a window. A run without one plays the same and shows nothing, so whoever asks for a
/// picture goes through `FindPerRun<Renderer>()`.
class Renderer {
public:
    struct Setup {
        /// Multisampling and soft shadows at the best quality level even without a graphics card.
        bool alwaysSmooth = false;
    };
    struct Statistics {
        /// Of the world, with its shadows and outlines.
        int triangles = 0, drawCalls = 0;
    };

    /// Makes it this run's renderer. Throws `StartupError` if the driver refuses a shader.
    static Renderer& Start(Window& window) { return Start(window, {}); }
    static Renderer& Start(Window& window, const Setup& setup);

    Renderer(Window& window, const Setup& setup);
    ~Renderer();

    /// Draws what the main camera sees and the interface over it, and shows that.
    void DrawFrame();
    /// Waits until the last frame is complete.
    void Finish();
    const Statistics& LastFrame() const { return lastFrame; }

    /// The screen as it was last drawn; during `Camera::afterRender`, the world without the interface.
    Image ReadScreen() const;
    /// What a camera sees now, without the interface. It need not be enabled.
    Image Photograph(const Camera& camera, IVec2 size);

private:
    class Painters;

    Window& window;
    std::unique_ptr<Painters> painters;
    Statistics lastFrame;
};

}  // namespace forecourt
