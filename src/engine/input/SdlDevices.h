#pragma once

#include <memory>

namespace forecourt {

/// The real keyboard, mouse, touch screen, pads, wheels and accelerometer. It lives within a run.
class SdlDevices {
public:
    SdlDevices();
    ~SdlDevices();

    /// Once before every frame: gives the devices what the game has asked of them (a captured pointer, text entry),
    /// and pushes what they report to `Input`. Closing the window asks the `App` to quit.
    void Poll();

private:
    class Backend;
    std::unique_ptr<Backend> backend;
};

}  // namespace forecourt
