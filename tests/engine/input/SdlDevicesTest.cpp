/*
 * SDL's virtual joysticks and its event queue drive SdlDevices here, so device input takes the
 * path from SDL through Poll into Input, Axes and Actions. A test plugs a device in or pushes an
 * event, steps the fixture's Frame and reads the outcome.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/input/SdlDevices.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

class RealDevices : public testing::Test {
protected:
    // Without this hint SDL ignores joystick input while the program's windows lack focus.
    RealDevices() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    void Frame() {
        // Polling comes first, so that what SDL delivers is already waiting when the rig's frame
        // takes in its input.
        devices.Poll();
        rig.Frame();
    }

    SDL_Joystick* PlugIn(SDL_JoystickType type, Uint16 axes) {
        SDL_VirtualJoystickDesc description{SDL_VIRTUAL_JOYSTICK_DESC_VERSION, static_cast<Uint16>(type), axes,
                                            SDL_CONTROLLER_BUTTON_MAX};
        description.userdata = &motor;
        // The strength lands in the fixture's motor through userdata, and the comma makes the
        // result 0, which SDL takes as success.
        description.Rumble = [](void* motor, Uint16 low, Uint16) { return *static_cast<int*>(motor) = low, 0; };
        index = SDL_JoystickAttachVirtualEx(&description);
        // SDL finds a joystick by instance id only once it is open, so SdlDevices needs this frame
        // to notice and open it. Otherwise the result is null, which the tests assert against.
        Frame();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }

    int index = -1, motor = 0;
    Rig rig;
    SdlDevices devices;
};

TEST_F(RealDevices, APadWalksRumblesAndLetsGoWhenPulled) {
    Actions::SwitchMap("Player");
    SDL_Joystick* pad = PlugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX);
    ASSERT_TRUE(pad);
    EXPECT_EQ(Input::Devices().back().kind, DeviceKind::Gamepad);
    // SDL's stick axes grow downwards, so the minimum is fully up and reads as +1 on Vertical.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    Frame();
    EXPECT_FLOAT_EQ(Axes::Get("Vertical"), 1);
    EXPECT_EQ(Actions::Find("Player/Interact").Value().x, 1);
    Input::Rumble(1, 1);
    EXPECT_EQ(motor, SDL_MAX_UINT16);

    // Comparing with the count before the unplugging spares the test from knowing what else is
    // listed.
    const std::size_t plugged = Input::Devices().size();
    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_EQ(Input::Devices().size(), plugged - 1);
    // The stick was never moved back, so only the unplugging can have brought the axis to zero.
    EXPECT_EQ(Axes::Get("Vertical"), 0);
}

TEST_F(RealDevices, AWheelSteersAndItsPedalsRestAtZero) {
    Actions::SwitchMap("Car");
    SDL_Joystick* wheel = PlugIn(SDL_JOYSTICK_TYPE_WHEEL, 4);
    ASSERT_TRUE(wheel);
    SDL_JoystickSetVirtualAxis(wheel, 0, SDL_JOYSTICK_AXIS_MIN / 2);
    // The pedals run backwards: the axis minimum is fully pressed and reads 1, the maximum is
    // released and reads 0.
    SDL_JoystickSetVirtualAxis(wheel, 2, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(wheel, 3, SDL_JOYSTICK_AXIS_MAX);
    Frame();
    EXPECT_NEAR(Actions::Find("Car/Steering").Value().x, -.5f, .001f);
    EXPECT_EQ(Actions::Find("Car/Throttle").Value().x, 1);
    EXPECT_EQ(Actions::Find("Car/Brake").Value().x, 0);
}

TEST_F(RealDevices, KeysArriveUnderTheirPathsAndClosingQuits) {
    const std::pair<SDL_Scancode, const char*> keys[] = {{SDL_SCANCODE_0, "<Keyboard>/0"},
                                                         {SDL_SCANCODE_BACKSLASH, "<Keyboard>/backslash"},
                                                         {SDL_SCANCODE_CAPSLOCK, "<Keyboard>/capsLock"},
                                                         {SDL_SCANCODE_UP, "<Keyboard>/upArrow"},
                                                         {SDL_SCANCODE_KP_ENTER, "<Keyboard>/numpadEnter"},
                                                         {SDL_SCANCODE_RALT, "<Keyboard>/alt"}};
    for (const auto& [key, path] : keys) {
        // Only the scancode is filled in, so the path has to follow from the physical key and not
        // from the layout's symbol.
        SDL_Event down{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {key}}};
        SDL_PushEvent(&down);
        Frame();
        EXPECT_TRUE(Input::WasPressed(path)) << path;
    }
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(App::IsQuitting());
}

}  // namespace
}  // namespace forecourt
