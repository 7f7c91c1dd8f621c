#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/system/Screen.h"

struct SDL_Window;

namespace forecourt {

/// The one window and its OpenGL ES 3 context. Make it before the `App`, which it must outlive:
///
///     Window window({.title = "Forecourt"});
///     App app(setup);
///     Renderer::Start(window);
class Window {
public:
    struct Setup {
        std::string title;
        IVec2 size{1280, 720};
        /// Needs no display and shows nothing, for pictures and measurements. It keeps its size and never waits.
        bool isOffscreen = false;
    };

    /// Throws `StartupError` when there is no display or no OpenGL ES 3.
    explicit Window(const Setup& setup);

    bool IsOffscreen() const { return setup.isOffscreen; }
    /// In pixels.
    IVec2 Size() const;
    /// Takes on the mode that `screen` asks for, and tells it what is true of the window.
    void Follow(Screen& screen);
    /// Shows what has been drawn, and waits as long as the frame rate asks.
    void Present();

private:
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    void Apply(const Screen::Mode& wanted);

    Setup setup;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Screen::Mode mode;
    std::vector<IVec2> resolutions;
    std::chrono::steady_clock::time_point nextFrame;
};

}  // namespace forecourt
