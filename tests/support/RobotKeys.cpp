/*
 * Turns the robot's walking, looking and driving into key and mouse input.
 */
#include <fmt/core.h>

#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "game/core/SettingsManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

class KeysAndMouseLimbs final : public Limbs {
public:
    // Sets all three keys on each call, where false releases a key, so three times false stands
    // still.
    void Stride(Robot& robot, bool forward, bool aside, bool run) override {
        robot.Hold("<Keyboard>/w", forward);
        robot.Hold("<Keyboard>/d", aside);
        robot.Hold("<Keyboard>/leftShift", run);
    }

    void Turn(Robot&, Vec2 degrees) override {
        // Holds at a sensitivity of 1: 12 degrees then take 2000 counts, and at 2 they take 1000.
        constexpr float degreesPerCount = .006f;
        const float sensitivity = SettingsManager::Instance().settings.mouseSensitivity;
        Input::Push(input::PointerMovedBy{degrees / (degreesPerCount * sensitivity)});
    }

    /// Presses the key that the action has now, rebound or not.
    void Trigger(Robot& robot, std::string_view action) override {
        // Read from the bindings on each call, so a test may rebind the key midway.
        const Binding* key = Actions::Find(action).FindBinding(DeviceKind::Keyboard);
        if (!key) robot.GiveUp(fmt::format("has no key for \"{}\"", action));
        robot.Tap(key->Path());
    }

    // Keys know no halves: above .5 a key is down, and at .5 or less it is up, so steering of .4
    // goes straight on.
    void Steer(Robot& robot, float throttle, float brake, float steering) override {
        robot.Hold("<Keyboard>/w", throttle > .5f);
        robot.Hold("<Keyboard>/s", brake > .5f);
        robot.Hold("<Keyboard>/a", steering < -.5f);
        robot.Hold("<Keyboard>/d", steering > .5f);
    }

    void Back(Robot& robot) override { robot.TapKey("escape"); }
};

}  // namespace

std::unique_ptr<Limbs> KeysAndMouse() { return std::make_unique<KeysAndMouseLimbs>(); }

}  // namespace forecourt
