/*
 * Polls SDL and pushes what happened into Input as device-independent events. Before reading
 * events, Poll brings SDL's mouse capture, text input and accelerometer in line with what Input
 * asks for. Pads are opened both as joystick and as game controller, wheels as joystick alone, and
 * that difference decides which SDL events are heard from them. Controller events pass through
 * PushFrom, which also remembers the device last used so that Rumble can find it.
 */
#include "engine/input/SdlDevices.h"

#include <map>

#include <SDL.h>

#include "engine/App.h"
#include "engine/input/Input.h"
#include "engine/input/SdlControlNames.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"

namespace forecourt {
namespace {

// The closing function is part of the type, so the pointer needs no deleter object of its own. An
// empty pointer closes nothing.
template <class T, void (*close)(T*)>
using Opened = std::unique_ptr<T, std::integral_constant<decltype(close), close>>;

/// One of SDL's subsystems. The game goes on without any that fails.
class Subsystem {
public:
    // Flags of zero mark a subsystem that did not start, and the destructor then has nothing to
    // quit.
    explicit Subsystem(Uint32 flags) : flags(SDL_InitSubSystem(flags) == 0 ? flags : 0) {
        if (this->flags == 0) Log::Warning("Some input devices cannot be used: {}", SDL_GetError());
    }
    Subsystem(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flags); }

private:
    Uint32 flags;
};

/// A pad or a wheel. A wheel is a bare joystick, without the standard layout that SDL gives to pads.
struct Controller {
    // Members are destroyed in reverse order, so the pad is closed before the joystick.
    Opened<SDL_Joystick, SDL_JoystickClose> joystick;
    Opened<SDL_GameController, SDL_GameControllerClose> pad;
};

/// Keyboard and mouse are device 0.
int DeviceNumber(SDL_JoystickID id) { return id + 1; }

// The negative side of the range is one larger: -32768 / 32767 falls just below -1 and is cut off
// there.
float Unit(Sint16 axis) { return std::max(axis / static_cast<float>(SDL_JOYSTICK_AXIS_MAX), -1.f); }

bool IsWheel(int index, const char* name) {
    return SDL_JoystickGetDeviceType(index) == SDL_JOYSTICK_TYPE_WHEEL || SDL_strcasestr(name, "wheel");
}

void PushControl(std::string path, float value, int device = 0) {
    // An empty path means that the game has no name for the control, so the change is dropped.
    if (!path.empty()) Input::Push(input::ControlChanged{std::move(path), value, device});
}

Vec2 ScreenSize() { return PerRun<Screen>().size; }

/// A window's own units are larger than pixels on a dense display.
void PushPointer(SDL_Window* window, Vec2 inWindow) {
    IVec2 size;
    if (window) SDL_GetWindowSize(window, &size.x, &size.y);
    // In a window of 1280 by 720 units on a screen of 2560 by 1440 pixels, (640, 360) becomes
    // (1280, 720). Without a window, or with one of no size, the position passes unscaled, which
    // also avoids a division by zero.
    Input::Push(input::PointerMovedTo{size.x > 0 && size.y > 0 ? inWindow * ScreenSize() / Vec2(size) : inWindow});
}

void OnKey(const SDL_KeyboardEvent& key) {
    std::string path = sdl::KeyPath(key.keysym.scancode);
    // A repeat is not a change of value, so it goes out as its own event, which can type but
    // presses no control.
    if (key.repeat)
        Input::Push(input::KeyRepeated{std::move(path)});
    else
        PushControl(std::move(path), key.state);
}

void OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    Input::Push(input::PointerMovedBy{Vec2(motion.xrel, motion.yrel)});
    // In relative mode the pointer stands still for the game, and just the movement is reported.
    if (!SDL_GetRelativeMouseMode()) PushPointer(SDL_GetWindowFromID(motion.windowID), Vec2(motion.x, motion.y));
}

void OnFinger(const SDL_TouchFingerEvent& finger, input::FingerChanged::Phase phase) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window: (.5, .25) on a screen of 1920 by 1080
    // is (960, 270).
    Input::Push(
        input::FingerChanged{phase, static_cast<int>(finger.fingerId), Vec2(finger.x, finger.y) * ScreenSize()});
}

void OnAcceleration(const SDL_SensorEvent& sensor) {
    // The sensor feels the push that holds the device up, along the axes of an upright phone.
    const Vec3 pull = Vec3(sensor.data[0], sensor.data[1], sensor.data[2]) / -SDL_STANDARD_GRAVITY;
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_LANDSCAPE: return Input::Push(input::Tilted{{-pull.y, pull.x, pull.z}});
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Input::Push(input::Tilted{{pull.y, -pull.x, pull.z}});
        default: return Input::Push(input::Tilted{pull});
    }
}

void OnWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE: return App::Quit();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Input::Push(input::FocusChanged{true});
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Push(input::FocusChanged{false});
        case SDL_WINDOWEVENT_MINIMIZED: return Input::Push(input::PauseChanged{true});
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Input::Push(input::PauseChanged{false});
    }
}

}  // namespace

class SdlDevices::Backend {
public:
    Backend() {
        // Both hints stop SDL from making up mouse events from touches and touches from the mouse,
        // which would report one act twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Puts SDL into the state that `isTyping` starts with, as FollowTyping acts on changes
        // alone.
        SDL_StopTextInput();
    }

    void Poll() {
        // These run before the events are read, so that OnMouseMotion already sees the new capture
        // mode.
        FollowCapture();
        FollowTyping();
        FollowTilt();
        for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    }

private:
    void FollowCapture();
    void FollowTyping();
    void FollowTilt();

    void OnEvent(const SDL_Event& event);
    void OnAdded(int index);
    void OnRemoved(SDL_JoystickID id);
    void OnPadAxis(const SDL_ControllerAxisEvent& axis);
    void OnWheelAxis(const SDL_JoyAxisEvent& axis);
    void OnWheelButton(const SDL_JoyButtonEvent& button);
    void OnWheelHat(const SDL_JoyHatEvent& hat);
    void PushFrom(SDL_JoystickID id, std::string path, float value);
    SDL_Joystick* FindWheel(SDL_JoystickID id) const;
    void Rumble(float strength, float seconds);

    // Declared ahead of the devices opened through them: members are destroyed in reverse order,
    // so devices are closed before their subsystem quits.
    Subsystem controllerSystem{SDL_INIT_GAMECONTROLLER}, sensorSystem{SDL_INIT_SENSOR};
    std::map<SDL_JoystickID, Controller> controllers;
    // No joystick has the id -1, so nothing rumbles until a controller has been used.
    SDL_JoystickID lastUsed = -1;
    Opened<SDL_Sensor, SDL_SensorClose> accelerometer;
    // What SDL was last told. The Follow methods compare these with Input and call SDL when they
    // differ.
    bool isCaptured = false, isTyping = false, isTilting = false;
    Subscription rumbling = Input::Rumbled().Subscribe(std::bind_front(&Backend::Rumble, this));
};

void SdlDevices::Backend::FollowCapture() {
    if (isCaptured == Input::IsPointerCaptured()) return;
    isCaptured = !isCaptured;
    SDL_SetRelativeMouseMode(isCaptured ? SDL_TRUE : SDL_FALSE);

    // The pointer comes back where the player is looking, not at whatever edge the looking pushed it to.
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (isCaptured || !window) return;
    IVec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_WarpMouseInWindow(window, size.x / 2, size.y / 2);
    // Pushed by hand so that the new position is known without waiting for SDL to report the warp.
    // For a window of 800 by 600 units it is the place of (400, 300).
    PushPointer(window, size / 2);
}

void SdlDevices::Backend::FollowTyping() {
    if (isTyping == Input::IsTyping()) return;
    isTyping = !isTyping;
    isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlDevices::Backend::FollowTilt() {
    if (isTilting == Input::IsTiltEnabled()) return;
    isTilting = !isTilting;
    // Closes the sensor when tilt is switched off. When it is switched on, the loop takes the
    // first accelerometer that opens; if none does, the search is not repeated until tilt is
    // switched off and on again.
    accelerometer.reset();
    for (int i = 0; isTilting && !accelerometer && i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer.reset(SDL_SensorOpen(i));
}

void SdlDevices::Backend::OnEvent(const SDL_Event& event) {
    using Phase = input::FingerChanged::Phase;
    switch (event.type) {
        case SDL_QUIT: return App::Quit();
        case SDL_WINDOWEVENT: return OnWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return Input::Push(input::PauseChanged{true});
        case SDL_APP_DIDENTERFOREGROUND: return Input::Push(input::PauseChanged{false});
        case SDL_APP_LOWMEMORY: return Input::Push(input::MemoryLow{});

        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_TEXTINPUT: return Input::Push(input::TextTyped{event.text.text});

        case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PushControl(sdl::MouseButtonPath(event.button.button), event.button.state);
        case SDL_MOUSEWHEEL: return Input::Push(input::Scrolled{{event.wheel.preciseX, event.wheel.preciseY}});

        case SDL_FINGERDOWN: return OnFinger(event.tfinger, Phase::Down);
        case SDL_FINGERMOTION: return OnFinger(event.tfinger, Phase::Move);
        case SDL_FINGERUP: return OnFinger(event.tfinger, Phase::Up);
        case SDL_SENSORUPDATE: return OnAcceleration(event.sensor);

        // Here `which` is an index into the devices now present, but in the removal below it is
        // the lasting instance id. The two must not be mixed.
        case SDL_JOYDEVICEADDED: return OnAdded(event.jdevice.which);
        case SDL_JOYDEVICEREMOVED: return OnRemoved(event.jdevice.which);
        case SDL_CONTROLLERAXISMOTION: return OnPadAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return PushFrom(event.cbutton.which, sdl::PadButtonPath(event.cbutton.button), event.cbutton.state);
        // Pads send these raw joystick events too. The wheel handlers drop them through FindWheel,
        // or a pad's press would be heard a second time under a wheel's name.
        case SDL_JOYAXISMOTION: return OnWheelAxis(event.jaxis);
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: return OnWheelButton(event.jbutton);
        case SDL_JOYHATMOTION: return OnWheelHat(event.jhat);
    }
}

void SdlDevices::Backend::OnAdded(int index) {
    const char* name = SDL_JoystickNameForIndex(index);
    if (!name) name = "";
    const bool isWheel = IsWheel(index, name);
    // Other joysticks are left unopened, having neither a wheel's layout nor a pad's.
    if (!isWheel && !SDL_IsGameController(index)) return;

    Controller controller;
    controller.joystick.reset(SDL_JoystickOpen(index));
    if (!isWheel) controller.pad.reset(SDL_GameControllerOpen(index));
    // A pad needs both handles. On failure the local controller closes whichever one did open.
    if (!controller.joystick || (!isWheel && !controller.pad))
        return Log::Warning("\"{}\" cannot be used: {}", name, SDL_GetError());

    // The instance id stays with the device while it is connected, whereas the index may change as
    // others come and go.
    const SDL_JoystickID id = SDL_JoystickInstanceID(controller.joystick.get());
    controllers.try_emplace(id, std::move(controller));
    Input::Push(input::DeviceAdded{DeviceNumber(id), isWheel ? DeviceKind::Wheel : DeviceKind::Gamepad, name});
}

void SdlDevices::Backend::OnRemoved(SDL_JoystickID id) {
    // An id that was not opened here erases nothing, so no removal is announced for a device that
    // was not added.
    if (controllers.erase(id)) Input::Push(input::DeviceRemoved{DeviceNumber(id)});
}

void SdlDevices::Backend::OnPadAxis(const SDL_ControllerAxisEvent& axis) {
    const bool pointsDown = axis.axis == SDL_CONTROLLER_AXIS_LEFTY || axis.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL counts a stick's y downwards, while the game counts it upwards.
    PushFrom(axis.which, sdl::PadAxisPath(axis.axis), Unit(axis.value) * (pointsDown ? -1 : 1));
}

void SdlDevices::Backend::OnWheelAxis(const SDL_JoyAxisEvent& axis) {
    SDL_Joystick* wheel = FindWheel(axis.which);
    if (!wheel) return;
    if (axis.axis == 0) return PushFrom(axis.which, "<Wheel>/steering", Unit(axis.value));

    // The usual order, in which a clutch comes first if there is one. Rebinding sorts out any other.
    constexpr std::array pedals{"<Wheel>/clutch", "<Wheel>/throttle", "<Wheel>/brake"};
    const bool hasClutch = SDL_JoystickNumAxes(wheel) > std::ssize(pedals);
    // With four axes, 1 is the clutch, 2 the throttle and 3 the brake. With three there is no
    // clutch, so axis 1 maps to index 1, the throttle, and 2 to the brake. Further axes fall
    // outside the array and are ignored.
    const std::size_t pedal = axis.axis - hasClutch;
    // A pedal rests at the top of its range, or nearly.
    constexpr float restsAbove = .94f;
    // The range is turned round: .94 gives 0, -.03 gives .5 and -1, the pedal fully down, gives 1.
    if (pedal < pedals.size()) PushFrom(axis.which, pedals[pedal], InverseLerp(restsAbove, -1, Unit(axis.value)));
}

void SdlDevices::Backend::OnWheelButton(const SDL_JoyButtonEvent& button) {
    if (FindWheel(button.which)) PushFrom(button.which, fmt::format("<Wheel>/button{}", button.button), button.state);
}

void SdlDevices::Backend::OnWheelHat(const SDL_JoyHatEvent& hat) {
    if (!FindWheel(hat.which)) return;
    constexpr std::pair<const char*, int> directions[] = {{"<Wheel>/dpad/up", SDL_HAT_UP},
                                                          {"<Wheel>/dpad/down", SDL_HAT_DOWN},
                                                          {"<Wheel>/dpad/left", SDL_HAT_LEFT},
                                                          {"<Wheel>/dpad/right", SDL_HAT_RIGHT}};
    // A hat reports its whole state at once, so all four directions are sent. Up with right gives
    // 1 for those two and 0 for the others, which also releases whatever was let go.
    for (const auto& [path, bit] : directions) PushFrom(hat.which, path, (hat.value & bit) != 0);
}

void SdlDevices::Backend::PushFrom(SDL_JoystickID id, std::string path, float value) {
    constexpr float surelyMeant = .5f;
    // Small values do not count as use, so a stick resting slightly off centre does not draw the
    // rumble to its pad.
    if (std::abs(value) > surelyMeant) lastUsed = id;
    if (controllers.contains(id)) PushControl(std::move(path), value, DeviceNumber(id));
}

SDL_Joystick* SdlDevices::Backend::FindWheel(SDL_JoystickID id) const {
    const auto found = controllers.find(id);
    // A controller with a pad handle is not a wheel, so it gives null just as an unknown id does.
    return found == controllers.end() || found->second.pad ? nullptr : found->second.joystick.get();
}

void SdlDevices::Backend::Rumble(float strength, float seconds) {
    const auto found = controllers.find(lastUsed);
    // A player who has gone over to the keyboard, mouse or touchscreen should not have a pad
    // buzzing on the table.
    const bool isInHand = Input::LastDevice() == DeviceKind::Gamepad || Input::LastDevice() == DeviceKind::Wheel;
    if (found == controllers.end() || !isInHand || seconds <= 0) return;
    // Both motors get the same strength: .5 becomes 32767, and .25 seconds become 250
    // milliseconds.
    const auto motors = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    SDL_JoystickRumble(found->second.joystick.get(), motors, motors, static_cast<Uint32>(seconds * 1000));
}

SdlDevices::SdlDevices() : backend(std::make_unique<Backend>()) {}
// Defined here because destroying the unique_ptr needs the complete Backend, which exists in this
// file alone.
SdlDevices::~SdlDevices() = default;
void SdlDevices::Poll() { backend->Poll(); }

}  // namespace forecourt
