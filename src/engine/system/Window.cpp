/*
 * Opens an SDL window with an OpenGL ES 3 context and keeps it in step with a `Screen`. The
 * constructor starts the video system, then the window, then the context, and throws a
 * `StartupError` if one of them fails. After that `Follow` carries the wanted mode to the window
 * and the real size back, and `Present` shows the frame and holds the frame rate. Offscreen, the
 * window is a mere carrier for the context: modes are not applied and nothing is presented.
 */
#include "engine/system/Window.h"

#include <string_view>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/system/StartupError.h"

namespace forecourt {
namespace {

constexpr IVec2 leastSize{640, 360};

[[noreturn]] void FailWithoutOpenGl() {
    throw StartupError(fmt::format("OpenGL ES 3 is not available; check the graphics driver ({}).", SDL_GetError()));
}

/// With no display to be found, SDL settles for a driver that shows nothing. That will only do when asked for by name.
bool HasFallenBack() {
    // Needs a started video system, as SDL has no current driver before that. With SDL_VIDEODRIVER
    // unset, "offscreen" counts as a fallback; with it set to "dummy", the driver "dummy" does
    // not.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && driver == wanted);
}

SDL_Window* Open(const Window::Setup& setup) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn elsewhere and only copied here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // One pixel is enough offscreen, since `Size` reports the size from the setup instead.
    IVec2 size = setup.isOffscreen ? IVec2(1) : setup.size;
    // A window larger than the desk would hang off its edges.
    if (SDL_Rect desk{}; !setup.isOffscreen && SDL_GetDisplayUsableBounds(0, &desk) == 0 && desk.w > 0 && desk.h > 0)
        size = glm::min(size, IVec2(desk.w, desk.h));
    SDL_Window* window = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) FailWithoutOpenGl();
    return window;
}

std::vector<IVec2> ResolutionsOf(int display) {
    std::vector<IVec2> sizes;
    const auto offer = [&](IVec2 size) {
        // Displays list a size once for each refresh rate, so 1920x1080 at 60 and at 144 Hz is
        // offered once.
        if (size.x >= leastSize.x && std::ranges::find(sizes, size) == sizes.end()) sizes.push_back(size);
    };
    SDL_DisplayMode mode{};
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i)
        if (SDL_GetDisplayMode(display, i, &mode) == 0) offer({mode.w, mode.h});
    // Adds the usual sizes that fit the desktop, for displays that list few modes: a desktop of
    // 1366x768 gains just 1280x720.
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
        for (IVec2 usual : Screen().resolutions)
            if (usual.x <= mode.w && usual.y <= mode.h) offer(usual);
    std::ranges::sort(sizes, {}, [](IVec2 size) { return std::pair(size.x, size.y); });
    return sizes;
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint outranks the environment and holds for the whole process. Left in place, it would
    // send a later visible window to the offscreen driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasStarted) throw StartupError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    if (!isOffscreen && HasFallenBack()) {
        // The destructor does not run for an object whose constructor throws, so the video system
        // is shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("There is no display to open a window on: DISPLAY and WAYLAND_DISPLAY lead nowhere.");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const Setup& setup)
    : setup(setup),
      video(setup.isOffscreen),
      window(Open(setup), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) FailWithoutOpenGl();
    // Leaves `resolutions` empty, by which `Follow` knows to keep the list the screen already has.
    if (setup.isOffscreen) return;
    SDL_SetWindowMinimumSize(window.get(), leastSize.x, leastSize.y);
    SDL_GL_SetSwapInterval(mode.verticalSync);
    resolutions = ResolutionsOf(SDL_GetWindowDisplayIndex(window.get()));
}

IVec2 Window::Size() const {
    IVec2 size = setup.size;
    // Asks for pixels, which on a dense display can be more than the window's own units.
    if (!setup.isOffscreen) SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // Keeps both sides at 1 or more, so that a size of zero never reaches the screen.
    return glm::max(size, 1);
}

void Window::Follow(Screen& screen) {
    // Compares with the mode last applied, not with the window's real size, so a player who drags
    // the window's edge is not overruled on the next call.
    if (!setup.isOffscreen && screen.mode != mode) Apply(screen.mode);
    // Read after `Apply`, so that a change of size can show at once.
    screen.size = Size();
    if (!resolutions.empty() && screen.resolutions != resolutions) screen.resolutions = resolutions;
}

void Window::Apply(const Screen::Mode& wanted) {
    const bool isSwitching = wanted.isFullScreen != mode.isFullScreen;
    if (isSwitching) SDL_SetWindowFullscreen(window.get(), wanted.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // `isSwitching` matters when leaving full screen. A resolution of 1600x900 chosen there is
    // recorded in `mode` without resizing the window; on leaving it no longer differs, yet the
    // window must still take it.
    if (!wanted.isFullScreen && wanted.resolution.x > 0 && (isSwitching || wanted.resolution != mode.resolution)) {
        SDL_SetWindowSize(window.get(), wanted.resolution.x, wanted.resolution.y);
        SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_GL_SetSwapInterval(wanted.verticalSync);
    // Recorded whether or not SDL managed the change, so a refused mode is not tried again on
    // every call.
    mode = wanted;
}

void Window::Present() {
    if (setup.isOffscreen) return;
    SDL_GL_SwapWindow(window.get());
    if (mode.targetFrameRate <= 0) return;
    std::this_thread::sleep_until(nextFrame);
    // In whole nanoseconds: 60 frames a second give 16666666.
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / mode.targetFrameRate;
    // A late frame is not made up for with a burst of quick ones.
    nextFrame = std::max(nextFrame + frame, std::chrono::steady_clock::now());
}

}  // namespace forecourt

#if __has_feature(address_sanitizer)
/// Once the graphics driver is unloaded, all that its globals held looks leaked. So under the sanitizer it stays.
extern "C" int dlclose(void*) { return 0; }
/// SDL never shuts the desktop's message bus down, since another library of the process might be using it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif
